// The demo content checked as a player sees it: the running game, headless,
// opens each of its screens in turn with the longest texts it can show (a
// player name of sixteen of the widest letter, four task rows of the longest
// tasks, the widest numbers) and, once the screen has settled, reads back
// the frame. No text may leave its plate or the screen, none may fade into
// what lies behind it, and no two panels of the level screen may cover
// each other. Every fault of every screen is listed at the end.
#include <gtest/gtest.h>
#include <lauxlib.h>

#include <algorithm>
#include <boost/format.hpp>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "city_windows/a33_map_result.h"
#include "city_windows/a38_festival.h"
#include "city_windows/a39_new_man.h"
#include "city_windows/a3_map.h"
#include "city_windows/a45_new_status.h"
#include "content_tour.h"
#include "field/field_model.h"
#include "frontend/a10_exit.h"
#include "frontend/a11_confirm.h"
#include "frontend/a13_loading.h"
#include "frontend/a15_continue.h"
#include "frontend/a16_player_name.h"
#include "frontend/a17_player_delete.h"
#include "frontend/a22_quit_confirm.h"
#include "frontend/a2_main_menu.h"
#include "frontend/a48_save_failed.h"
#include "frontend/a49_leave_unsaved.h"
#include "frontend/a6_high_scores.h"
#include "frontend/a9_player_list.h"
#include "game/app/game_run_fixture.h"
#include "game/shell/field_chains.h"
#include "level/heroes_panel.h"
#include "level/interface_controller.h"
#include "level/level_choice.h"
#include "level/level_context.h"
#include "level/medallion_panel.h"
#include "level/menu_panels.h"
#include "level/task_panel.h"
#include "level/timer_panel.h"
#include "level_windows/a35_level_start.h"
#include "level_windows/a36_level_failed.h"
#include "level_windows/a4_ingame.h"
#include "level_windows/a7_level_summary.h"
#include "level_windows/a7_slot_machine.h"
#include "level_windows/a8_tips.h"
#include "shell/content_folder.h"
#include "shell/dialog.h"
#include "shell/game_config.h"
#include "shell/node_fx.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "support/content_check.h"
#include "z_fnt.h"
#include "z_lua.h"
#include "z_random.h"
#include "z_readers.h"
#include "z_safe_file.h"
#include "z_text_node.h"

namespace shell {
namespace {

using content_testing::kCheckFrameSeconds;
using content_testing::liveFront;
using content_testing::settledWindow;
using content_testing::Stop;
using testing_support::FrameRecorder;
using testing_support::Panel;

namespace T = level::G_INT_TIMER;
namespace GI = level::G_INTERFACE;

// Four tasks with the longest texts and the widest numbers, one of each prize.
const char* const kLongestTasks =
    "{ { type = 6, num = 888, prize = { 0, 88888 } },"
    "  { type = 11, num = 888, optional = true, prize = { 1, 8888 } },"
    "  { type = 8, num = 888, param = 4, optional = true, prize = { 3, 88000 } },"
    "  { type = 12, num = 888, optional = true, prize = { 5, 88 } } }";

// The level screen's panels as they stand: the field (its elements), the
// timer, each task slot, each hero slot, the medallion and the three small
// panels.
std::vector<Panel> levelPanels(const FrameRecorder& f) {
    std::vector<Panel> out;
    // The field is checked cell by cell: its corners are open.
    Panel field{"the field", {}, {}, ""};
    for (const field::FieldElement& e : field::gameField().elements) {
        if (!e.node) continue;
        const testing_support::Box cell = f.boxOfRoots({e.node.get()});
        if (!cell.any) continue;
        field.box.add(cell);
        field.areas.push_back(cell);
    }
    out.push_back(field);
    out.push_back({"the timer", f.boxOfRoots({T::panel().nodes.main.get()}), {}, ""});
    for (int i = 0; i < level::kTaskSlots; ++i) {
        if (!level::G_INT_TASK::panel().used[i]) continue;
        const zest::NodePtr& n = level::G_INT_TASK::panel().slots[i].panelNode;
        out.push_back({"task slot " + std::to_string(i + 1), f.boxOfRoots({n.get()}), {}, ""});
    }
    for (std::size_t i = 0; i < level::G_INT_HERO::panel().slots.size(); ++i) {
        const zest::NodePtr& n = level::G_INT_HERO::panel().slots[i].root;
        if (n)
            out.push_back({"hero slot " + std::to_string(i + 1), f.boxOfRoots({n.get()}), {}, ""});
    }
    if (level::G_MED::panel().main)
        out.push_back({"the medallion", f.boxOfRoots({level::G_MED::panel().main.get()}), {}, ""});
    out.push_back(
        {"the menu panel", f.boxOfRoots({level::G_INT_MENU::panel().main.get()}), {}, ""});
    out.push_back(
        {"the view panel", f.boxOfRoots({level::G_INT_VIEW::panel().main.get()}), {}, ""});
    out.push_back(
        {"the level's line", f.boxOfRoots({level::G_INT_UP::panel().main.get()}), {}, ""});
    std::vector<Panel> shown;
    for (const Panel& p : out)
        if (p.box.any) shown.push_back(p);
    return shown;
}

class DemoContentCheckRun : public content_testing::ContentTour {
protected:
    void TearDown() override {
        zest::setAtomicWriteFault(false);
        ContentTour::TearDown();
    }

    // A player of the longest name, past the intro and its tips, who owns
    // every trophy: no award takes the tour to the treasures hall.
    void preparePlayer() {
        writeUserFile("profile_list.lua", content_testing::kLongestNamePlayers);
        std::string owned = "is_trophy = { true";
        for (int t = 1; t < kTrophyCount; ++t) owned += ",true";
        writeUserFile(
            "profile_0.lua",
            "is_play = 1;\nintro_reel_skip = 3;\nis_show_tips = false;\n" + owned + " };\n");
        // The timer's tube is framed by three rims of its own; the only
        // picture drawn before them is the cover that slides down as the
        // time runs out, not a plate they stand on.
        for (const char* rim :
             {"g_int_timer_back_left", "g_int_timer_back_right", "g_int_timer_back_bottom"})
            rules.exceptions.push_back({testing_support::FaultKind::Plain, rim,
                                        "a rim of the timer's tube, standing beside its cover"});
    }

    // The campaign position that leads to `level` ("level_<chapter>_...").
    static void placeCampaign(const std::string& level) {
        PlayerProfile& p = playerProfile();
        const char digit = level.size() > 6 ? level[6] : '0';
        p.chapter = digit >= '0' && digit <= '9' ? digit - '0' : 0;
        p.chapter_med.fill(0);
        p.level_type = 0;
        p.level_basic = p.level_reserve = p.level_extra = 0;
        if (modeOf(level) == "med") {
            p.chapter_med[0] = 1;
        } else if (level == "level_0_reserve_01") {
            p.level_type = 1;
        } else if (level.rfind("level_extra_bonus", 0) == 0) {
            p.level_type = 2;
        } else {
            p.level_basic = level.back() - '1';
        }
    }

    static void runConfig(const std::string& code) {
        ASSERT_EQ(luaL_dostring(gameConfigLua().raw(), code.c_str()), 0) << code;
    }

    // The stops of one level: its card, the start phase's "Go!", the level
    // with its panels and widest counters, each task slot opened, and its end
    // (won or lost) with the window that follows.
    void addLevel(const std::string& level, bool win) {
        const std::string name = level + (win ? "" : " lost");
        stops.push_back(
            {name + ": start card",
             [level](zest::platform::Platform&) {
                 placeCampaign(level);
                 runConfig("levels_task." + level + " = levels_task." + level + " and " +
                           kLongestTasks);
                 requestTransition(isWindowOpen(WindowId::A3_MAP)
                                       ? TransitionKind::MapToLevel
                                       : TransitionKind::MainMenuToLevel);
             },
             [] {
                 return settledWindow(WindowId::A35_LEVEL_START) &&
                        shell::takesInput(level_windows::A35_LEVEL_START::dialog());
             },
             10, nullptr,
             [](zest::platform::Platform&) { level_windows::A35_LEVEL_START::beginClose(); }});
        stops.push_back(
            {name + ": the start phase's word", nullptr,
             [] { return !isWindowOpen(WindowId::A35_LEVEL_START) && GI::state().startPhase; },
             static_cast<int>(0.5f / kCheckFrameSeconds), nullptr, nullptr});
        stops.push_back({name + ": the level",
                         [](zest::platform::Platform&) {
                             T::panel().nodes.scoreText->setText("888888");
                             T::panel().nodes.goldText->setText("88888");
                         },
                         [] {
                             return level::levelContext().levelRunning &&
                                    !level_windows::isTipWindowOpen() &&
                                    game_run_testing::fieldAtRest();
                         },
                         10, levelPanels, nullptr});
        for (int i = 0; i < level::kTaskSlots; ++i) {
            stops.push_back({name + ": task slot " + std::to_string(i + 1) + " opened",
                             [i](zest::platform::Platform&) {
                                 if (level::G_INT_TASK::panel().used[i])
                                     level::G_INT_TASK::panel().slots[i].open();
                             },
                             [] { return true; }, 20, nullptr,
                             [i](zest::platform::Platform&) {
                                 if (level::G_INT_TASK::panel().used[i])
                                     level::G_INT_TASK::panel().slots[i].close();
                             }});
        }
        if (win) {
            stops.push_back({name + ": won",
                             [](zest::platform::Platform&) { GI::state().winRequested = true; },
                             [] { return GI::state().winRunning; }, 8, nullptr, nullptr});
            stops.push_back({name + ": the end count", nullptr,
                             [] { return T::panel().endCountRunning && T::panel().phaseStep == 0; },
                             12, nullptr,
                             [this, level, name](zest::platform::Platform&) {
                                 if (modeOf(level) == "med")
                                     insertNext([this, name] { addFinale(name); });
                             }});
            stops.push_back({name + ": summary", nullptr,
                             [] {
                                 return settledWindow(WindowId::A7_LEVEL_SUMMARY) &&
                                        level_windows::A7_LEVEL_SUMMARY::rows().revealDone();
                             },
                             40, nullptr,
                             [this, level, name](zest::platform::Platform&) {
                                 if (!isPuzzleLevel(level)) {
                                     requestTransition(TransitionKind::LevelToMap);
                                     return;
                                 }
                                 if (nothingOnReel >= 0) seedNothingOn(level, nothingOnReel);
                                 level_windows::A7_LEVEL_SUMMARY::onTwist();
                                 insertNext([this, name] { addSlotMachine(name); });
                             }});
            stops.push_back(
                {name + ": the city's profits", nullptr,
                 [] {
                     return settledWindow(WindowId::A33_MAP_RESULT) &&
                            city_windows::A33_MAP_RESULT::window().stage ==
                                city_windows::kMapResultStages;
                 },
                 10, nullptr,
                 [](zest::platform::Platform&) { city_windows::A33_MAP_RESULT::vanish(); }});
            stops.push_back({name + ": the new people, when they show", nullptr,
                             [] {
                                 return settledWindow(WindowId::A3_MAP) &&
                                        (!isWindowOpen(WindowId::A39_NEW_MAN) ||
                                         shell::takesInput(city_windows::A39_NEW_MAN::dialog()));
                             },
                             10, nullptr,
                             [](zest::platform::Platform&) {
                                 if (isWindowOpen(WindowId::A39_NEW_MAN))
                                     city_windows::A39_NEW_MAN::beginClose();
                             }});
            stops.push_back({name + ": the map", nullptr,
                             [] {
                                 return settledWindow(WindowId::A3_MAP) &&
                                        !isWindowOpen(WindowId::A39_NEW_MAN) &&
                                        !city_windows::A3_MAP::state().postLevelTimer.running;
                             },
                             20, nullptr,
                             [](zest::platform::Platform&) {
                                 // What the map put up after the level is
                                 // closed before the next level.
                                 if (isWindowOpen(WindowId::A45_NEW_STATUS))
                                     shell::closeNow(city_windows::A45_NEW_STATUS::dialog());
                                 if (isWindowOpen(WindowId::A38_FESTIVAL))
                                     shell::closeNow(city_windows::A38_FESTIVAL::dialog());
                             }});
        } else {
            stops.push_back(
                {name + ": in-game menu",
                 [](zest::platform::Platform&) { level::G_INT_MENU::openInGameMenu(); },
                 [] {
                     return settledWindow(WindowId::A4_INGAME) &&
                            shell::takesInput(level_windows::A4_INGAME::dialog());
                 },
                 5, nullptr,
                 [](zest::platform::Platform&) { level_windows::A4_INGAME::closeNow(); }});
            stops.push_back({name + ": lost",
                             [](zest::platform::Platform&) {
                                 // With a skip left: the card's skip button is live (a
                                 // spent one is greyed out on purpose).
                                 playerProfile().skips = std::max(playerProfile().skips, 1);
                                 GI::state().failureRequested = true;
                             },
                             [] { return GI::state().failureRunning; }, 8, nullptr, nullptr});
            stops.push_back({name + ": failed card", nullptr,
                             [] {
                                 return settledWindow(WindowId::A36_LEVEL_FAILED) &&
                                        shell::takesInput(
                                            level_windows::A36_LEVEL_FAILED::dialog());
                             },
                             10, nullptr,
                             [](zest::platform::Platform&) {
                                 requestTransition(TransitionKind::FailedLevelToMainMenu);
                             }});
            stops.push_back({name + ": back at the menu", nullptr,
                             [] { return game_run_testing::FrontRoad::menuReady(); }, 5, nullptr,
                             nullptr});
        }
    }

    // The main menu's Exit, Yes, while the game's files cannot be written:
    // the question before leaving unsaved over the exit question, then with
    // its line after a try that failed; the last try, with the disk back,
    // ends the game.
    void addLeavingUnsaved() {
        namespace A49 = frontend::A49_LEAVE_UNSAVED;
        stops.push_back(wayStop(
            "the exit question, the disk full",
            [] { return liveFront(WindowId::A10_EXIT, frontend::A10_EXIT::dialog()); },
            [](zest::platform::Platform&) { frontend::A10_EXIT::onYes(); },
            [](zest::platform::Platform&) {
                zest::setAtomicWriteFault(true);
                frontend::A2_MAIN_MENU::onExit();
            }));
        stops.push_back({"leaving unsaved", nullptr,
                         [] { return liveFront(WindowId::A49_LEAVE_UNSAVED, A49::dialog()); }, 5,
                         nullptr, [](zest::platform::Platform&) { A49::onRetry(); }});
        stops.push_back(
            {"leaving unsaved, tried again", nullptr,
             [] {
                 return liveFront(WindowId::A49_LEAVE_UNSAVED, A49::dialog()) &&
                        A49::stillFailingLine()->isVisible() &&
                        isNodeFxFinished(A49::stillFailingLine());
             },
             5, nullptr,
             [](zest::platform::Platform&) { A49::showWords(frontend::Unsaved::Players); }});
        // The words for what else may be all that is lost.
        const std::pair<const char*, frontend::Unsaved> others[] = {
            {"the list of players", frontend::Unsaved::Settings},
            {"the settings", frontend::Unsaved::Visit},
            {"this visit's time", frontend::Unsaved::Nothing}};
        for (const auto& [what, next] : others) {
            stops.push_back({std::string("leaving unsaved: ") + what, nullptr,
                             [] { return liveFront(WindowId::A49_LEAVE_UNSAVED, A49::dialog()); },
                             5, nullptr,
                             [next = next](zest::platform::Platform&) {
                                 if (next != frontend::Unsaved::Nothing) {
                                     A49::showWords(next);
                                     return;
                                 }
                                 zest::setAtomicWriteFault(false);
                                 A49::onRetry();
                             }});
        }
    }

    static std::string modeOf(const std::string& level) {
        return zest::luaToString(gameConfigLua().global("levels_mode")[level.c_str()]["name"]);
    }
    static bool isPuzzleLevel(const std::string& level) { return modeOf(level) == "puzzle"; }

    // The faintest the call to go on may beat down to: seven tenths of its
    // colour over whatever lies behind it.
    static constexpr float kFaintestCall = 0.7f;

    // A won medallion level's finale over the level's scene: the words for a
    // part once they have faded in, while the part flies in, then the
    // medallion set, with the words for the whole medallion (or the part)
    // and the call to go on, once they have faded in.
    void addFinale(const std::string& name) {
        stops.push_back({name + ": the medallion's part flies in", nullptr,
                         [] {
                             const level::G_MED::Panel& m = level::G_MED::panel();
                             return m.finale && m.phase == 0 && isNodeFxFinished(m.titleClose) &&
                                    isNodeFxFinished(m.descClose);
                         },
                         0, nullptr, nullptr});
        stops.push_back({name + ": the medallion set", nullptr,
                         [] {
                             const level::G_MED::Panel& m = level::G_MED::panel();
                             const zest::NodePtr& title =
                                 m.complete ? m.titleComplete : m.titleClose;
                             return m.finale && m.phase == 2 && isNodeFxFinished(title) &&
                                    m.cont->getWorld().color.a > 0.9f;
                         },
                         0, nullptr, nullptr});
        // The call to go on beats: it must read at its faintest too, as
        // clearly as the words over it, not fade out of sight.
        auto faintest = std::make_shared<float>(2.0f);
        Stop call(
            name + ": the call to go on at its faintest", nullptr,
            [faintest] {
                const level::G_MED::Panel& m = level::G_MED::panel();
                if (!m.finale || m.phase != 2) return false;
                // Once it brightens again it has passed its faintest.
                const float a = m.cont->getWorld().color.a;
                const bool turned = a > *faintest + 0.001f && *faintest < 1.0f;
                *faintest = std::min(*faintest, a);
                return turned;
            },
            0, nullptr, nullptr);
        call.more = [faintest](const FrameRecorder&) {
            std::vector<std::string> faults;
            if (*faintest < kFaintestCall)
                faults.push_back((boost::format("\"Click to continue\" fades to %1$.2f of its "
                                                "colour, below %2$.2f") %
                                  *faintest % kFaintestCall)
                                     .str());
            return faults;
        };
        stops.push_back(call);
    }

    // A won puzzle level's slot machine: each reel's prize, once its text
    // has risen, stands clear of the reels' window, where it would hide the
    // symbols. A reel that pays nothing raises no text of its own; the
    // prizes of the reels before it may still be on their way up.
    void addSlotMachine(const std::string& name) {
        using level_windows::SlotMachine;
        for (int r = 0; r < SlotMachine::kReels; ++r) {
            Stop s(
                name + ": the prize of reel " + std::to_string(r + 1), nullptr,
                [r] { return level_windows::A7_LEVEL_SUMMARY::machine().reel(r).done; },
                static_cast<int>(0.4f / kCheckFrameSeconds), nullptr, nullptr);
            s.more = [this, r](const FrameRecorder& f) { return reelPrizeFaults(f, r); };
            stops.push_back(s);
        }
        stops.push_back(
            {name + ": the slot machine done", nullptr,
             [] { return level_windows::A7_LEVEL_SUMMARY::machine().finished(); }, 5, nullptr,
             [](zest::platform::Platform&) { requestTransition(TransitionKind::LevelToMap); }});
    }

    // The prize texts the pool drew in the frame (a slot keeps the node of
    // an effect that has ended). Neighbouring reels' prizes stand on the bar
    // together: each is narrower than the reels' pitch, so none runs into
    // the next one's (every prize of every puzzle level, whichever way its
    // reels fall, is held to that at its largest by
    // WindowsContentTest.EveryPuzzlePrizeIsNarrowerThanTheStepBetweenTheReels;
    // here the ones this draw raised, as drawn). Reel `r` has paid: a text
    // must be up unless it paid nothing.
    std::vector<std::string> reelPrizeFaults(const FrameRecorder& f, int r) {
        using level_windows::SlotMachine;
        const SlotMachine& m = level_windows::A7_LEVEL_SUMMARY::machine();
        const bool paysNothing = m.reel(r).target == level_windows::kPrizeNothing;
        if (paysNothing) ++reelsPayingNothing;
        const float pitch = m.reel(1).x - m.reel(0).x;
        std::vector<testing_support::Popup> prizes;
        std::vector<std::string> faults;
        const shell::EffectPool& pool = level_windows::A7_LEVEL_SUMMARY::pool();
        for (int slot = 0; slot < shell::EffectPool::kSlots; ++slot) {
            const zest::NodePtr node = pool.nodeAt(slot);
            const testing_support::Box box = f.boxOfRoots({node.get()});
            if (!std::dynamic_pointer_cast<zest::TextNode>(node) || !box.any) continue;
            testing_support::Popup p;
            p.name = "a prize text";
            p.root = node.get();
            p.control = reelWindow();
            prizes.push_back(p);
            if (box.width() >= pitch)
                faults.push_back(
                    (boost::format(
                         "%1% at %2% is wider than the %3% px from one reel to the next") %
                     p.name % box.str() % std::lround(pitch))
                        .str());
        }
        if (prizes.empty() && !paysNothing) faults.push_back("no prize text was drawn");
        for (const std::string& fault : testing_support::findPopupFaults(f, prizes, rules))
            faults.push_back(fault);
        return faults;
    }

    // Seeds the engine's generator so that the machine's next spin in
    // `level` stops reel `r` on nothing: a machine of the test's own, with
    // no nodes, draws as the summary's will from the same seed.
    static void seedNothingOn(const std::string& level, int r) {
        for (std::uint32_t seed = 1; seed < 1000; ++seed) {
            level_windows::SlotMachine probe;
            probe.reset();
            zest::seedRandom(seed);
            probe.start(level);
            if (probe.reel(r).target != level_windows::kPrizeNothing) continue;
            zest::seedRandom(seed);
            return;
        }
        ADD_FAILURE() << "no seed stops reel " << r + 1 << " on nothing";
    }

    // With a reel given, the puzzle level's spin stops that reel on nothing.
    int nothingOnReel = -1;
    // How many checked reels paid nothing.
    int reelsPayingNothing = 0;

    // The reels' window: the opening of the reels' cover, 280 px tall round
    // the pay line, from the first reel's left edge to the last one's right.
    static testing_support::Box reelWindow() {
        using level_windows::SlotMachine;
        const SlotMachine& m = level_windows::A7_LEVEL_SUMMARY::machine();
        const zest::NodeData& w = level_windows::A7_LEVEL_SUMMARY::dialog().window->getWorld();
        const float halfReel = 66, halfOpening = 140;
        testing_support::Box box;
        box.add(w.x + m.reel(0).x - halfReel, w.y + SlotMachine::kPayLineY - halfOpening);
        box.add(w.x + m.reel(SlotMachine::kReels - 1).x + halfReel,
                w.y + SlotMachine::kPayLineY + halfOpening);
        return box;
    }

    void addFrontEnd() {
        using game_run_testing::FrontRoad;
        // The logos, cut short, then the loading bar on its way.
        stops.push_back({"loading", nullptr,
                         [] {
                             return frontend::A13_LOADING::loadingPhase() &&
                                    frontend::A13_LOADING::loadingProgress() >= 40 &&
                                    frontend::A13_LOADING::loadingProgress() <= 80;
                         },
                         0, nullptr, nullptr});
        stops.push_back({"press prompt", nullptr,
                         [] { return frontend::A13_LOADING::state().pressPhase; },
                         static_cast<int>(0.9f / kCheckFrameSeconds), nullptr,
                         [](zest::platform::Platform&) {
                             requestTransition(TransitionKind::LoadingToMainMenu);
                         }});
        stops.push_back(
            {"main menu", nullptr, [] { return FrontRoad::menuReady(); }, 10, nullptr, nullptr});
        stops.push_back(
            {"player list",
             [](zest::platform::Platform&) {
                 frontend::A2_MAIN_MENU::hidePanels();
                 frontend::A9_PLAYER_LIST::open(frontend::PlayerListOpening::Plain);
             },
             [] { return liveFront(WindowId::A9_PLAYER_LIST, frontend::A9_PLAYER_LIST::dialog()); },
             5, nullptr, nullptr});
        stops.push_back(
            {"player name",
             [](zest::platform::Platform&) {
                 frontend::A16_PLAYER_NAME::open(frontend::A16_PLAYER_NAME::kRename);
             },
             [] {
                 return liveFront(WindowId::A16_PLAYER_NAME, frontend::A16_PLAYER_NAME::dialog());
             },
             5, nullptr, [](zest::platform::Platform&) { frontend::A16_PLAYER_NAME::onCancel(); }});
        stops.push_back({"delete player",
                         [](zest::platform::Platform&) { frontend::A17_PLAYER_DELETE::open(); },
                         [] {
                             return !isWindowOpen(WindowId::A16_PLAYER_NAME) &&
                                    liveFront(WindowId::A17_PLAYER_DELETE,
                                              frontend::A17_PLAYER_DELETE::dialog());
                         },
                         5, nullptr,
                         [](zest::platform::Platform&) { frontend::A17_PLAYER_DELETE::onNo(); }});
        stops.push_back({"back from the players", [](zest::platform::Platform&) {},
                         [] { return !isWindowOpen(WindowId::A17_PLAYER_DELETE); }, 2, nullptr,
                         [](zest::platform::Platform&) { frontend::A9_PLAYER_LIST::onCancel(); }});
        stops.push_back(
            {"exit question", [](zest::platform::Platform&) { frontend::A10_EXIT::open(); },
             [] { return liveFront(WindowId::A10_EXIT, frontend::A10_EXIT::dialog()); }, 5, nullptr,
             [](zest::platform::Platform&) { frontend::A10_EXIT::onNo(); }});
        stops.push_back(
            {"quit question", nullptr,
             [] {
                 // Over the exit question a close request ends the game at
                 // once: the question is asked once that has gone.
                 if (isWindowOpen(WindowId::A10_EXIT)) return false;
                 if (!isWindowOpen(WindowId::A22_QUIT_CONFIRM)) frontend::A22_QUIT_CONFIRM::open();
                 return liveFront(WindowId::A22_QUIT_CONFIRM, frontend::A22_QUIT_CONFIRM::dialog());
             },
             5, nullptr, [](zest::platform::Platform&) { frontend::A22_QUIT_CONFIRM::onNo(); }});
        // A failed save's notice naming a long folder: it fits on one line.
        stops.push_back(
            {"failed save",
             [](zest::platform::Platform&) {
                 frontend::A48_SAVE_FAILED::open(
                     "/home/a.player.with.a.rather.long.login/.local/share/Quorvelware/Tavolia 2");
             },
             [] {
                 return !isWindowOpen(WindowId::A22_QUIT_CONFIRM) &&
                        liveFront(WindowId::A48_SAVE_FAILED, frontend::A48_SAVE_FAILED::dialog());
             },
             5, nullptr, [](zest::platform::Platform&) { frontend::A48_SAVE_FAILED::onOk(); }});
        stops.push_back({"continue question",
                         [](zest::platform::Platform&) {
                             frontend::A15_CONTINUE::open(frontend::ContinueForm::Continue);
                         },
                         [] {
                             return !isWindowOpen(WindowId::A48_SAVE_FAILED) &&
                                    liveFront(WindowId::A15_CONTINUE,
                                              frontend::A15_CONTINUE::dialog());
                         },
                         5, nullptr, nullptr});
        stops.push_back(
            {"new game confirmation",
             [](zest::platform::Platform&) {
                 frontend::A11_CONFIRM::open(frontend::ConfirmKind::NewGame, 0);
             },
             [] { return liveFront(WindowId::A11_CONFIRM, frontend::A11_CONFIRM::dialog()); }, 5,
             nullptr, [](zest::platform::Platform&) { frontend::A11_CONFIRM::onNo(); }});
        stops.push_back({"continue question closed", nullptr,
                         [] { return !isWindowOpen(WindowId::A11_CONFIRM); }, 5, nullptr,
                         [](zest::platform::Platform&) { frontend::A15_CONTINUE::beginClose(); }});
        stops.push_back(
            {"menu again", nullptr,
             [] { return !isWindowOpen(WindowId::A15_CONTINUE) && FrontRoad::menuReady(); }, 5,
             nullptr, nullptr});
        // The high scores, as the scene change after the final comics puts them
        // up: the player's entry marked among the empty rows.
        stops.push_back(
            {"high scores",
             [](zest::platform::Platform&) {
                 frontend::A6_HIGH_SCORES::open();
                 frontend::A6_HIGH_SCORES::showNewResult();
             },
             [] { return liveFront(WindowId::A6_HIGH_SCORES, frontend::A6_HIGH_SCORES::dialog()); },
             5, nullptr, [](zest::platform::Platform&) { frontend::A6_HIGH_SCORES::onOk(); }});
        stops.push_back(
            {"menu after the high scores", nullptr,
             [] { return !isWindowOpen(WindowId::A6_HIGH_SCORES) && FrontRoad::menuReady(); }, 5,
             nullptr, nullptr});
    }
};

TEST_F(DemoContentCheckRun, EveryScreenShowsItsLongestTextsWholeReadableAndApart) {
    ASSERT_FALSE(enterContentFolder().empty());
    const std::string data = zest::platform::currentDir();
    preparePlayer();
    addFrontEnd();
    for (const char* level :
         {"level_0_basic_01", "level_0_basic_02", "level_0_basic_03", "level_0_basic_04",
          "level_0_reserve_01", "level_0_med_01", "level_extra_bonus_chapter0_01"})
        addLevel(level, true);
    for (const char* level : {"level_0_basic_01", "level_0_basic_03", "level_0_med_01"})
        addLevel(level, false);
    addLeavingUnsaved();
    runTour(data);
    expectAllChecked();
}

// The medallion levels of the chapters after the first, each on its own
// scene with its own hero's medallion: their cards, their levels and their
// finales, which put words straight over the scene.
TEST_F(DemoContentCheckRun, EveryHerosMedallionFinaleReadsOverItsScene) {
    ASSERT_FALSE(enterContentFolder().empty());
    const std::string data = zest::platform::currentDir();
    preparePlayer();
    addRoadToMenu();
    for (int chapter = 1; chapter < level::kChapterCount; ++chapter)
        addLevel("level_" + std::to_string(chapter) + "_med_01", true);
    runTour(data);
    expectAllChecked();
}

// Whatever the stops before it drew from the generator, a puzzle level's
// reel may stop on nothing: it pays no prize and raises no text. Here the
// first reel does, so no earlier prize is up either: its stop is checked
// with no prize text in the frame, and the two reels after it with theirs.
TEST_F(DemoContentCheckRun, AReelThatPaysNothingIsCheckedWithoutAPrizeText) {
    ASSERT_FALSE(enterContentFolder().empty());
    const std::string data = zest::platform::currentDir();
    preparePlayer();
    addRoadToMenu();
    nothingOnReel = 0;
    addLevel("level_0_basic_03", true);
    runTour(data);
    expectAllChecked();
    EXPECT_EQ(reelsPayingNothing, 1);
}

}  // namespace
}  // namespace shell
