/*
 * Checks which scene node createElementNode gives an element, and when it replaces, keeps or
 * varies it. The tests put an element on the blank field, preset the fields that steer the choice,
 * and compare the node or the requested name afterwards. The gem test also changes the player
 * profile and the scene node maker, both of which outlive the test and are put back at its end.
 */
#include "field/element_nodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field_fixture.h"
#include "shell/player_profile.h"
#include "shell/scene_nodes.h"

namespace field {
namespace {

using field_testing::elementAt;
using field_testing::putElement;
using ElementNodesTest = field_testing::FieldTest;

// The old node must be replaced, not kept, or the element would go on showing the picture of what
// was there before.
TEST_F(ElementNodesTest, KindWithoutAPictureGetsAFreshEmptyNode) {
    putElement(3, 3, KindLightningU);
    const NodePtr earlier = std::make_shared<zest::Node>();
    elementAt(3, 3).node = earlier;
    createElementNode(3, 3);
    ASSERT_TRUE(elementAt(3, 3).node);
    EXPECT_NE(elementAt(3, 3).node, earlier);
    EXPECT_EQ(elementAt(3, 3).node->getChildCount(), 0);
}

TEST_F(ElementNodesTest, AMedallionPieceKeepsItsPieceNode) {
    putElement(3, 3, KindMedallionPiece);
    const NodePtr piece = std::make_shared<zest::Node>();
    elementAt(3, 3).node = piece;
    createElementNode(3, 3);
    EXPECT_EQ(elementAt(3, 3).node, piece);
}

TEST_F(ElementNodesTest, StoneVariantIsDrawnOnceWhenUnset) {
    putElement(2, 2, KindStone);
    elementAt(2, 2).stoneVariant = -1;
    createElementNode(2, 2);
    const int variant = elementAt(2, 2).stoneVariant;
    EXPECT_GE(variant, 0);
    EXPECT_LE(variant, 4);
    // A second call must find the variant already set and keep it, so rebuilding a node does not
    // change the stone's look.
    createElementNode(2, 2);
    EXPECT_EQ(elementAt(2, 2).stoneVariant, variant);
}

// The gems of the third level of chapter 0 wear their own pictures; the
// campaign position is the active player's.
TEST_F(ElementNodesTest, GemPictureFollowsThePlayersCampaignPosition) {
    // Both positions count from 0, so {0, 2} is the third level of chapter 0. The other rows miss
    // in the chapter or in the level and get the plain gem.
    struct Case {
        int chapter, levelCommon;
        const char* node;
    };
    const Case cases[] = {
        {0, 2, "gem_a_3"}, {0, 1, "gem_3"}, {0, 3, "gem_3"}, {1, 2, "gem_3"}, {0, 0, "gem_3"},
    };
    const shell::PlayerProfile saved = shell::playerProfile();
    std::string made;
    // The maker records the requested name and returns an empty node, so the choice is checked
    // without any content loaded.
    shell::setSceneNodeMaker([&made](const std::string& name) {
        made = name;
        return std::make_shared<zest::Node>();
    });
    putElement(4, 4, KindGem);
    elementAt(4, 4).gemNumber = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + ", " + std::to_string(c.levelCommon));
        shell::playerProfile().chapter = c.chapter;
        shell::playerProfile().level_common = c.levelCommon;
        createElementNode(4, 4);
        EXPECT_EQ(made, c.node);
    }
    // The maker holds a reference to the local string above, so it must be removed before the test
    // returns.
    shell::setSceneNodeMaker(nullptr);
    shell::playerProfile() = saved;
}

}  // namespace
}  // namespace field
