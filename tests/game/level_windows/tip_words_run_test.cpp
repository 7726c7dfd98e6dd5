// The mentor's words on the city map against what stands when the game
// brings them. The running game, headless, goes the road on which it offers
// each tip: the first map after the first level with a building bought, the
// map after the third level with the festival its people bring, the map
// after the second level of the second chapter (in a grown city and in one
// with nobody at home yet). In the frame the tip comes up, every claim its
// words make is checked against the game, and a map tip is never drawn over
// a window that stands over the map. A row may go on to the tip the game
// brings next on the same road, once the run has done what the first asks:
// the word on the medallion after the letter under the bubble is read, the
// word on the museum after the word on the townsmen. A row holds the tip's
// words as the content has them: new words come with a look at what they
// claim. The tips of a level are weighed so by level_tip_words_run_test.cpp.
#include <gtest/gtest.h>

#include <boost/algorithm/string/join.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "city/building_catalogue.h"
#include "city/city_scene.h"
#include "city/map_messages.h"
#include "city/museum.h"
#include "city/people.h"
#include "city/person_mouse.h"
#include "city_windows/a3_map.h"
#include "game/app/level_run_fixture.h"
#include "game/app/summary_click.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/content_folder.h"
#include "shell/dialog.h"
#include "shell/intersect_areas.h"
#include "shell/player_profile.h"
#include "shell/window_texts.h"
#include "tip_words_fixture.h"
#include "z_draw_bounds.h"

namespace shell {
namespace {

using game_run_testing::StepScript;
using tip_words::Claim;
using tip_words::withTipsToCome;
using tip_words::wordsOf;
using zest::platform::Platform;
namespace lw = level_windows;
namespace map = city_windows::A3_MAP;

// The shop's word on the mill's sign, which the word on the bubble follows.
constexpr int kTipBuildMill = 72;

// The second chapter after its first level, in a city grown as a player
// grows it: the first chapter's buildings at work, its people and houses,
// the first hero's slot open on the wall.
const char* const kGrownSecondChapter =
    "chapter = 1;\nlevel_common = 1;\nlevel_basic = 1;\nmen = 45;\ngold = 200;\n"
    "town_status = 1;\nheroinfo_state = { 1,0,0,0,0,0,0,0 };\n"
    "is_map_build = { true,false,true,false,false,false,true };\n"
    "is_map_build_work = { true,false,true,false,false,false,true };\n";

// The way the game comes to offer the tip, from the campaign the profile
// stands at.
enum class Road {
    LevelStart,             // its level starts
    AfterWonLevel,          // its level is won; the city's windows are answered
    PurchaseAfterWonLevel,  // and then, once the shop's word is read, a building is bought
    ContinueAtTheStart,     // the game starts, and the menu's Play and Continue lead to the map
};

// A tip the road brings, in its turn.
struct TipStop {
    int tip;
    std::vector<std::string> words;  // the lines, as the content has them
    std::vector<Claim> claims;       // weighed in the frame the tip stands whole
};

struct TipCase {
    const char* name;
    std::string profile;
    Road road;
    // The row's tip, then those the road brings after it, once the run has
    // done what the one before asks.
    std::vector<TipStop> stops;
};

// The case's name in test output.
void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }

bool mapUncovered() {
    return isWindowOpen(WindowId::A3_MAP) && !isCovered(WindowId::A3_MAP) && !isModalDialogOpen();
}

const Claim kNoWindowOverTheMap{"no window stands over the map", mapUncovered};

bool overlap(const zest::DrawnBounds& a, const zest::DrawnBounds& b) {
    return a.any && b.any && a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// "Click the bubble over the building": one stands over a house or a
// building of the map, in view and clear of the tip's own window, for the
// click.
const Claim kBubbleOverABuilding{
    "a message bubble stands over a building, in view beside the tip", [] {
        if (!mapUncovered() || map::panelMode() != map::PanelMode::Map) return false;
        const zest::DrawnBounds tip = zest::measureTree(lw::A8_TIPS::dialog().window);
        for (int i = 0; i < kMessageSlots; ++i) {
            const city::MapMessage& m = city::M_MSG::slot(i);
            if (m.active && !m.waiting && !overlap(zest::measureTree(m.main), tip)) return true;
        }
        return false;
    }};

// The tip's window and the map's panels, each as drawn now.
std::vector<zest::DrawnBounds> tipAndPanels() {
    const map::MapNodes& n = map::state().nodes;
    return {zest::measureTree(lw::A8_TIPS::dialog().window), zest::measureTree(n.up.node),
            zest::measureTree(n.info), zest::measureTree(n.view), zest::measureTree(n.menu)};
}

// Drawn whole on the screen, under neither the tip's window nor a panel of
// the map.
bool inViewBesideTheTip(const zest::DrawnBounds& b) {
    if (!b.any || b.x0 < 0 || b.y0 < 0 || b.x1 > 1024 || b.y1 > 768) return false;
    for (const zest::DrawnBounds& other : tipAndPanels())
        if (overlap(b, other)) return false;
    return true;
}

// "Click a townsman": one that takes a click stands drawn on the map, in
// view and clear of the tip's window, for the click.
const Claim kTownsmanInView{
    "a townsman stands in view beside the tip, for the click", [] {
        if (!mapUncovered() || map::panelMode() != map::PanelMode::Map) return false;
        for (int i = 0; i < city::M_MAP::peopleCount(); ++i) {
            zest::PointF at;
            const city::ManRecord& m = city::M_MAN::man(i);
            if (city::M_MAN::standsForAClick(i, at) &&
                inViewBesideTheTip(zest::measureTree(m.nodes[m.activeNode])))
                return true;
        }
        return false;
    }};

// The word after the letter's bubble comes once the letter has been read:
// no bubble is left on the map for it to stand over, and the word on the
// bubble has gone by the click it asked for.
const Claim kLetterRead{"the letter is read: no bubble is left on the map", [] {
                            for (int i = 0; i < kMessageSlots; ++i)
                                if (city::M_MSG::slot(i).active) return false;
                            return !playerProfile().is_tip[74];
                        }};

// "The museum keeps your trophies. Click it": it stands in view, clear of
// the tip's window, the tip's arrow points at it, and a click on it on the
// map leads to the hall.
const Claim kMuseumPointedAt{
    "the museum stands in view beside the tip, its arrow on it", [] {
        if (!mapUncovered() || !city::M_MUSEUM::museum().active) return false;
        if (!inViewBesideTheTip(zest::measureTree(city::M_MUSEUM::museum().mainNode))) return false;
        const zest::NodePtr arrow = lw::A8_TIPS::arrow(0);
        if (lw::A8_TIPS::arrowCount() != 1 || !arrow) return false;
        const zest::NodeData& tip = arrow->getWorld();
        return pointInArea("map", "museum", static_cast<int>(tip.x), static_cast<int>(tip.y),
                           kNoAreaPosition, kNoAreaPosition);
    }};

// "Once it is a village, the shop offers a town wall": the status of that
// name opens it, and it is on sale (or stands) exactly when the town has it.
const Claim kTownWallFromVillage{
    "the shop offers the town wall once the town is a village", [] {
        const PlayerProfile& p = playerProfile();
        const int wall = city::buildingIndexFromName("wall_1");
        const bool village = p.town_status >= 1;
        return displayText("a45_newstatus", "status_name_2") == "Village" &&
               (p.is_build_open[wall] || p.is_map_build[wall]) == village;
    }};

std::vector<TipCase> tipCases() {
    return {
        // The first map: the first level's letter on the board, the shop
        // opened with its mentor's word on the mill's sign, the mill bought
        // (its build message posted with a pause), the shop up until the
        // panels come back. The word on the bubble has no button: the run
        // clicks the bubble, the letter is read, and then the word on the
        // medallion comes.
        {"TheBubbleOverTheBuildingThenTheMedallion",
         withTipsToCome("gold = 300;\n", {kTipBuildMill, 74, 75}),
         Road::PurchaseAfterWonLevel,
         {{74,
           {"Someone has word for you!", "Click the bubble over the", "building to read it."},
           {kBubbleOverABuilding, kNoWindowOverTheMap}},
          {75,
           {"Each chapter ends in a", "medallion level. Win it to", "open a hero on the wall."},
           {kLetterRead, kNoWindowOverTheMap}}}},
        // The third level won (the fourth basic field, so that no slot
        // machine stands in the run's way) by a crowd that can build the
        // castle's first part: the people's count, then the festival over
        // the map, the castle and the view it leads back to.
        {"DefenceAfterTheThirdLevel",
         withTipsToCome("level_common = 2;\nlevel_basic = 3;\nmen = 32;\ncastle_upgrade = 0;\n",
                        {78}),
         Road::AfterWonLevel,
         {{78,
           {"Keep your city safe: once", "it is a village, the shop", "offers a town wall."},
           {kNoWindowOverTheMap, kTownWallFromVillage}}}},
        // The second level of the second chapter won in a city grown as a
        // player grows it (the first chapter's buildings, its people and
        // houses, the trophy of its first people won), and, straight from
        // the game's start, one with nobody at home yet, whose only townsman
        // out of doors has just walked in from beyond the map's edge: he
        // stands in view beside the word. The word on the museum comes right
        // after it, as its words say, and leaves the townsmen in view.
        {"TownsmanInAGrownCityThenTheMuseum",
         withTipsToCome(kGrownSecondChapter + game_run_testing::firstPeopleTrophyOwned(), {86, 87}),
         Road::AfterWonLevel,
         {{86,
           {"Once I am done, click a", "townsman to hear what he", "thinks of your city."},
           {kTownsmanInView, kNoWindowOverTheMap}},
          {87,
           {"The museum keeps your", "trophies. Click it to", "visit the hall."},
           {kMuseumPointedAt, kTownsmanInView, kNoWindowOverTheMap}}}},
        {"TownsmanInAnEmptyCity",
         withTipsToCome("chapter = 1;\nlevel_common = 2;\nlevel_basic = 2;\n", {86}),
         Road::ContinueAtTheStart,
         {{86,
           {"Once I am done, click a", "townsman to hear what he", "thinks of your city."},
           {kTownsmanInView, kNoWindowOverTheMap}}}},
    };
}

class TipWordsRun : public game_run_testing::LevelRunTest,
                    public ::testing::WithParamInterface<TipCase> {
protected:
    void playToTheTip(const TipCase& c, const bool& came);
};

// The run closes every tip once it is live, as a player does (a tip that
// only its bubble's click closes gets that click); in the frame each of the
// row's tips has come up whole, before anything answers it, its words are
// read and their claims weighed.
TEST_P(TipWordsRun, WhatTheWordsClaimStandsWhenTheTipComesUp) {
    const TipCase& c = GetParam();
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    writeUserFile("profile_0.lua", c.profile);
    std::size_t stop = 0;  // the stop the run waits for
    bool came = false;
    std::vector<std::vector<std::string>> words;
    std::vector<std::string> untrue;
    std::string overAWindow;
    watch = [&] {
        // A tip on its way out may still stand over the window its click
        // opened (a bubble's letter).
        if (overAWindow.empty() && lw::isTipWindowOpen() && !lw::A8_TIPS::dialog().closing &&
            isWindowOpen(WindowId::A3_MAP) && !mapUncovered())
            overAWindow = lw::TipManager::tipName(lw::A8_TIPS::shownTip());
        if (came) return;
        const TipStop& s = c.stops[stop];
        if (!lw::isTipShowing(s.tip) || !takesInput(lw::A8_TIPS::dialog())) return;
        words.push_back(wordsOf(s.tip));
        for (const Claim& claim : s.claims)
            if (!claim.holds())
                untrue.push_back(lw::TipManager::tipName(s.tip) + ": " + claim.what);
        came = ++stop == c.stops.size();
    };
    if (c.road == Road::ContinueAtTheStart) {
        game_run_testing::FrontRoad front;
        run(
            zest::platform::currentDir(),
            [&](Platform& p) {
                if (!isWindowOpen(WindowId::A3_MAP)) {
                    front.step(p);
                    return;
                }
                watch();
                if (came) zest::requestQuit();
            },
            3000);
        EXPECT_TRUE(came) << "the tip never came";
        expectNothingMissing();
    } else {
        playToTheTip(c, came);
    }
    std::vector<std::vector<std::string>> expected;
    for (const TipStop& s : c.stops) expected.push_back(s.words);
    EXPECT_EQ(words, expected);
    EXPECT_TRUE(untrue.empty()) << "untrue when it came: " << boost::algorithm::join(untrue, "; ");
    EXPECT_EQ(overAWindow, "") << "a tip drawn over a window over the map";
}

// The road through a level (won or started) to the tip, which the watch
// waits for.
void TipWordsRun::playToTheTip(const TipCase& c, const bool& came) {
    game_run_testing::SummaryOkClick summaryClick;
    StepScript script;
    if (c.road != Road::LevelStart) {
        script
            .then("the level plays: its tasks are done",
                  [](Platform&) {
                      if (!level::levelContext().levelRunning) return false;
                      level::G_INTERFACE::state().winRequested = true;
                      return true;
                  })
            .then("the summary's ok button", [&](Platform& p) { return summaryClick.step(p); });
    }
    game_run_testing::ButtonClick buildClick, signClick;
    game_run_testing::MapSteady steady;
    if (c.road == Road::PurchaseAfterWonLevel) {
        script
            .then("the map's Build",
                  [&](Platform& p) {
                      return buildClick.step(p, buildClick.idle() && steady()
                                                    ? map::state().nodes.buildButton
                                                    : zest::Gui::ButtonPtr());
                  })
            .then("the shop's word on the mill's sign, read and closed",
                  [](Platform&) {
                      return !playerProfile().is_tip[kTipBuildMill] && !lw::isTipWindowOpen();
                  })
            .then("the first sign the purchase can pay", [&](Platform& p) {
                return signClick.step(p, signClick.idle()
                                             ? game_run_testing::MapBuyClick::signButton()
                                             : zest::Gui::ButtonPtr());
            });
    }
    script.then("the tip has come", [&](Platform&) { return came; });
    playLevel(zest::platform::currentDir(), std::move(script), 6000);
    expectEndReachedCleanly();
}

INSTANTIATE_TEST_SUITE_P(DemoTips, TipWordsRun, ::testing::ValuesIn(tipCases()),
                         [](const ::testing::TestParamInfo<TipCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace shell
