#include "field/element_nodes.h"

#include <gtest/gtest.h>

#include <memory>

#include "field_fixture.h"

namespace field {
namespace {

using field_testing::elementAt;
using field_testing::putElement;
using ElementNodesTest = field_testing::FieldTest;

TEST_F(ElementNodesTest, KindWithoutAPictureGetsAFreshEmptyNode) {
    putElement(3, 3, KindLightningU);
    const NodePtr earlier = std::make_shared<zest::Node>();
    elementAt(3, 3).node = earlier;
    createElementNode(3, 3);
    ASSERT_TRUE(elementAt(3, 3).node);
    EXPECT_NE(elementAt(3, 3).node, earlier);
    EXPECT_EQ(elementAt(3, 3).node->getChildCount(), 0);
}

TEST_F(ElementNodesTest, StoneVariantIsDrawnOnceWhenUnset) {
    putElement(2, 2, KindStone);
    elementAt(2, 2).stoneVariant = -1;
    createElementNode(2, 2);
    const int variant = elementAt(2, 2).stoneVariant;
    EXPECT_GE(variant, 0);
    EXPECT_LE(variant, 4);
    createElementNode(2, 2);
    EXPECT_EQ(elementAt(2, 2).stoneVariant, variant);
}

}  // namespace
}  // namespace field
