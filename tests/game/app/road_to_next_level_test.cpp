// The running game, driven frame by frame with the mouse, along the road from
// a won level to the next one: the level is entered from the main menu and
// started, a win is forced, the summary card's click leads back to the city
// map, and the map's Play enters the level the campaign position names;
// neither the win nor a failure asks for content that is not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "city/building_slots.h"
#include "city/houses.h"
#include "city/map_messages.h"
#include "city_windows/a3_map.h"
#include "city_windows/a40_message.h"
#include "frontend/a2_main_menu.h"
#include "frontend/trophy_book.h"
#include "game/shell/field_chains.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level/level_stats.h"
#include "level_run_fixture.h"
#include "level_windows/a36_level_failed.h"
#include "shell/content_errors.h"
#include "shell/content_folder.h"
#include "shell/node_fx.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "shell/trophy_ids.h"
#include "step_script.h"
#include "summary_click.h"
#include "wall/a21_wall.h"
#include "wall/game_closed.h"
#include "wall/tube_hero.h"

namespace shell {
namespace {

using game_run_testing::kOnePlayer;

// A run from the shipped content with one player, driven by clicks.
class LevelEndRun : public game_run_testing::LevelRunTest {
protected:
    game_run_testing::SummaryOkClick summaryClick;
    int menuFrames = 0;
    bool escaping = false;
    std::string prepare() {
        EXPECT_FALSE(enterContentFolder().empty());
        writeUserFile("profile_list.lua", kOnePlayer);
        return zest::platform::currentDir();
    }
};

TEST_F(LevelEndRun, AWonLevelLeadsByTheMapIntoTheNextLevel) {
    playLevel(prepare(),
              {
                  {"the level plays: its tasks are done",
                   [&](Platform&) {
                       if (!level::levelContext().levelRunning) return false;
                       EXPECT_EQ(level::levelContext().levelName, "level_0_basic_01");
                       level::G_INTERFACE::state().winRequested = true;
                       return true;
                   }},
                  {"the summary's ok button", [&](Platform& p) { return summaryClick.step(p); }},
                  {"the map, the level left behind; the campaign moved on",
                   [&](Platform&) {
                       if (!settled(WindowId::A3_MAP)) return false;
                       EXPECT_TRUE(isWindowOpen(WindowId::M_MAP));
                       EXPECT_FALSE(isWindowOpen(WindowId::LEVEL_SCREEN));
                       EXPECT_FALSE(isWindowOpen(WindowId::A7_LEVEL_SUMMARY));
                       // Nothing is bought by coming back: the player buys in
                       // the shop.
                       EXPECT_FALSE(playerProfile().is_map_build[0]);
                       EXPECT_FALSE(city::buildingSlot(0).isBuilt);
                       playerProfile().level_basic = 1;
                       return true;
                   }},
                  {"the map's Play", [&](Platform& p) { return mapPlay.step(p); }},
                  {"the next level waits behind its start card",
                   [&](Platform&) {
                       if (!settled(WindowId::A35_LEVEL_START)) return false;
                       EXPECT_EQ(level::levelContext().levelName, "level_0_basic_02");
                       EXPECT_TRUE(isWindowOpen(WindowId::LEVEL_SCREEN));
                       EXPECT_FALSE(isWindowOpen(WindowId::A3_MAP));
                       EXPECT_FALSE(isWindowOpen(WindowId::M_MAP));
                       return true;
                   }},
              },
              3000);
    expectEndReachedCleanly();
}

// A new player's first level brings the mentor's chain tip at its start and
// the golden tiles' after the third chain; the map then shows its first tip
// and the neighbour's bubble over house 1, and Play opens that message
// first, whose close leads into the next level. Each tip is closed as a
// player does (the run's tip dismissal), and each is shown once.
TEST_F(LevelEndRun, TheFirstTipsAndTheNeighboursBubbleComeOnTheWayToTheSecondLevel) {
    PlayerProfile& p = playerProfile();
    playLevel(prepare(),
              {
                  {"the level plays: the chain tip was shown; three chains made",
                   [&](Platform&) {
                       if (!level::levelContext().levelRunning) return false;
                       EXPECT_FALSE(p.is_tip[0]);
                       EXPECT_TRUE(p.is_tip[1]);
                       level::LevelStats::counters().chains = 3;
                       return true;
                   }},
                  {"the golden tiles' tip was shown: the tasks are done",
                   [&](Platform&) {
                       if (p.is_tip[1]) return false;
                       level::G_INTERFACE::state().winRequested = true;
                       return true;
                   }},
                  {"the summary's ok button", [&](Platform& pl) { return summaryClick.step(pl); }},
                  {"the map, its first tips closed, the bubble over house 1",
                   [&](Platform&) {
                       if (!game_run_testing::mapPanelsAnswer()) return false;
                       const city::MapMessage* bubble = nullptr;
                       for (int i = 0; i < kMessageSlots; ++i)
                           if (city::M_MSG::slot(i).active) bubble = &city::M_MSG::slot(i);
                       if (!bubble || bubble->waiting) return false;
                       EXPECT_FALSE(p.is_tip[67]);
                       EXPECT_EQ(bubble->placeKind, "house");
                       EXPECT_EQ(bubble->placeNumber, 1);
                       EXPECT_EQ(bubble->name, "neighbour");
                       const zest::PointF c = city::M_HOUSES::centerPos(1);
                       EXPECT_EQ(bubble->main->getPosition().x, c.x);
                       EXPECT_EQ(bubble->main->getPosition().y, c.y);
                       return true;
                   }},
                  {"the map's Play", [&](Platform& pl) { return mapPlay.step(pl); }},
                  {"its close leads into the next level",
                   [&](Platform&) {
                       if (!settled(WindowId::A35_LEVEL_START)) return false;
                       EXPECT_EQ(level::levelContext().levelName, "level_0_basic_02");
                       EXPECT_FALSE(city::M_MSG::anyActive());
                       EXPECT_FALSE(p.is_msg[0]);
                       return true;
                   }},
              },
              4000);
    expectEndReachedCleanly();
    EXPECT_EQ(readUserFile("game.log").find("Warning"), std::string::npos);
}

// The neighbour's letter after the first level is read from its bubble;
// Escape to the main menu and Play, Continue lead back to the map twice, and
// no bubble stands there again, nor after the game is started anew: the
// letter was posted once.
TEST_F(LevelEndRun, TheNeighboursLetterOnceReadComesBackOnNoContinue) {
    using game_run_testing::FrontRoad;
    using game_run_testing::StepScript;
    const PlayerProfile& pr = playerProfile();
    game_run_testing::ButtonClick click;
    game_run_testing::MapSteady steady;
    int bubbleClick = 0;
    int quietFrames = 0;
    const auto bubbles = [] {
        int n = 0;
        for (int i = 0; i < kMessageSlots; ++i) n += city::M_MSG::slot(i).active;
        return n;
    };
    const auto play = [&](Platform& p) {
        return click.step(p, FrontRoad::menuReady() ? frontend::A2_MAIN_MENU::button("a2_play")
                                                    : zest::Gui::ButtonPtr());
    };
    const auto carryOn = [&](Platform& p) { return click.step(p, FrontRoad::questionAnswer()); };
    // The map stands a second, answering, with no bubble on it.
    const auto noBubble = [&](Platform&) {
        if (!game_run_testing::mapPanelsAnswer() || ++quietFrames < 20) return false;
        quietFrames = 0;
        EXPECT_EQ(bubbles(), 0);
        return true;
    };
    StepScript script{
        winOnceRunning("the level plays: its tasks are done"),
        {"the summary's ok button", [&](Platform& p) { return summaryClick.step(p); }},
        {"the neighbour's bubble over house 1: a click opens it",
         [&](Platform& p) {
             const city::MapMessage& bubble = city::M_MSG::slot(0);
             if (bubbleClick == 0 && (!steady() || !bubble.active || bubble.waiting)) return false;
             if (bubbleClick == 0) p.injectMouse(bubble.x, bubble.y);
             if (bubbleClick == 1) p.injectKey(zest::kLeftButton, true);
             if (bubbleClick == 2) p.injectKey(zest::kLeftButton, false);
             return ++bubbleClick > 2;
         }},
        {"the letter is read (the run answers its ok)",
         [&](Platform&) {
             if (!settled(WindowId::A3_MAP) || isWindowOpen(WindowId::A40_MESSAGE)) return false;
             EXPECT_EQ(city_windows::A40_MESSAGE::window().contentKey, "neighbour");
             EXPECT_EQ(bubbles(), 0);
             EXPECT_EQ(pr.msg_last_guin, 1);
             return true;
         }},
    };
    for (const char* which : {"once", "twice"}) {
        const std::string w = which;
        script
            .then(w + ": Escape to the main menu",
                  [&](Platform& p) { return escapeWhen(p, steady()); })
            .then(w + ": the menu's Play", play)
            .then(w + ": Continue", carryOn)
            .then(w + ": the map", noBubble);
    }
    playLevel(prepare(), std::move(script), 4000);
    expectEndReachedCleanly();
    EXPECT_EQ(pr.msg_last_guin, 1);
    const std::string saved = readUserFile("profile_0.lua");
    EXPECT_NE(saved.find("msg_last_guin = 1;"), std::string::npos);
    EXPECT_NE(saved.find("msg_level_due = \"\";"), std::string::npos);

    // Started anew, Continue from the main menu still brings no letter.
    FrontRoad road;
    StepScript again{{"to the main menu",
                      [&](Platform& p) {
                          if (FrontRoad::menuReady()) return true;
                          road.step(p);
                          return false;
                      }},
                     {"the menu's Play", play},
                     {"Continue", carryOn},
                     {"the map", noBubble}};
    frames = 0;
    EXPECT_TRUE(runScript(zest::platform::currentDir(), again, 1500));
    EXPECT_EQ(pr.msg_last_guin, 1);
}

// The second level (the merchant's letter, house 2) is lost: the failed
// card's Menu, then the menu's Play, Continue lead to the map, where the
// letter stands once. The next Continue finds it still standing, not posted
// again; once read, a Continue brings none. The level played again and won
// brings it no more either: its letter was posted.
TEST_F(LevelEndRun, ALostLevelsLetterComesOnTheNextContinueOnce) {
    using game_run_testing::FrontRoad;
    using game_run_testing::StepScript;
    const PlayerProfile& pr = playerProfile();
    entry.prepare = [](PlayerProfile& p) {
        p.level_common = p.max_level = 1;
        p.level_basic = 1;
    };
    game_run_testing::ButtonClick click;
    game_run_testing::MapSteady steady;
    game_run_testing::StartCardClick card;
    int bubbleClick = 0;
    int quietFrames = 0;
    const auto bubbles = [] {
        std::vector<std::string> names;
        for (int i = 0; i < kMessageSlots; ++i)
            if (city::M_MSG::slot(i).active) names.push_back(city::M_MSG::slot(i).name);
        return names;
    };
    const auto play = [&](Platform& p) {
        return click.step(p, FrontRoad::menuReady() ? frontend::A2_MAIN_MENU::button("a2_play")
                                                    : zest::Gui::ButtonPtr());
    };
    const auto carryOn = [&](Platform& p) { return click.step(p, FrontRoad::questionAnswer()); };
    // The map stands a second, answering, with these bubbles on it.
    const auto mapWith = [&](std::vector<std::string> expected) {
        return [&, expected](Platform&) {
            if (!game_run_testing::mapPanelsAnswer() || ++quietFrames < 20) return false;
            quietFrames = 0;
            EXPECT_EQ(bubbles(), expected);
            EXPECT_EQ(pr.msg_last_guin, 1);  // posted once, the first time
            EXPECT_EQ(pr.msg_level_due, "");
            EXPECT_EQ(pr.msg_level_posted, "level_0_basic_02");
            return true;
        };
    };
    const auto continueTo = [&](StepScript& script, const std::string& w,
                                std::vector<std::string> expected) {
        script
            .then(w + ": Escape to the main menu",
                  [&](Platform& p) { return escapeWhen(p, steady()); })
            .then(w + ": the menu's Play", play)
            .then(w + ": Continue", carryOn)
            .then(w + ": the map", mapWith(std::move(expected)));
    };
    StepScript script{
        {"the level plays: its time runs out",
         [&](Platform&) {
             if (!level::levelContext().levelRunning) return false;
             EXPECT_EQ(level::levelContext().levelName, "level_0_basic_02");
             EXPECT_EQ(pr.msg_level_due, "level_0_basic_02");
             level::G_INTERFACE::state().failureRequested = true;
             return true;
         }},
        {"the failed card's Menu",
         [&](Platform& p) {
             const bool live = isWindowOpen(WindowId::A36_LEVEL_FAILED) &&
                               shell::takesInput(level_windows::A36_LEVEL_FAILED::dialog());
             return click.step(p, live || !click.idle()
                                      ? level_windows::A36_LEVEL_FAILED::menuButton()
                                      : zest::Gui::ButtonPtr());
         }},
        {"the menu's Play", play},
        {"Continue", carryOn},
        {"the map: the merchant's letter over house 2", mapWith({"merchant"})},
    };
    continueTo(script, "standing", {"merchant"});
    script
        .then("a click opens the letter",
              [&](Platform& p) {
                  const city::MapMessage& bubble = city::M_MSG::slot(0);
                  if (bubbleClick == 0 && (!steady() || !bubble.active || bubble.waiting))
                      return false;
                  if (bubbleClick == 0) p.injectMouse(bubble.x, bubble.y);
                  if (bubbleClick == 1) p.injectKey(zest::kLeftButton, true);
                  if (bubbleClick == 2) p.injectKey(zest::kLeftButton, false);
                  return ++bubbleClick > 2;
              })
        .then("the letter is read (the run answers its ok)", [&](Platform&) {
            if (!settled(WindowId::A3_MAP) || isWindowOpen(WindowId::A40_MESSAGE)) return false;
            EXPECT_EQ(city_windows::A40_MESSAGE::window().contentKey, "merchant");
            return bubbles().empty();
        });
    continueTo(script, "read", {});
    script.then("the map's Play", [&](Platform& p) { return mapPlay.step(p); })
        .then("the same level again: its letter is not due",
              [&](Platform& p) {
                  if (!card.step(p)) return false;
                  EXPECT_EQ(level::levelContext().levelName, "level_0_basic_02");
                  EXPECT_EQ(pr.msg_level_due, "");
                  return true;
              })
        .then("won this time", winOnceRunning("").step)
        .then("the summary's ok button", [&](Platform& p) { return summaryClick.step(p); })
        .then("the map after the win", mapWith({}));
    playLevel(prepare(), std::move(script), 9000);
    expectEndReachedCleanly();
    EXPECT_EQ(pr.level_common, 2);
    EXPECT_NE(readUserFile("profile_0.lua").find("msg_level_posted = \"level_0_basic_02\";"),
              std::string::npos);
}

// After the first level the shop offers the mill within the purse's reach:
// Build brings the shop in, a click on the mill's sign buys it, the gold
// drops, the mill stands in the city, and after the build time the map
// panels come back and the food's rise shows over its balance.
TEST_F(LevelEndRun, TheFirstLevelsGoldBuysTheMillThroughItsSign) {
    namespace map = city_windows::A3_MAP;
    game_run_testing::ButtonClick click;
    game_run_testing::MapSteady steady;
    int shopQuiet = 0;
    int goldBefore = 0;
    playLevel(
        prepare(),
        {
            {"the level plays: its tasks are done",
             [&](Platform&) {
                 if (!level::levelContext().levelRunning) return false;
                 level::G_INTERFACE::state().winRequested = true;
                 return true;
             }},
            {"the summary's ok button", [&](Platform& p) { return summaryClick.step(p); }},
            {"the map's Build",
             [&](Platform& p) {
                 const map::MapState& s = map::state();
                 const bool ready = steady() && click.idle();
                 return click.step(
                     p, ready || !click.idle() ? s.nodes.buildButton : zest::Gui::ButtonPtr());
             }},
            {"the mill's sign, affordable",
             [&](Platform& p) {
                 // The shop's tips are closed first (the run's tip dismissal);
                 // a click a tip came up under is made again.
                 const map::MapState& s = map::state();
                 const map::ShopSlot& mill = s.shopSlots[0];
                 if (click.idle() && playerProfile().is_map_build[0]) return true;
                 shopQuiet = s.panelMode == map::PanelMode::Shop && !s.panelSwitchPending &&
                                     isNodeFxFinished(s.nodes.shop.node) &&
                                     !level_windows::isTipWindowOpen() &&
                                     !level_windows::TipManager::hasPendingTip(
                                         level_windows::TipContextCityMap)
                                 ? shopQuiet + 1
                                 : 0;
                 const bool ready = click.idle() && shopQuiet >= 5;
                 if (ready) {
                     EXPECT_TRUE(mill.shown);
                     EXPECT_TRUE(mill.affordable);
                     goldBefore = playerProfile().gold;
                 }
                 click.step(p, ready || !click.idle() ? mill.button : zest::Gui::ButtonPtr());
                 return false;
             }},
            {"the mill is bought",
             [&](Platform&) {
                 if (!playerProfile().is_map_build[0]) return false;
                 EXPECT_TRUE(city::buildingSlot(0).isBuilt);
                 EXPECT_EQ(playerProfile().gold, goldBefore - city::buildingSlot(0).price);
                 EXPECT_TRUE(map::state().buildTimer.running);
                 return true;
             }},
            {"the panels come back with the food's rise",
             [&](Platform&) {
                 const map::MapState& s = map::state();
                 if (s.buildTimer.running || s.panelMode != map::PanelMode::Map ||
                     s.infoTextTiming.phase != 1 ||
                     s.infoTextSequence[1].state == map::InfoTextState::Waiting)
                     return false;
                 EXPECT_EQ(s.nodes.anchorHolders[city_windows::ResourceFood]->getChildCount(), 1);
                 return true;
             }},
        },
        4000);
    expectEndReachedCleanly();
}

// A trophy earned on the map (the gold in the purse, its threshold put at
// nothing) leads to the treasures hall, where its award is played, and with
// Escape there back to the map, once: the trophy is the player's, in the profile on disk too, and
// the map never sends the player to the hall for it again.
TEST_F(LevelEndRun, ATrophyEarnedOnTheMapLeadsToTheHallAndBackOnce) {
    const int goldKey = static_cast<int>(std::find(std::begin(frontend::TrophyBook::kThresholdKeys),
                                                   std::end(frontend::TrophyBook::kThresholdKeys),
                                                   std::string("trophy_gold")) -
                                         std::begin(frontend::TrophyBook::kThresholdKeys));
    ASSERT_LT(goldKey, frontend::TrophyBook::kThresholdCount);
    const int gold = static_cast<int>(TrophyId::Gold);
    int hallVisits = 0;
    playLevel(
        prepare(),
        {
            {"the level plays: its tasks are done",
             [&](Platform&) {
                 if (!level::levelContext().levelRunning) return false;
                 frontend::TrophyBook::book().thresholds[goldKey] = 0;
                 EXPECT_FALSE(playerProfile().is_trophy[gold]);
                 level::G_INTERFACE::state().winRequested = true;
                 return true;
             }},
            {"the summary's ok button", [&](Platform& p) { return summaryClick.step(p); }},
            {"the map sends the player to the hall",
             [&](Platform&) {
                 if (!settled(WindowId::A25_TREASURES)) return false;
                 ++hallVisits;
                 EXPECT_FALSE(isWindowOpen(WindowId::LEVEL_SCREEN));
                 return true;
             }},
            {"the award's card, then Escape leads back", [&](Platform& p) { return leaveHall(p); }},
            {"the map again, the trophy the player's",
             [&](Platform&) {
                 if (!settled(WindowId::A3_MAP)) return false;
                 EXPECT_TRUE(playerProfile().is_trophy[gold]);
                 EXPECT_FALSE(frontend::TrophyBook::isQueued(TrophyId::Gold));
                 return true;
             }},
            {"the map stays: no second visit",
             [&](Platform&) {
                 if (isWindowOpen(WindowId::A25_TREASURES)) ++hallVisits;
                 return framesInStep() > 150;
             }},
        },
        4000);
    expectEndReachedCleanly();
    EXPECT_EQ(hallVisits, 1);
    const std::string profile = readUserFile("profile_0.lua");
    const size_t line = profile.find("is_trophy = {");
    ASSERT_NE(line, std::string::npos) << profile;
    // The gold trophy is the list's last value.
    const std::string list = profile.substr(line, profile.find('}', line) - line);
    EXPECT_EQ(list.substr(list.rfind(',') + 1), "true ") << list;
}

// A chain in a level that reaches the trophy's threshold (put low) leads to
// the treasures hall, where its award is played, and back into the same
// level, which goes on where it was; the trophy is the player's, in the
// profile written at the end too.
TEST_F(LevelEndRun, ALongChainLeadsToTheHallsAwardAndBackIntoTheSameLevel) {
    const int chainKey =
        static_cast<int>(std::find(std::begin(frontend::TrophyBook::kThresholdKeys),
                                   std::end(frontend::TrophyBook::kThresholdKeys),
                                   std::string("trophy_long_chain")) -
                         std::begin(frontend::TrophyBook::kThresholdKeys));
    ASSERT_LT(chainKey, frontend::TrophyBook::kThresholdCount);
    const int id = static_cast<int>(TrophyId::LongChain);
    std::string levelName;
    int score = -1;
    game_run_testing::ChainDrag drag;
    playLevel(
        prepare(),
        {
            {"a chain of three in the level",
             [&](Platform& p) {
                 if (!level::levelContext().levelRunning) return false;
                 if (levelName.empty()) {
                     levelName = level::levelContext().levelName;
                     frontend::TrophyBook::book().thresholds[chainKey] = 2;
                 }
                 if (!drag.running() && game_run_testing::fieldAtRest()) {
                     std::vector<field::CellPos> path = game_run_testing::findChain(3);
                     if (!path.empty()) drag.start(path);
                 }
                 return drag.step(p);
             }},
            {"the level sends the player to the hall",
             [&](Platform&) {
                 if (!settled(WindowId::A25_TREASURES)) return false;
                 EXPECT_FALSE(isWindowOpen(WindowId::LEVEL_SCREEN));
                 EXPECT_FALSE(playerProfile().is_trophy[id]);
                 score = playerProfile().score;
                 return true;
             }},
            {"the award's card, then Escape leads back", [&](Platform& p) { return leaveHall(p); }},
            {"the same level again, the trophy the player's",
             [&](Platform&) {
                 if (!settled(WindowId::LEVEL_SCREEN)) return false;
                 EXPECT_EQ(level::levelContext().levelName, levelName);
                 EXPECT_TRUE(level::levelContext().levelRunning);
                 EXPECT_EQ(playerProfile().score, score);
                 EXPECT_TRUE(playerProfile().is_trophy[id]);
                 EXPECT_FALSE(isWindowOpen(WindowId::A25_TREASURES));
                 return true;
             }},
        },
        4000);
    expectEndReachedCleanly();
    const std::string profile = readUserFile("profile_0.lua");
    const size_t line = profile.find("is_trophy = {");
    ASSERT_NE(line, std::string::npos) << profile;
    // The long-chain trophy is the list's fourth value.
    std::string rest = profile.substr(line + std::string("is_trophy = {").size());
    for (int i = 0; i < id; ++i) rest = rest.substr(rest.find(',') + 1);
    EXPECT_EQ(rest.substr(0, rest.find(',')), "true") << profile.substr(line, 200);
}

// Content whose campaign ends with chapter 0 (the shipped one without the
// first level of chapter 1): once chapter 0's medallion level is won and the
// hero wall has opened the first hero's slot, the campaign asks for the next
// chapter's first level, which is not there. The game stops as on any broken
// content: its log and what the player reads name the level and every table
// that lacks it, and the won level is kept in the profile on disk.
TEST_F(LevelEndRun, AChaptersLastLevelStopsTheGameWhenTheNextHasNoLevel) {
    prepare();
    const std::string data = contentWith(
        "for _, t in pairs(_G) do\n"
        "  if type(t) == 'table' and rawget(t, 'level_1_basic_01') ~= nil then\n"
        "    t.level_1_basic_01 = nil\n"
        "  end\n"
        "end");
    std::filesystem::remove(std::filesystem::path(data) / "levels" / "level_1_basic_01.lua");
    // The copy holds the Lua files only: the drawn art is linked in.
    namespace fs = std::filesystem;
    const fs::path art = fs::path(TAVOLIA_SOURCE_DATA_DIR) / "gen";
    for (const auto& e : fs::recursive_directory_iterator(art)) {
        const fs::path to = fs::path(data) / "gen" / fs::relative(e.path(), art);
        if (!e.is_regular_file() || fs::exists(to)) continue;
        fs::create_directories(to.parent_path());
        fs::create_symlink(e.path(), to);
    }
    writeUserFile("profile_0.lua", "is_play = 1;\nchapter_med = { 1,0,0,0,0 };\n");
    // The level's end and the way back are long: a larger step.
    frameDelta = 0.05f;
    ::testing::internal::CaptureStderr();
    playLevel(data,
              {
                  {"the chapter's last level plays: its tasks are done",
                   [&](Platform&) {
                       if (!level::levelContext().levelRunning) return false;
                       EXPECT_EQ(level::levelContext().levelName, "level_0_med_01");
                       level::G_INTERFACE::state().winRequested = true;
                       return true;
                   }},
                  {"the summary's ok button leads on to the hero wall",
                   [&](Platform& p) { return summaryClick.step(p); }},
                  {"the wall opens the hero's slot; Escape leads on to the map",
                   [&](Platform& p) {
                       if (escaping) {
                           p.injectKey(kEscapeKey, false);
                           return true;
                       }
                       if (!settled(WindowId::A21_WALL) || !wall::wallInputEnabled()) return false;
                       EXPECT_EQ(wall::W_TUBE_HERO::state().selected, 0);
                       EXPECT_FALSE(wall::W_GAME_CLOSED::state().opening);
                       EXPECT_EQ(playerProfile().heroinfo_state[0], wall::WallSlotHiddenObjects);
                       p.injectKey(kEscapeKey, true);
                       escaping = true;
                       return false;
                   }},
                  {"the map's Play asks for the next level; there is none (a trophy the "
                   "profits brought leads to the hall and back to the map first)",
                   [&](Platform& p) { return !goOnThroughTheCity(p) && gameFailed(); }},
              },
              4000);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The game stopped in the frame the level was asked for: the script's
    // last step never saw it.
    EXPECT_FALSE(reached);
    EXPECT_NE(stoppedAt().find("the map's Play"), std::string::npos) << stoppedAt();
    EXPECT_TRUE(gameFailed());
    EXPECT_FALSE(isWindowOpen(WindowId::LEVEL_SCREEN));
    EXPECT_FALSE(isWindowOpen(WindowId::A35_LEVEL_START));
    const std::string lacks =
        "level [level_1_basic_01] has no entry in [levels_mode], [levels_back], [levels_music], "
        "[levels_startxy], [levels_chips], [levels_ver], [levels_timer], [levels_fieldappear], "
        "[levels_hero] and [levels_med]";
    EXPECT_NE(err.find("Tavolia 2: The game had to stop"), std::string::npos) << err;
    EXPECT_NE(err.find("\n\nL" + lacks.substr(1)), std::string::npos) << err;  // a sentence
    const std::string profile = readUserFile("profile_0.lua");
    EXPECT_NE(profile.find("chapter = 1;"), std::string::npos) << profile;
    EXPECT_NE(profile.find("chapter_med = { 0,0,0,0,0 };"), std::string::npos) << profile;
    const std::string log = readUserFile("game.log");
    const size_t line = log.find("Critical  | " + lacks);
    EXPECT_NE(line, std::string::npos) << log;
    EXPECT_EQ(log.find("Critical", line + 1), std::string::npos) << log;  // the only one
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

TEST_F(LevelEndRun, AFailedLevelShowsItsSequenceWithNothingMissing) {
    playLevel(prepare(),
              {
                  {"the level plays: its time runs out",
                   [&](Platform&) {
                       if (!level::levelContext().levelRunning) return false;
                       level::G_INTERFACE::state().failureRequested = true;
                       return true;
                   }},
                  {"the failed card",
                   [&](Platform&) { return isWindowOpen(WindowId::A36_LEVEL_FAILED); }},
              },
              3000);
    expectEndReachedCleanly();
}

}  // namespace
}  // namespace shell
