// The shipped content of the medallion, the menu, view and top panels and
// the bombs: every level has its medallion entry, the demo medallion has
// all its parts, the panels load without a complaint, and the bombs are
// bomb nodes whose spark has a place for every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "field/bomb_node.h"
#include "field/field_model.h"
#include "level/level_context.h"
#include "level/medallion_panel.h"
#include "level/menu_panels.h"
#include "platform/system.h"
#include "shell/game_config.h"
#include "shell/heroes.h"
#include "support/fake_platform.h"
#include "z_image_node.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_texture.h"

namespace level {
namespace {

using zest::Lua::StackValue;

class PanelsContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = zest::platform::currentDir();
        ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
        zest::initTextures();
        ASSERT_EQ(zest::Lua::State::instance().doFile("zest.lua"), 0);
        ASSERT_EQ(zest::Lua::State::instance().doFile("z_game.lua"), 0);
    }
    void TearDown() override {
        G_MED::leave();
        zest::freeAllTextures();
        zest::platform::changeDir(previous_);
    }
    static StackValue global(const char* name) { return zest::Lua::State::instance().global(name); }

    testing_support::ScopedFakePlatform platform;
    std::string previous_;
};

TEST_F(PanelsContentTest, EveryLevelHasItsMedallionEntryAndEveryMedallionItsParts) {
    const std::vector<std::string> levels = global("levels_mode").keys();
    ASSERT_FALSE(levels.empty());
    int medallions = 0;
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        StackValue entry = global("levels_med")[level];
        ASSERT_TRUE(entry.isTable());
        const std::string name = entry["name"].toString();
        if (name.empty()) continue;
        ++medallions;
        StackValue look = global("g_interface")["med_" + name];
        ASSERT_TRUE(look.isTable());
        const int parts = look["num_parts"].toInt();
        EXPECT_GE(parts, 1);
        EXPECT_LT(entry["num"].toInt(), parts);
        for (int p = 0; p < parts; ++p)
            for (const char* kind : {"place", "start", "add", "gf"}) {
                const std::string node = "g_med_" + name + "_" + std::to_string(p) + "_" + kind;
                EXPECT_TRUE(zest::Lua::descriptorEntry("NODES", node).isTable()) << node;
            }
        EXPECT_FALSE(global("texts")["g_med"]["title_" + name].toString().empty());
        // Each chapter's one medallion level places its medallion's last
        // part: its finale shows the whole one.
        EXPECT_EQ(entry["num"].toInt() + 1, parts);
    }
    EXPECT_EQ(medallions, shell::kChapterCount);
}

// The finale's title names its hero the way the tasks do ("Call the Cyclops
// once"): a name that reads with an article keeps it.
TEST_F(PanelsContentTest, EachMedallionsTitleNamesItsHeroAsTheTasksDo) {
    int heroes = 0;
    for (const std::string& level : global("levels_mode").keys()) {
        const std::string name = global("levels_med")[level]["name"].toString();
        if (name.empty() || name == "player") continue;
        SCOPED_TRACE(level);
        const int code = shell::heroCodeOf(shell::heroIndexFromName(name));
        const std::string task =
            global("texts")["g_int_task_desc"]["task_hero_" + std::to_string(code) + "_num_desc_1"]
                .toString();
        const std::string call = "Call ", once = " once";
        ASSERT_EQ(task.compare(0, call.size(), call), 0) << task;
        ASSERT_GT(task.size(), call.size() + once.size()) << task;
        const std::string hero = task.substr(call.size(), task.size() - call.size() - once.size());
        EXPECT_EQ(global("texts")["g_med"]["title_" + name].toString(), "The Medallion of " + hero);
        ++heroes;
    }
    EXPECT_EQ(heroes, shell::kChapterCount - 1);  // the last chapter's is the player's own
}

TEST_F(PanelsContentTest, ThePanelsAndTheMedallionLoadWithoutAComplaint) {
    levelContext().levelName = "level_0_med_01";
    levelContext().levelModeName = "med";
    G_INT_MENU::load();
    G_INT_VIEW::load();
    G_INT_UP::load();
    G_MED::load();
    EXPECT_TRUE(G_INT_MENU::panel().menuButton && G_INT_MENU::panel().helpButton &&
                G_INT_VIEW::panel().viewButton);
    EXPECT_TRUE(G_MED::panel().active);
    EXPECT_TRUE(G_MED::panel().complete);
    EXPECT_EQ(G_INT_UP::panel().main->getChildCount(), 2);  // the demo shows the top line
    for (const char* fx :
         {"g_int_menu_show", "g_int_menu_hide", "g_int_view_show", "g_int_view_hide",
          "g_int_up_show", "g_int_up_hide", "g_med_start", "g_med_app", "g_med_placed", "g_med_dis",
          "g_med_add_left", "g_med_add_right", "g_med_continue_app", "noalpha"})
        EXPECT_TRUE(zest::Lua::descriptorEntry("FX", fx).isTable()) << fx;
    for (const std::string& line : platform->logLines)
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
}

// The field's medallion piece and its pick-up carry effects of their own,
// which set their node's scale: drawn under them, they stay about a field
// cell in size, around the point where they are placed.
TEST_F(PanelsContentTest, TheFieldPieceAndItsPickUpStayCellSizedUnderTheirEffects) {
    // The size the content tool draws the medallion's pictures at.
    platform->loadedWidth = platform->loadedHeight = 200;
    levelContext().levelName = "level_0_med_01";
    levelContext().levelModeName = "med";
    G_MED::load();
    ASSERT_TRUE(G_MED::panel().active);
    struct Case {
        std::string node;
        const char* fx;  // the effect the field or the panel gives it
        float largest;
    };
    const float cell = static_cast<float>(field::kCellStepY);
    const Case cases[] = {{G_MED::panel().pieceNodeName, "nofx", cell},
                          {G_MED::panel().addName, "g_med_add_left", 1.25f * cell}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        zest::NodePtr node = zest::createNode(c.node);
        ASSERT_TRUE(node);
        node->setFx(c.fx);
        node->setPosition(300, 200);
        platform->quads.clear();
        zest::drawNode(node);
        ASSERT_FALSE(platform->quads.empty());
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (const zest::platform::Quad& q : platform->quads)
            for (const zest::platform::Vertex& v : q.v) {
                left = std::min(left, v.x);
                right = std::max(right, v.x);
                top = std::min(top, v.y);
                bottom = std::max(bottom, v.y);
            }
        EXPECT_LE(right - left, c.largest);
        EXPECT_LE(bottom - top, c.largest);
        EXPECT_NEAR((left + right) / 2, 300, 4);
        EXPECT_NEAR((top + bottom) / 2, 200, 4);
    }
}

TEST_F(PanelsContentTest, BombsAreBombNodesWithASparkForEveryFrame) {
    for (const char* name : {"bomba", "bomba_mega"}) {
        SCOPED_TRACE(name);
        auto bomb = std::dynamic_pointer_cast<field::BombNode>(zest::createNode(name));
        ASSERT_TRUE(bomb);
        auto body = std::dynamic_pointer_cast<zest::AnimNode>(bomb->mainNode());
        ASSERT_TRUE(body);
        EXPECT_TRUE(body->counter().isLoaded());
        ASSERT_EQ(bomb->frames().size(), 1u);
        EXPECT_EQ(static_cast<int>(bomb->frames()[0].displacements.size()),
                  body->image().frameCount());
    }
    for (const std::string& line : platform->logLines)
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
}

}  // namespace
}  // namespace level
