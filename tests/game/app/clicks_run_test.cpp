// The whole game, headless: every screen and dialog with buttons answers a
// player's quick click from the first frame in which it takes input. Each run
// goes from the loading to the main menu, opens the window the way its opener
// does (over the main menu, the city map, the hall or the castle), waits for
// the moment its own rules let it take input (a dialog's appear effect has
// run out, the hall's award is over, a screen's curtain has opened, a panel
// has slid in) and clicks one of its buttons right then, twice: the pointer
// arriving with the button going down in one frame and up in the next (all
// that a player's click inside one frame comes to once the platform has
// split it), then, after leaving the button for a frame, the pointer
// arriving in one frame and the button going down and up in the two after.
// The button's click is counted in place of its answer, so the window stays.
// A row whose screen keeps its buttons in view while it waits out a pause of
// its own (an award going on after its card, the counts after a purchase or
// a level, a tip or a trophy due, a medallion's dissolve) clicks during that
// pause instead: the click ends the pause and is answered, or brings on at
// once what the pause led up to. A row of the city clicks a place of the
// city scene, which answers with what it opens.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "city_windows/a26_castle.h"
#include "city_windows/a27_castle_upgrade.h"
#include "city_windows/a31_view.h"
#include "city_windows/a34_people.h"
#include "city_windows/a38_festival.h"
#include "city_windows/a39_new_man.h"
#include "city_windows/a3_map.h"
#include "city_windows/a40_message.h"
#include "city_windows/a43_map_help.h"
#include "city_windows/a45_new_status.h"
#include "frontend/a12_credits.h"
#include "frontend/a24_statistics.h"
#include "frontend/a25_treasures.h"
#include "frontend/a2_main_menu.h"
#include "frontend/a37_trophy.h"
#include "frontend/a5_options.h"
#include "frontend/trophy_book.h"
#include "game/app/game_run_fixture.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "shell/content_folder.h"
#include "shell/dialog.h"
#include "shell/intersect_areas.h"
#include "shell/node_fx.h"
#include "shell/transitions.h"
#include "shell/trophy_ids.h"
#include "shell/window_table.h"
#include "wall/a21_wall.h"
#include "wall/game_closed.h"
#include "wall/game_puzzle.h"
#include "wall/tube_hero.h"
#include "wall/wall_tube.h"
#include "z_gui_button.h"
#include "z_input.h"

namespace shell {
namespace {

using game_run_testing::GameRunTest;
using zest::platform::Platform;
using ButtonPtr = zest::Gui::ButtonPtr;
namespace cw = city_windows;
namespace fe = frontend;

constexpr int kEscape = 27;
// The whole-game runs' frame.
constexpr int kFrameMs = 20;

// A game in progress after the first level, tips switched off so that none
// comes between the run and its window.
const char* const kCampaign =
    "is_play = 1;\nlevel_common = 1;\nlevel_basic = 1;\nmen = 22;\nis_show_tips = false;\n";
// The same with people enough for the castle's first part.
const char* const kCrowdedCampaign =
    "is_play = 1;\nlevel_common = 3;\nlevel_basic = 3;\nmen = 40;\ncastle_upgrade = 0;\n"
    "is_show_tips = false;\n";

// People enough for the castle's first part but not for the next town
// status, the trophy of the first 30 people owned: the map answers, and no
// award takes the player to the hall on the way to the castle and back.
const char* festivalCampaign() {
    static const std::string profile =
        "is_play = 1;\nlevel_common = 3;\nlevel_basic = 3;\nmen = 32;\n"
        "castle_upgrade = 0;\nis_show_tips = false;\n" +
        game_run_testing::firstPeopleTrophyOwned();
    return profile.c_str();
}
// A game in progress whose third hero slot opens for its puzzle, tips on.
constexpr int kPuzzleSlot = 2;
const char* const kWallCampaign =
    "is_play = 1;\nlevel_common = 1;\nlevel_basic = 1;\nmen = 22;\n"
    "heroinfo_state = { 0,0,1,0,0,0,0,0 };\nis_show_tips = true;\n";
// The same with tips switched off: no tip follows the opening.
const char* const kQuietWallCampaign =
    "is_play = 1;\nlevel_common = 1;\nlevel_basic = 1;\nmen = 22;\n"
    "heroinfo_state = { 0,0,1,0,0,0,0,0 };\nis_show_tips = false;\n";
// Gold enough for the trophy of a full purse.
constexpr int kGoldTrophyGold = 5000;
// The mentor's first words on the first city map.
constexpr int kFirstMapTip = 67;

// A dialog's appear effect has run out in the frame drawn last: from this
// frame on it takes input, unless something stands over it.
bool dialogLive(const Dialog& d) {
    if (!isWindowOpen(d.id) || isTransitionBusy() || isCovered(d.id) || d.closing) return false;
    if (!d.appearing) return true;
    if (d.appear == DialogAppear::TwoStep && !d.secondAppear) return false;
    const zest::FxPtr fx = d.window ? d.window->getFx() : zest::FxPtr();
    return fx && fx->isFinished();
}

// The button of that name in the window's tree, or none.
ButtonPtr findButton(const zest::NodePtr& root, const std::string& name) {
    if (!root) return nullptr;
    if (auto b = std::dynamic_pointer_cast<zest::Gui::Button>(root))
        if (b->getName() == name) return b;
    for (const zest::NodePtr& child : root->getChildren())
        if (ButtonPtr b = findButton(child, name)) return b;
    return nullptr;
}

bool hallLive() {
    return isWindowOpen(WindowId::A25_TREASURES) && !isTransitionBusy() &&
           !fe::A25_TREASURES::hallCovered() && !fe::A25_TREASURES::hall().awardRunning &&
           !fe::TrophyBook::hasQueuedFor(TrophyContext::TreasuresHall);
}

bool shopLive() {
    const cw::A3_MAP::MapState& s = cw::A3_MAP::state();
    return isWindowOpen(WindowId::A3_MAP) && !isTransitionRunning() &&
           !isCovered(WindowId::A3_MAP) && s.panelMode == cw::A3_MAP::PanelMode::Shop &&
           !s.panelSwitchPending && !s.buildTimer.running && isNodeFxFinished(s.nodes.shop.node);
}

bool castleLive() {
    return isWindowOpen(WindowId::A26_CASTLE) && !isTransitionBusy() && !cw::A26_CASTLE::busy() &&
           !cw::A26_CASTLE::state().building;
}

bool wallLive() {
    return isWindowOpen(WindowId::A21_WALL) && !isTransitionRunning() && wall::wallInputEnabled() &&
           wall::tubeTakesInput(wall::W_TUBE_HERO::state().slide);
}

bool viewLive() {
    const cw::A31_VIEW::ViewState& v = cw::A31_VIEW::state();
    return isWindowOpen(WindowId::A31_VIEW) && !v.viewCovered && !v.vanishing &&
           isNodeFxFinished(v.panel);
}

// The first trophy the player does not own, brought to the hall as the
// trophy book brings it: the hall opens on its award.
void hallWithAnAward() {
    fe::TrophyBook::book().current = static_cast<int>(TrophyId::Gold);
    requestTransition(TransitionKind::MainMenuToTreasures);
}

// One thing done on the way to the window, then the frames waited until the
// next may follow.
struct Stage {
    std::function<void(Platform&)> act;
    std::function<bool()> ready;
};

Stage escapeDown() {
    return {[](Platform& p) { p.injectKey(kEscape, true); }, [] { return true; }};
}
Stage escapeUp(std::function<bool()> ready) {
    return {[](Platform& p) { p.injectKey(kEscape, false); }, std::move(ready)};
}
Stage call(std::function<void()> act, std::function<bool()> ready) {
    return {[act](Platform&) { act(); }, std::move(ready)};
}

struct ClickCase {
    const char* name;
    const char* profile;
    std::vector<Stage> stages;  // from the main menu, once it takes input
    std::function<ButtonPtr()> button;
    // Set for a wait that leads up to something else (a tip due): the click
    // brings that on at once instead of reaching the button, and this holds
    // right after it.
    std::function<bool()> broughtOn = nullptr;
    // Where the click goes, when not on the button's middle as drawn (the
    // place a sliding panel brings it to, a place of the city).
    std::function<zest::PointF()> at = nullptr;
    // For a row without a button (a place of the city): holds once the
    // click was answered.
    std::function<bool()> answered = nullptr;
};

// The case's name in test output, not its bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

Stage toTheMap() {
    return call([] { requestTransition(TransitionKind::ContinueToMap); },
                [] { return game_run_testing::mapPanelsAnswer(); });
}

// The view's small panel, which hid once the pointer stayed away from it,
// slides back in after a move of the pointer and has been on its way for
// `ms`: a player's click meets it sliding.
std::vector<Stage> viewPanelSlidingBackIn(int ms) {
    const auto hidden = [] {
        const cw::A31_VIEW::ViewState& v = cw::A31_VIEW::state();
        return !v.panelShown && isNodeFxFinished(v.panel);
    };
    const auto framesWaited = std::make_shared<int>(0);
    return {call(fe::A2_MAIN_MENU::onView, viewLive),
            {[](Platform& p) { p.injectMouse(900, 100); }, hidden},
            {[framesWaited](Platform& p) {
                 p.injectMouse(904, 104);
                 *framesWaited = 0;
             },
             [framesWaited, ms] { return ++*framesWaited * kFrameMs >= ms; }}};
}

// The medallion of the puzzle's slot opens on the wall (as after the level
// that won it) and has come to its dissolve: the closed picture fades over
// the puzzle, whose Play is drawn from this frame on.
std::vector<Stage> wallDuringTheDissolve() {
    return {call(fe::A2_MAIN_MENU::onHeroes, wallLive),
            call([] { wall::W_GAME_CLOSED::openHero(kPuzzleSlot); },
                 [] { return wall::W_GAME_CLOSED::state().stage == wall::OpeningDissolve; })};
}

// Where the city's museum stands on the map, clear of the map's panels.
zest::PointF museumOnTheMap() {
    const AreaBounds b = areaBounds("map", "museum", kNoAreaPosition, kNoAreaPosition);
    return {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
}

// The trophy's award has left the book for the hall.
std::function<bool()> broughtToTheHall(TrophyId id) {
    return [id] { return !fe::TrophyBook::isQueued(id) && isTransitionRunning(); };
}

// The first building bought from the shop, as its sign's click buys it: the
// panels come back and the balances count.
std::vector<Stage> afterAPurchase() {
    namespace map = cw::A3_MAP;
    return {toTheMap(), call(map::onBuild, shopLive),
            call([] { map::onShopSlot(map::state().shopSlots[0].button.get()); },
                 [] {
                     const map::MapState& s = map::state();
                     return s.buildInputTimer.running && isNodeFxFinished(s.nodes.info);
                 })};
}

std::vector<ClickCase> clickCases() {
    using D = const Dialog&;
    const auto live = [](D (*dialog)()) { return [dialog] { return dialogLive(dialog()); }; };
    const auto item = [](D (*dialog)(), const char* name) {
        return [dialog, name] { return findButton(dialog().window, name); };
    };
    return {
        {"MainMenu", kCampaign, {}, [] { return fe::A2_MAIN_MENU::button("a2_options"); }},
        {"Options",
         kCampaign,
         {call(fe::A2_MAIN_MENU::onOptions, live(fe::A5_OPTIONS::dialog))},
         item(fe::A5_OPTIONS::dialog, "a5_ok")},
        {"Credits",
         kCampaign,
         {call(fe::A2_MAIN_MENU::onOptions, live(fe::A5_OPTIONS::dialog)),
          call([] { fe::A12_CREDITS::open(); }, live(fe::A12_CREDITS::dialog))},
         item(fe::A12_CREDITS::dialog, "a12_ok")},
        {"Hall",
         kCampaign,
         {call(fe::A2_MAIN_MENU::onTreasures, hallLive)},
         [] { return fe::A25_TREASURES::hall().ok; }},
        {"HallAfterAnAward",
         kCampaign,
         {call(hallWithAnAward, [] { return dialogLive(fe::A37_TROPHY::dialog()); }), escapeDown(),
          escapeUp(hallLive)},
         [] { return fe::A25_TREASURES::hall().ok; }},
        // The award goes on for 4.5 s after its card has closed.
        {"HallDuringAnAward",
         kCampaign,
         {call(hallWithAnAward, [] { return dialogLive(fe::A37_TROPHY::dialog()); }), escapeDown(),
          escapeUp([] {
              return !isWindowOpen(WindowId::A37_TROPHY) && fe::A25_TREASURES::hall().awardRunning;
          })},
         [] { return fe::A25_TREASURES::hall().ok; }},
        {"NewTrophy",
         kCampaign,
         {call(hallWithAnAward, [] { return dialogLive(fe::A37_TROPHY::dialog()); })},
         [] { return findButton(fe::A37_TROPHY::dialog().window, "a37_ok"); }},
        {"Statistics",
         kCampaign,
         {call(fe::A2_MAIN_MENU::onTreasures, hallLive),
          call(fe::A25_TREASURES::onStatistics, live(fe::A24_STATISTICS::dialog))},
         item(fe::A24_STATISTICS::dialog, "a24_ok")},
        {"HeroWall",
         kCampaign,
         {call(fe::A2_MAIN_MENU::onHeroes, wallLive)},
         [] { return wall::W_TUBE_HERO::state().backButton; }},
        {"View",
         kCampaign,
         {call(fe::A2_MAIN_MENU::onView, viewLive)},
         [] { return cw::A31_VIEW::state().back; }},
        // Back pressed where it stands once its panel is in, 120 ms after
        // the pointer's move brought the hidden panel sliding back.
        {"ViewWhereItsPanelSlidesTo", kCampaign, viewPanelSlidingBackIn(120),
         [] { return cw::A31_VIEW::state().back; }, nullptr,
         [] { return cw::A31_VIEW::state().panelShowPos; }},
        {"Tip",
         kCampaign,
         {call([] { level_windows::showTip(65); },
               [] { return dialogLive(level_windows::A8_TIPS::dialog()); })},
         [] { return level_windows::A8_TIPS::okButton(); }},
        {"Castle",
         kCampaign,
         {call([] { requestTransition(TransitionKind::MainMenuToCastle); },
               [] { return dialogLive(cw::A34_PEOPLE::dialog()); }),
          escapeDown(), escapeUp(castleLive)},
         [] { return getMenuItem<zest::Gui::Button>(cw::A26_CASTLE::state().menu, "a26_ok"); }},
        {"CastleChoice",
         kCrowdedCampaign,
         {call([] { requestTransition(TransitionKind::MainMenuToCastle); },
               [] { return dialogLive(cw::A27_CASTLE_UPGRADE::dialog()); })},
         [] { return cw::A27_CASTLE_UPGRADE::choice().ok; }},
        {"CityMap", kCampaign, {toTheMap()}, [] { return cw::A3_MAP::state().nodes.buildButton; }},
        {"Shop",
         kCampaign,
         {toTheMap(), call(cw::A3_MAP::onBuild, shopLive)},
         [] { return cw::A3_MAP::state().nodes.backButton; }},
        // The balances count up for about 2 s after a purchase, and the
        // people after a level.
        {"CityMapAfterAPurchase", kCampaign, afterAPurchase(),
         [] { return cw::A3_MAP::state().nodes.buildButton; }},
        {"PlayAfterAPurchase", kCampaign, afterAPurchase(),
         [] { return cw::A3_MAP::state().nodes.playButton; }},
        {"CityMapAfterALevel",
         kCampaign,
         {toTheMap(),
          call(cw::refreshCityEconomy, [] { return cw::A3_MAP::state().postLevelTimer.running; })},
         [] { return cw::A3_MAP::state().nodes.buildButton; }},
        // A tip waits out its pause before it shows: the puzzle's hero's
        // right after the medallion opening, one of the map's.
        {"PuzzleAfterTheMedallion",
         kWallCampaign,
         {call(fe::A2_MAIN_MENU::onHeroes, wallLive),
          call([] { wall::W_GAME_CLOSED::openHero(kPuzzleSlot); },
               [] { return !wall::W_GAME_CLOSED::state().opening; })},
         [] { return wall::W_GAME_PUZZLE::state().playButton; },
         level_windows::isTipWindowOpen},
        // The same with a tip of another screen ahead of the wall's in the
        // queue (a map tip queued as the map was left).
        {"PuzzleAfterTheMedallionBehindAMapTip",
         kWallCampaign,
         {call(fe::A2_MAIN_MENU::onHeroes, wallLive),
          call(
              [] {
                  level_windows::TipManager::offerTip(kFirstMapTip,
                                                      level_windows::TipContextCityMap);
              },
              [] {
                  return level_windows::TipManager::hasPendingTip(level_windows::TipContextCityMap);
              }),
          call([] { wall::W_GAME_CLOSED::openHero(kPuzzleSlot); },
               [] { return !wall::W_GAME_CLOSED::state().opening; })},
         [] { return wall::W_GAME_PUZZLE::state().playButton; },
         [] { return level_windows::isTipShowing(wall::heroTipOfSlot(kPuzzleSlot)); }},
        // A press on Play while the medallion's closed picture dissolves
        // over it: the dissolve ends and the hero's tip comes, or, with
        // tips off, Play answers.
        {"PuzzleDuringTheDissolve", kWallCampaign, wallDuringTheDissolve(),
         [] { return wall::W_GAME_PUZZLE::state().playButton; },
         [] { return level_windows::isTipShowing(wall::heroTipOfSlot(kPuzzleSlot)); }},
        {"PuzzleDuringTheDissolveTipsOff", kQuietWallCampaign, wallDuringTheDissolve(),
         [] { return wall::W_GAME_PUZZLE::state().playButton; }},
        {"CityMapUnderADueTip",
         kCampaign,
         {toTheMap(), call(
                          [] {
                              playerProfile().is_show_tips = true;
                              level_windows::TipManager::offerTip(kFirstMapTip,
                                                                  level_windows::TipContextCityMap);
                          },
                          [] {
                              return level_windows::TipManager::hasPendingTip(
                                  level_windows::TipContextCityMap);
                          })},
         [] { return cw::A3_MAP::state().nodes.buildButton; },
         level_windows::isTipWindowOpen},
        // A trophy's award waits its delay on the screen that earned it.
        {"CityMapUnderADueTrophy",
         kCampaign,
         {toTheMap(), call([] { playerProfile().gold = kGoldTrophyGold; },
                           [] { return fe::TrophyBook::hasQueuedFor(TrophyContext::CityMap); })},
         [] { return cw::A3_MAP::state().nodes.buildButton; },
         broughtToTheHall(TrophyId::Gold)},
        // The same behind an award of another screen that waits for good
        // (one of a level's play, the level left through its menu).
        {"CityMapUnderADueTrophyBehindAnotherScreens",
         kCampaign,
         {toTheMap(),
          call(
              [] {
                  fe::TrophyBook::book().thresholds[0] = 0;  // the longest chain's
                  fe::TrophyBook::check(TrophyId::LongChain, TrophyContext::LevelPlay);
              },
              [] { return fe::TrophyBook::hasQueuedFor(TrophyContext::LevelPlay); }),
          call([] { playerProfile().gold = kGoldTrophyGold; },
               [] { return fe::TrophyBook::hasQueuedFor(TrophyContext::CityMap); })},
         [] { return cw::A3_MAP::state().nodes.buildButton; },
         broughtToTheHall(TrophyId::Gold)},
        // The city answers a click on its museum while a tip of another
        // screen waits (the wall's, queued as the wall was left).
        {"CityBehindATipOfAnotherScreen",
         kCampaign,
         {toTheMap(), call(
                          [] {
                              playerProfile().is_show_tips = true;
                              level_windows::TipManager::offerTip(
                                  wall::heroTipOfSlot(kPuzzleSlot),
                                  level_windows::TipContextHeroWall);
                              playerProfile().is_show_tips = false;
                          },
                          [] {
                              return level_windows::TipManager::hasPendingTip(
                                  level_windows::TipContextHeroWall);
                          })},
         nullptr,
         nullptr,
         museumOnTheMap,
         [] {
             return isTransitionRunning() &&
                    sceneTransition().kind == TransitionKind::MapToTreasures;
         }},
        {"HeroWallUnderADueTrophy",
         kCampaign,
         {call(fe::A2_MAIN_MENU::onHeroes, wallLive),
          call([] { fe::TrophyBook::check(TrophyId::WallPlayerTip, TrophyContext::HeroWall); },
               [] { return fe::TrophyBook::hasQueuedFor(TrophyContext::HeroWall); })},
         [] { return wall::W_TUBE_HERO::state().backButton; },
         broughtToTheHall(TrophyId::WallPlayerTip)},
        {"Message",
         kCampaign,
         {toTheMap(), call([] { cw::A40_MESSAGE::open(false, 0, "neighbour", false); },
                           [] { return dialogLive(cw::A40_MESSAGE::dialog()); })},
         [] { return cw::A40_MESSAGE::window().button; }},
        {"NewStatus",
         kCampaign,
         {toTheMap(), call([] { cw::A45_NEW_STATUS::open(); },
                           [] { return dialogLive(cw::A45_NEW_STATUS::dialog()); })},
         [] { return cw::A45_NEW_STATUS::window().ok; }},
        {"Festival",
         kCampaign,
         {toTheMap(), call([] { cw::A38_FESTIVAL::open(); },
                           [] { return dialogLive(cw::A38_FESTIVAL::dialog()); })},
         [] { return cw::A38_FESTIVAL::okButton(); }},
        {"ViewAfterTheCastle",
         festivalCampaign(),
         {toTheMap(),
          call([] { cw::A38_FESTIVAL::open(); },
               [] { return dialogLive(cw::A38_FESTIVAL::dialog()); }),
          call(cw::A38_FESTIVAL::onOk, [] { return dialogLive(cw::A27_CASTLE_UPGRADE::dialog()); }),
          call(cw::A27_CASTLE_UPGRADE::onOk,
               [] { return castleLive() && cw::A26_CASTLE::state().upgradeBuilt; }),
          call(cw::A26_CASTLE::onOk, viewLive)},
         [] { return cw::A31_VIEW::state().back; }},
        {"MapHelp",
         kCampaign,
         {toTheMap(), call([] { cw::A43_MAP_HELP::open(); },
                           [] { return dialogLive(cw::A43_MAP_HELP::dialog()); })},
         [] { return cw::A43_MAP_HELP::help().ok; }},
    };
}

// Goes through `stages` one after the other, each acted on once and waited
// for: `step` answers true once the last is ready.
class StageRoad {
public:
    explicit StageRoad(const std::vector<Stage>& stages) : stages_(stages) {}
    bool step(Platform& p) {
        while (next_ < stages_.size()) {
            const Stage& s = stages_[next_];
            if (!acted_) {
                s.act(p);
                acted_ = true;
                return false;
            }
            if (!s.ready()) return false;
            ++next_;
            acted_ = false;
        }
        return true;
    }

private:
    const std::vector<Stage>& stages_;
    std::size_t next_ = 0;
    bool acted_ = false;
};

class ClickRun : public GameRunTest, public ::testing::WithParamInterface<ClickCase> {
protected:
    game_run_testing::MenuRoad menuRoad;
};

TEST_P(ClickRun, TheWindowAnswersAQuickClickFromItsFirstFrameOfInput) {
    const ClickCase& c = GetParam();
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    writeUserFile("profile_0.lua", c.profile);
    ButtonPtr button;
    int clicks = 0;
    StageRoad road(c.stages);
    const auto press = [&](Platform& p, bool down) { p.injectKey(zest::kLeftButton, down); };
    const auto onButton = [&](Platform& p) {
        if (c.at) {
            const zest::PointF at = c.at();
            p.injectMouse(at.x, at.y);
            return;
        }
        const zest::NodeData& at = button->getWorld();
        p.injectMouse(at.x, at.y);
    };
    game_run_testing::StepScript script{
        {"to the main menu", [&](Platform& p) { return menuRoad.step(p); }},
        {"to the window",
         [&](Platform& p) {
             if (!road.step(p)) return false;
             if (!c.button) return true;
             button = c.button();
             if (!button) return false;
             button->setClickCallback([&clicks](zest::Gui::Button*) { ++clicks; });
             return true;
         }},
        // In the frame it first takes input: arrive and press, then let go.
        {"arrive and press",
         [&](Platform& p) {
             onButton(p);
             press(p, true);
             return true;
         }},
        {"let go",
         [&](Platform& p) {
             press(p, false);
             return true;
         }},
    };
    if (c.answered) {
        script.then("answered", [&](Platform&) {
            EXPECT_TRUE(c.answered());
            return true;
        });
        EXPECT_TRUE(runScript(zest::platform::currentDir(), script, 1500));
        return;
    }
    if (c.broughtOn) {
        script.then("what the wait led up to has come", [&](Platform&) {
            EXPECT_TRUE(c.broughtOn());
            EXPECT_EQ(clicks, 0);
            return true;
        });
        EXPECT_TRUE(runScript(zest::platform::currentDir(), script, 1500));
        return;
    }
    script
        .then("leave",
              [&](Platform& p) {
                  EXPECT_EQ(clicks, 1) << "arriving and pressing in one frame";
                  p.injectMouse(1, 384);
                  return true;
              })
        .then("arrive",
              [&](Platform& p) {
                  onButton(p);
                  return true;
              })
        .then("press",
              [&](Platform& p) {
                  press(p, true);
                  return true;
              })
        .then("let go again",
              [&](Platform& p) {
                  press(p, false);
                  return true;
              })
        .then("counted", [&](Platform&) { return true; });
    EXPECT_TRUE(runScript(zest::platform::currentDir(), script, 1500));
    EXPECT_EQ(clicks, 2) << "arriving in one frame, pressing and letting go in the next two";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ClickRun, ::testing::ValuesIn(clickCases()),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace shell

namespace shell {
namespace {

// ---- the castle's Back during a build ---------------------------------------

// A road into the castle that ends with its upgrade choice live, the way back
// its Back then takes, and how the player answers right after the build.
struct CastleRoad {
    const char* name;
    const char* profile;
    std::vector<Stage> stages;
    TransitionKind wayBack;
    bool byEscape;  // Escape instead of a click on Back
};

void PrintTo(const CastleRoad& r, std::ostream* os) { *os << r.name; }

bool castleChoiceLive() { return dialogLive(cw::A27_CASTLE_UPGRADE::dialog()); }

std::vector<CastleRoad> castleRoads() {
    const auto castleBy = [](TransitionKind kind) {
        return call([kind] { requestTransition(kind); }, castleChoiceLive);
    };
    return {
        {"FromTheMainMenu",
         kCrowdedCampaign,
         {castleBy(TransitionKind::MainMenuToCastle)},
         TransitionKind::CastleToMainMenu,
         false},
        {"FromTheMainMenuLeftByEscape",
         kCrowdedCampaign,
         {castleBy(TransitionKind::MainMenuToCastle)},
         TransitionKind::CastleToMainMenu,
         true},
        {"FromTheCityMap",
         festivalCampaign(),
         {toTheMap(), castleBy(TransitionKind::MapToCastle)},
         TransitionKind::CastleToMapView,
         false},
        {"AfterTheFestival",
         festivalCampaign(),
         {toTheMap(),
          call([] { cw::A38_FESTIVAL::open(); },
               [] { return dialogLive(cw::A38_FESTIVAL::dialog()); }),
          call(cw::A38_FESTIVAL::onOk, castleChoiceLive)},
         TransitionKind::CastleToMapView,
         false},
    };
}

class CastleBuildRun : public GameRunTest, public ::testing::WithParamInterface<CastleRoad> {
protected:
    static ButtonPtr back() {
        return getMenuItem<zest::Gui::Button>(cw::A26_CASTLE::state().menu, "a26_ok");
    }
    static bool building() {
        return isWindowOpen(WindowId::A26_CASTLE) && cw::A26_CASTLE::state().building;
    }
    // The build ends within the next few frames: its closing pause has at
    // most that much time left. Drawing asked for in a frame begins with the
    // next one, so the frame that ends the build is drawn when asked from
    // here on.
    static bool buildEndsSoon() {
        const cw::CastleState& s = cw::A26_CASTLE::state();
        return building() && s.buildStage == cw::BuildEndAnimation && s.buildTimer.running &&
               s.buildTimer.duration - s.buildTimer.elapsed <= 4 * kFrameMs;
    }
    static std::uint32_t backColour() { return back()->getColor().toArgb(); }
    static bool wayBackAsked(TransitionKind kind) {
        return isTransitionRunning() && sceneTransition().kind == kind;
    }
    // Nothing has answered: no way back asked (the curtain that brought the
    // castle may still be lifting), Back unlit and dimmed.
    static void answersNothing(TransitionKind wayBack) {
        EXPECT_FALSE(wayBackAsked(wayBack));
        EXPECT_FALSE(back()->isCovered());
        EXPECT_FALSE(back()->coverEffectsPlaying());
        EXPECT_EQ(backColour(), cw::A26_CASTLE::state().okInactive.toArgb());
    }
    // The light of the middle of Back, standing at `at`.
    static double backLight(const std::vector<std::uint32_t>& frame, zest::PointF at) {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        return game_run_testing::meanLight(frame, x - 80, y - 15, x + 80, y + 15);
    }

    game_run_testing::MenuRoad menuRoad;
};

// While a castle part is built (its two pauses) the castle answers nothing,
// and its Back looks it: dimmed, unlit under the pointer, a click on it and
// Escape lost. The build's last frame draws Back live again, and the press
// of the very next frame is answered, whichever way the castle was reached.
TEST_P(CastleBuildRun, BackLooksInactiveExactlyWhileTheBuildIgnoresItThenAnswersAtOnce) {
    const CastleRoad& r = GetParam();
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", game_run_testing::kOnePlayer);
    writeUserFile("profile_0.lua", r.profile);
    StageRoad road(r.stages);
    std::vector<std::uint32_t> during, live;
    int width = 0, height = 0;
    zest::PointF backAt{0, 0};
    const int answerKey = r.byEscape ? kEscape : zest::kLeftButton;
    game_run_testing::StepScript script{
        {"to the main menu", [&](Platform& p) { return menuRoad.step(p); }},
        {"to the castle's choice", [&](Platform& p) { return road.step(p); }},
        {"Build",
         [](Platform&) {
             cw::A27_CASTLE_UPGRADE::onOk();
             return true;
         }},
        {"the build begins; the pointer goes onto Back",
         [&](Platform& p) {
             if (!building()) return false;
             EXPECT_NE(cw::A26_CASTLE::state().okInactive.toArgb(),
                       cw::A26_CASTLE::state().okLive.toArgb());
             const zest::NodeData& at = back()->getWorld();
             backAt = {at.x, at.y};
             p.injectMouse(at.x, at.y);
             return true;
         }},
        // Only the frames read are drawn: the software rasteriser would
        // take most of the run's time over the build's three seconds.
        {"a while under the pointer, drawn",
         [&](Platform& p) {
             answersNothing(r.wayBack);
             if (script.framesInStep() == 3) drawQuads = true;
             if (script.framesInStep() < 5) return false;
             EXPECT_TRUE(p.readFrame(during, width, height));
             drawQuads = false;
             p.injectKey(zest::kLeftButton, true);
             return true;
         }},
        {"a click on Back",
         [&](Platform& p) {
             answersNothing(r.wayBack);
             p.injectKey(zest::kLeftButton, false);
             return true;
         }},
        {"Escape down",
         [&](Platform& p) {
             answersNothing(r.wayBack);
             p.injectKey(kEscape, true);
             return true;
         }},
        {"Escape up",
         [&](Platform& p) {
             answersNothing(r.wayBack);
             p.injectKey(kEscape, false);
             return true;
         }},
        {"the build's last frame draws Back live; at once a press",
         [&](Platform& p) {
             if (building()) {
                 answersNothing(r.wayBack);
                 if (buildEndsSoon()) drawQuads = true;
                 return false;
             }
             EXPECT_FALSE(wayBackAsked(r.wayBack));
             EXPECT_EQ(backColour(), cw::A26_CASTLE::state().okLive.toArgb());
             EXPECT_TRUE(p.readFrame(live, width, height));
             drawQuads = false;
             p.injectKey(answerKey, true);
             return true;
         }},
        {"let go",
         [&](Platform& p) {
             p.injectKey(answerKey, false);
             return true;
         }},
        {"answered: the way back",
         [&](Platform&) {
             EXPECT_TRUE(wayBackAsked(r.wayBack));
             return true;
         }},
    };
    EXPECT_TRUE(runScript(zest::platform::currentDir(), script, 3000));
    ASSERT_EQ(width, 1024);
    ASSERT_EQ(during.size(), live.size());
    // Dimmed is plain to see: the live Back is far lighter.
    const double lightLive = backLight(live, backAt), lightDuring = backLight(during, backAt);
    EXPECT_GT(lightLive, lightDuring * 1.25)
        << lightLive << " live, " << lightDuring << " during the build";
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, CastleBuildRun, ::testing::ValuesIn(castleRoads()),
                         [](const ::testing::TestParamInfo<CastleRoad>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace shell
