// The demo content's element nodes: the game runs an effect on every element
// node, and an effect writes the node's angle, scales and colour each frame,
// so an element's look must come from its picture alone. Every node name the
// game can build exists with a neutral tint, scale and angle, its picture is
// on disk, and elements meant to look different use different pictures.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "field/bomb_node.h"
#include "field_fixture.h"
#include "platform/system.h"
#include "z_fx.h"
#include "z_lua.h"

namespace field {
namespace {

std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// Every element node name the field builds, in groups whose members must
// look different from each other; the last group only needs to exist.
std::vector<std::vector<std::string>> distinctGroups() {
    std::vector<std::string> monoliths;
    for (int g = 0; g <= 2; ++g) monoliths.push_back("monolit_" + std::to_string(g) + "_0");
    monoliths.push_back("monolit_mega");

    std::vector<std::string> specials = {"gem_0",       "gem_a_0",        "izumrud_0",   "time",
                                         "ochki",       "moneta",         "moneta_sv",   "bomba",
                                         "bomba_mega",  "sunduk",         "kombo",       "klyuch_0",
                                         "dver_0",      "pero",           "kamen_0",     "triger_0",
                                         "element_0_0", "element_bl_0_0", "monolit_0_0", "zamok_0"};
    for (const std::string& b : numbered("bon_", 0, 4)) specials.push_back(b);

    std::vector<std::string> sameLook;  // numbered copies sharing a picture
    for (const auto& list :
         {numbered("gem_", 1, 9), numbered("gem_a_", 1, 9), numbered("izumrud_", 1, 2),
          numbered("klyuch_", 1, 5), numbered("dver_", 1, 5)})
        sameLook.insert(sameLook.end(), list.begin(), list.end());
    for (int g = 0; g <= 2; ++g)
        for (const auto& name : numbered("monolit_" + std::to_string(g) + "_", 1, 14))
            sameLook.push_back(name);

    std::vector<std::string> chipsAndShells = numbered("element_0_", 0, 14);
    for (const auto& name : numbered("element_bl_0_", 0, 14)) chipsAndShells.push_back(name);

    return {chipsAndShells,
            numbered("triger_", 0, 14),
            numbered("kamen_", 0, 4),
            numbered("zamok_", 0, 4),
            monoliths,
            specials,
            sameLook};
}

class ElementNodeLooksTest : public field_testing::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        previousDir_ = zest::platform::currentDir();
        ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
        ASSERT_EQ(zest::Lua::State::instance().doFile("zest.lua"), 0);
    }
    void TearDown() override { zest::platform::changeDir(previousDir_); }

    std::string previousDir_;
};

TEST_F(ElementNodeLooksTest, EveryElementNodeIsNeutralAndHasItsOwnPicture) {
    const auto groups = distinctGroups();
    for (size_t g = 0; g < groups.size(); ++g) {
        const bool mustDiffer = g + 1 < groups.size();
        std::set<std::string> pictures;
        for (const std::string& name : groups[g]) {
            SCOPED_TRACE(name);
            const zest::Lua::StackValue node = zest::Lua::descriptorEntry("NODES", name);
            ASSERT_TRUE(node.isTable());
            // A bomb node shows the picture of its animated main node.
            const int type = node["type"].toInt();
            EXPECT_TRUE(type == 1 || type == field::kBombNodeType) << type;
            const zest::Lua::StackValue pictured =
                type == field::kBombNodeType
                    ? zest::Lua::descriptorEntry("NODES", node["bomb_node"].toString())
                    : node;
            ASSERT_TRUE(pictured.isTable());
            const zest::Lua::StackValue data = node["node_data"];
            ASSERT_TRUE(data.isTable());
            EXPECT_EQ(data["angle"].toNumber(), 0.0);
            EXPECT_EQ(data["hscale"].toNumber(), 1.0);
            EXPECT_EQ(data["vscale"].toNumber(), 1.0);
            const zest::Lua::StackValue color = data["color"];
            ASSERT_TRUE(color.isTable());
            const std::vector<int> argb = {color[1].toInt(), color[2].toInt(), color[3].toInt(),
                                           color[4].toInt()};
            EXPECT_EQ(argb, (std::vector<int>{255, 255, 255, 255}));

            const std::string image = pictured["image"].toString();
            const zest::Lua::StackValue imageEntry = zest::Lua::descriptorEntry("IMAGES", image);
            ASSERT_TRUE(imageEntry.isTable()) << image;
            const zest::Lua::StackValue texture =
                zest::Lua::descriptorEntry("TEXTURES", imageEntry["tex"].toString());
            ASSERT_TRUE(texture.isTable()) << image;
            std::string file = texture["file"].toString();
            for (char& ch : file)
                if (ch == '\\') ch = '/';
            EXPECT_TRUE(zest::platform::fileExists(file)) << file;

            if (mustDiffer) {
                EXPECT_TRUE(pictures.insert(file).second) << "shares " << file;
            }
        }
    }
}

// The dark ring over a chip taking its black shell: the effect drives the
// ring's colour, so it must give dark colour channels of its own.
TEST_F(ElementNodeLooksTest, BlackShellRingFlashIsDark) {
    zest::Fx fx("ch_f_poyavlenie_rom", 0, 0, zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos);
    for (float dt : {0.0f, 0.25f}) {
        fx.update(dt);
        const zest::Color c = fx.getColor();
        EXPECT_LT(c.r, 0.3f) << dt;
        EXPECT_LT(c.g, 0.3f) << dt;
        EXPECT_LT(c.b, 0.3f) << dt;
        EXPECT_GT(c.a, 0.3f) << dt;
    }
}

}  // namespace
}  // namespace field
