// The running game after a won level in a city large enough for the castle to
// grow: the festival comes up over the map with its rockets, kites and
// ribbons, its ok leads to the castle, whose choice builds a part, and back
// in the view of the city, then on the city map its Back gives back, that
// part stands on the hill while the castle's salvo of 30 rockets rises and
// bursts where the picture shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "city/castle.h"
#include "city/celebrations.h"
#include "city/city_economy.h"
#include "city_windows/a26_castle.h"
#include "city_windows/a31_view.h"
#include "city_windows/a38_festival.h"
#include "city_windows/a3_map.h"
#include "city_windows/a45_new_status.h"
#include "frontend/a10_exit.h"
#include "frontend/a2_main_menu.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level_run_fixture.h"
#include "map_play_click.h"
#include "shell/content_folder.h"
#include "shell/dialog.h"
#include "shell/node_fx.h"
#include "shell/player_profile.h"
#include "summary_click.h"

namespace shell {
namespace {

using city::Rocket;
using game_run_testing::meanLight;

class CastleRun : public game_run_testing::LevelRunTest {
protected:
    static int rocketsIn(int state) {
        int n = 0;
        for (const Rocket& r : city::M_MAP::castleFireworks().rockets) n += r.state == state;
        return n;
    }
    // The summed colour change over a 9x9 box of two frames of 1024x768.
    static int changeAround(const std::vector<std::uint32_t>& a,
                            const std::vector<std::uint32_t>& b, int cx, int cy) {
        int sum = 0;
        for (int y = cy - 4; y <= cy + 4; ++y)
            for (int x = cx - 4; x <= cx + 4; ++x) {
                if (x < 0 || y < 0 || x >= 1024 || y >= 768) continue;
                const std::uint32_t p = a[static_cast<size_t>(y) * 1024 + x];
                const std::uint32_t q = b[static_cast<size_t>(y) * 1024 + x];
                for (int shift : {0, 8, 16})
                    sum += std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                    static_cast<int>((q >> shift) & 0xFF));
            }
        return sum;
    }

    // Drawing goes on for the frame after the one that asks, so the frame
    // drawn last can be read a frame later still: true once it can.
    bool frameDrawn() {
        if (!drawQuads) {
            drawQuads = true;
            drawnFrames = 0;
            return false;
        }
        return ++drawnFrames >= 2;
    }

    // After a won fourth level (through the festival and the castle when the
    // city is large enough for its first part) to the main menu, where
    // Escape, then the Exit button, ask to leave; each time No. Each question
    // must darken the city's lower middle, clear of its plate and of the
    // menu's panels, by more than a third, and the menu must be lit again
    // after it.
    void askToLeaveByEscapeAndByExit(bool festival) {
        ASSERT_FALSE(enterContentFolder().empty());
        writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
        // Three levels won, a city of 32 (the castle's first part needs 30,
        // the next status 40) or of 20. The trophy of the first 30 people is
        // owned: no award leads to the hall.
        writeUserFile("profile_0.lua", std::string("is_play = 1;\nlevel_common = 3;\n") +
                                           "level_basic = 3;\nmen = " + (festival ? "32" : "20") +
                                           ";\ncastle_upgrade = 0;\nis_show_tips = false;\n" +
                                           game_run_testing::firstPeopleTrophyOwned());
        answerCityWindows = false;
        namespace exit = frontend::A10_EXIT;
        using game_run_testing::FrontRoad;
        game_run_testing::MapSteady steady;
        game_run_testing::ButtonClick click;
        // Per question: the menu before, the question up, the menu after.
        std::vector<std::uint32_t> shots[2][3];
        int width = 0, height = 0;
        bool festivalCame = false;
        bool overlapped = false;  // the festival still closing under the castle's choice
        // One frame drawn of the screen once ready, read into `into`.
        auto look = [&](Platform& p, std::vector<std::uint32_t>& into, bool ready) {
            if (!ready && !drawQuads) return false;
            if (!frameDrawn()) return false;
            EXPECT_TRUE(p.readFrame(into, width, height));
            drawQuads = false;
            return true;
        };
        // Up and taking input, and a shadow's fade-in (250 ms) later.
        int upFrames = 0;
        auto questionUp = [&upFrames] {
            upFrames =
                isWindowOpen(WindowId::A10_EXIT) && takesInput(exit::dialog()) ? upFrames + 1 : 0;
            return upFrames > 15;
        };
        auto no = [] {
            return isWindowOpen(WindowId::A10_EXIT) && takesInput(exit::dialog())
                       ? getMenuItem<zest::Gui::Button>(exit::dialog().menu, "a10_no")
                       : zest::Gui::ButtonPtr();
        };
        auto menuBack = [] { return !isWindowOpen(WindowId::A10_EXIT) && FrontRoad::menuReady(); };
        auto exitButton = [] {
            return FrontRoad::menuReady() ? frontend::A2_MAIN_MENU::button("a2_exit")
                                          : zest::Gui::ButtonPtr();
        };
        game_run_testing::StepScript script{
            winOnceRunning("the fourth level plays: its tasks are done"),
            {"the summary's ok button", [&](Platform& p) { return summaryClick.step(p); }},
            {"through the festival, the castle's choice and the view back to the map",
             [&](Platform& p) {
                 festivalCame = festivalCame || isWindowOpen(WindowId::A38_FESTIVAL);
                 overlapped = overlapped || (isWindowOpen(WindowId::A38_FESTIVAL) &&
                                             isWindowOpen(WindowId::A27_CASTLE_UPGRADE));
                 if (steady() && !isWindowOpen(WindowId::A31_VIEW)) return true;
                 answer.step(p);
                 return false;
             }},
            {"Escape to the main menu", [&](Platform& p) { return escapeWhen(p, steady()); }},
            {"the menu", [&](Platform& p) { return look(p, shots[0][0], FrontRoad::menuReady()); }},
            {"Escape asks to leave", [&](Platform& p) { return escapeWhen(p, true); }},
            {"the question", [&](Platform& p) { return look(p, shots[0][1], questionUp()); }},
            {"No", [&](Platform& p) { return click.step(p, no()); }},
            {"the menu back", [&](Platform& p) { return look(p, shots[0][2], menuBack()); }},
            {"the menu again", [&](Platform& p) { return look(p, shots[1][0], true); }},
            {"the Exit button asks to leave",
             [&](Platform& p) { return click.step(p, exitButton()); }},
            {"the question again", [&](Platform& p) { return look(p, shots[1][1], questionUp()); }},
            {"No again", [&](Platform& p) { return click.step(p, no()); }},
            {"the menu back again", [&](Platform& p) { return look(p, shots[1][2], menuBack()); }},
        };
        playLevel(zest::platform::currentDir(), std::move(script), 6000);
        expectEndReachedCleanly();
        EXPECT_EQ(festivalCame, festival);
        EXPECT_EQ(overlapped, festival);
        EXPECT_EQ(playerProfile().castle_upgrade, festival ? 1 : 0);
        ASSERT_EQ(width, 1024);
        for (const auto& question : shots)
            for (const auto& frame : question) ASSERT_EQ(frame.size(), 1024u * 768u);
        for (int q = 0; q < 2; ++q) {
            SCOPED_TRACE(q == 0 ? "by Escape" : "by the Exit button");
            const double lit = meanLight(shots[q][0], 450, 690, 650, 760);
            EXPECT_LT(meanLight(shots[q][1], 450, 690, 650, 760), lit * 0.65) << lit;
            EXPECT_GT(meanLight(shots[q][2], 450, 690, 650, 760), lit * 0.85) << lit;
        }
    }

    int drawnFrames = 0;
    game_run_testing::SummaryOkClick summaryClick;
    game_run_testing::AfterLevelClick answer;
};

TEST_F(CastleRun, TheFestivalLeadsToTheCastleWhoseNewPartStandsOnTheMapUnderItsSalvo) {
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    // Three levels won, a city of 32: the castle's first upgrade needs 30,
    // the next town status 40. The trophy of the first 30 people is the
    // player's already: its award in the hall would hold the salvo.
    writeUserFile("profile_0.lua",
                  "is_play = 1;\nlevel_common = 3;\nlevel_basic = 3;\nmen = 32;\n"
                  "castle_upgrade = 0;\nis_show_tips = false;\n" +
                      game_run_testing::firstPeopleTrophyOwned());
    answerCityWindows = false;
    namespace castle = city_windows::A26_CASTLE;
    std::vector<std::uint32_t> during, after;
    std::vector<std::pair<int, int>> heads;
    int width = 0, height = 0;
    playLevel(zest::platform::currentDir(),
              {
                  winOnceRunning("the fourth level plays: its tasks are done"),
                  {"the summary's ok button", [&](Platform& p) { return summaryClick.step(p); }},
                  {"the festival comes up over the map",
                   [&](Platform& p) {
                       if (settled(WindowId::A38_FESTIVAL) &&
                           takesInput(city_windows::A38_FESTIVAL::dialog())) {
                           EXPECT_TRUE(city::M_MAP::festival().on);
                           return true;
                       }
                       answer.step(p);
                       return false;
                   }},
                  {"its ok leads to the castle, whose choice builds a part",
                   [&](Platform& p) {
                       if (isWindowOpen(WindowId::A26_CASTLE) && castle::state().upgradeBuilt &&
                           castle::state().buildStage == city_windows::BuildFinished)
                           return true;
                       answer.step(p);
                       return false;
                   }},
                  // From here on the run leaves the map's windows be: the message
                  // that may come up next would lead into a level.
                  {"back from the castle the view shows the city: the part stands, the "
                   "salvo is up",
                   [&](Platform& p) {
                       if (!settled(WindowId::A31_VIEW) || isWindowOpen(WindowId::A26_CASTLE)) {
                           if (!isWindowOpen(WindowId::A31_VIEW)) answer.step(p);
                           return false;
                       }
                       const PlayerProfile& pr = playerProfile();
                       EXPECT_EQ(pr.castle_upgrade, 1);
                       EXPECT_FALSE(pr.castle_name[0].empty());
                       EXPECT_GE(city::M_CASTLE::castle().parts[0].count, 1) << pr.castle_name[0];
                       EXPECT_TRUE(city::M_MAP::castleFireworks().active);
                       EXPECT_EQ(city::M_MAP::castleFireworks().rocketCount, city::kCastleRockets);
                       // The festival stood while the castle window showed,
                       // and goes on under the view.
                       EXPECT_TRUE(city::M_MAP::festival().on);
                       EXPECT_TRUE(isWindowOpen(WindowId::A3_MAP));
                       EXPECT_TRUE(isCovered(WindowId::A3_MAP));
                       return true;
                   }},
                  {"a quick click on the view's Back once its panel is in",
                   [&](Platform& p) {
                       const city_windows::A31_VIEW::ViewState& v = city_windows::A31_VIEW::state();
                       if (!isNodeFxFinished(v.panel)) return false;
                       const zest::NodeData& at = v.back->getWorld();
                       p.injectMouse(at.x, at.y);
                       p.injectKey(zest::kLeftButton, true);
                       return true;
                   }},
                  {"let go",
                   [&](Platform& p) {
                       p.injectKey(zest::kLeftButton, false);
                       return true;
                   }},
                  {"the view goes and gives the map its panels, the festival on",
                   [&](Platform&) {
                       if (isWindowOpen(WindowId::A31_VIEW)) {
                           EXPECT_TRUE(city_windows::A31_VIEW::state().vanishing);
                           return false;
                       }
                       EXPECT_FALSE(isCovered(WindowId::A3_MAP));
                       EXPECT_EQ(city_windows::A3_MAP::panelMode(),
                                 city_windows::A3_MAP::PanelMode::Map);
                       EXPECT_TRUE(city::M_MAP::festival().on);
                       EXPECT_TRUE(city::M_MAP::castleFireworks().active);
                       return true;
                   }},
                  // Spread over their pauses, several rockets are in the air
                  // at once.
                  {"rockets of the salvo fly: one frame drawn",
                   [&](Platform& p) {
                       if (!drawQuads && rocketsIn(Rocket::Flying) < 3) return false;
                       if (!frameDrawn()) return false;
                       // The frame drawn last shows the heads where they stand now.
                       for (const Rocket& r : city::M_MAP::castleFireworks().rockets)
                           if (r.state == Rocket::Flying && r.moveNode)
                               heads.emplace_back(static_cast<int>(r.moveNode->getPosition().x),
                                                  static_cast<int>(r.moveNode->getPosition().y));
                       EXPECT_TRUE(p.readFrame(during, width, height));
                       drawQuads = false;
                       if (heads.empty()) ADD_FAILURE() << "no rocket flies in the frame drawn";
                       return true;
                   }},
                  {"every rocket takes off and bursts, and the salvo ends",
                   [&](Platform& p) {
                       if (city::M_MAP::castleFireworks().active) return false;
                       EXPECT_EQ(rocketsIn(Rocket::Done), city::kCastleRockets);
                       if (!frameDrawn()) return false;
                       EXPECT_TRUE(p.readFrame(after, width, height));
                       drawQuads = false;
                       return true;
                   }},
              },
              6000);
    expectEndReachedCleanly();
    ASSERT_EQ(width, 1024);
    ASSERT_EQ(height, 768);
    ASSERT_EQ(during.size(), after.size());
    // Where the heads flew, the picture shows them: most of those places
    // look otherwise once the salvo is over.
    int shown = 0;
    for (const auto& h : heads)
        shown += changeAround(during, after, h.first, h.second) > 9 * 9 * 30;
    EXPECT_GE(shown * 2, static_cast<int>(heads.size())) << shown << " of " << heads.size();
}

// A level that brings the city from under the castle's first upgrade past the
// next town status: the festival comes first, its ok leads to the castle and
// its choice, the castle back to the view, whose Back gives the map its
// panels, and only there the new town status comes up; its close raises the
// status and posts the level's messages.
TEST_F(CastleRun, ALevelPastFortyPeopleLeadsThroughFestivalCastleAndViewToTheNewStatus) {
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    // Three levels won, a city of 28; the fourth level's people prize brings
    // ten more than its own three.
    writeUserFile("profile_0.lua",
                  "is_play = 1;\nlevel_common = 3;\nlevel_basic = 3;\nmen = 28;\n"
                  "castle_upgrade = 0;\ntown_status = 0;\nis_show_tips = false;\n");
    answerCityWindows = false;
    namespace map = city_windows::A3_MAP;
    const PlayerProfile& pr = playerProfile();
    std::vector<std::string> order;
    // Each window by the frame it first came up in.
    auto note = [&order](const std::string& what) {
        if (std::find(order.begin(), order.end(), what) == order.end()) order.push_back(what);
    };
    auto noteWindows = [&] {
        if (isWindowOpen(WindowId::A38_FESTIVAL)) note("festival");
        if (isWindowOpen(WindowId::A26_CASTLE)) note("castle");
        if (isWindowOpen(WindowId::A31_VIEW)) note("view");
        if (isWindowOpen(WindowId::A45_NEW_STATUS)) note("new status");
    };
    playLevel(zest::platform::currentDir(),
              {
                  {"the fourth level plays: its tasks are done, ten people won",
                   [&](Platform&) {
                       if (!level::levelContext().levelRunning) return false;
                       EXPECT_LT(pr.men, city::castleMenNeeded(0));
                       level::levelContext().levelMen += 10;
                       level::G_INTERFACE::state().winRequested = true;
                       return true;
                   }},
                  {"the summary's ok button", [&](Platform& p) { return summaryClick.step(p); }},
                  {"through the festival and the castle's choice back to the map",
                   [&](Platform& p) {
                       noteWindows();
                       if (isWindowOpen(WindowId::A45_NEW_STATUS) && !isTransitionRunning()) {
                           // The map came back under it with its panels.
                           EXPECT_TRUE(isWindowOpen(WindowId::A3_MAP));
                           EXPECT_FALSE(isWindowOpen(WindowId::A26_CASTLE));
                           EXPECT_FALSE(isWindowOpen(WindowId::A31_VIEW));
                           EXPECT_EQ(map::panelMode(), map::PanelMode::Map);
                           EXPECT_TRUE(city::M_MAP::festival().on);
                           EXPECT_EQ(pr.castle_upgrade, 1);
                           EXPECT_TRUE(map::levelMessagesPending());
                           return true;
                       }
                       answer.step(p);
                       return false;
                   }},
                  {"the new status's ok: the status rises, the map answers, the festival on",
                   [&](Platform& p) {
                       noteWindows();
                       if (isWindowOpen(WindowId::A45_NEW_STATUS)) {
                           answer.step(p);
                           return false;
                       }
                       if (!game_run_testing::mapPanelsAnswer()) return false;
                       EXPECT_EQ(pr.town_status, 1);
                       EXPECT_FALSE(map::levelMessagesPending());
                       EXPECT_TRUE(city::M_MAP::festival().on);
                       return true;
                   }},
              },
              6000);
    expectEndReachedCleanly();
    EXPECT_GE(pr.men, 40);
    EXPECT_EQ(order, (std::vector<std::string>{"festival", "castle", "view", "new status"}));
}

// The castle reached from the festival: the festival's close ends after the
// castle's choice has opened, the two overlapping. Back on the main menu,
// "Leave the game?" darkens the city behind it the same whether Escape or
// the Exit button asked it, as in a game where no festival came; a player
// who stays gets the menu back lit.
TEST_F(CastleRun, TheLeaveQuestionDimsTheCityByEscapeAndByExitAfterTheFestivalsCastle) {
    askToLeaveByEscapeAndByExit(true);
}

TEST_F(CastleRun, TheLeaveQuestionDimsTheCityByEscapeAndByExitWithNoFestival) {
    askToLeaveByEscapeAndByExit(false);
}

}  // namespace
}  // namespace shell
