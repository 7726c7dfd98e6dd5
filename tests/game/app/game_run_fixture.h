// A whole program run on the real headless platform, from a content folder,
// with the user data folder in a temporary home.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/entry.h"
#include "city/map_messages.h"
#include "frontend/a11_confirm.h"
#include "frontend/a13_loading.h"
#include "frontend/a15_continue.h"
#include "frontend/a16_player_name.h"
#include "frontend/a20_difficulty.h"
#include "frontend/a23_comics.h"
#include "frontend/a2_main_menu.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level_windows/a35_level_start.h"
#include "level_windows/a8_tips.h"
#include "level_windows/tip_manager.h"
#include "map_play_click.h"
#include "platform/system.h"
#include "shell/game_config.h"
#include "shell/node_fx.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "shell/trophy_ids.h"
#include "shell/window_table.h"
#include "step_script.h"
#include "support/hooked_platform.h"
#include "support/redirected_stderr.h"
#include "support/temp_dir.h"
#include "z_core.h"
#include "z_input.h"
#include "z_random.h"

namespace shell {
namespace game_run_testing {

namespace fs = std::filesystem;

inline const std::string kUserDir = std::string("Quorvelware/") + app::kGameName;

// The loading ran to its end and the press prompt shows.
inline bool loadingDone() {
    return frontend::A13_LOADING::loadingProgress() == 100 &&
           frontend::A13_LOADING::state().pressPhase;
}

// A whole program run from a content folder, with the user data folder in a
// temporary home. The hook runs at the start of every frame; a run is cut
// off after `maxFrames` frames so a test can never hang. Frames are not
// drawn unless a test switches `drawQuads` on.
//
// Whole-game runs carry the ctest label whole_game, given by their suite's
// name (see tests/CMakeLists.txt): it ends in Run, RunTest or Soak.
class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string suite =
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        ASSERT_TRUE(endsWith(suite, "Run") || endsWith(suite, "RunTest") || endsWith(suite, "Soak"))
            << "a whole-game suite's name ends in Run, so that ctest labels it whole_game";
        oldCwd_ = zest::platform::currentDir();
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        // Each test its own single-instance lock: tests run side by side.
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        oldRuntime_ = runtime ? runtime : "";
        setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
    }
    void TearDown() override {
        zest::setPlatformFactory(nullptr);
        zest::platform::changeDir(oldCwd_);
        if (oldRuntime_.empty())
            unsetenv("XDG_RUNTIME_DIR");
        else
            setenv("XDG_RUNTIME_DIR", oldRuntime_.c_str(), 1);
    }

    // A copy of the shipped Lua content whose "z_game.lua" ends with `extra`.
    std::string contentWith(const std::string& extra) {
        fs::path src = TAVOLIA_SOURCE_DATA_DIR;
        for (const auto& entry : fs::recursive_directory_iterator(src)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".lua") continue;
            fs::path to = fs::path(content.path()) / fs::relative(entry.path(), src);
            fs::create_directories(to.parent_path());
            fs::copy_file(entry.path(), to);
        }
        std::ofstream(content.file("z_game.lua"), std::ios::app) << "\n" << extra << "\n";
        return content.path();
    }

    void writeUserFile(const std::string& name, const std::string& text) {
        home.write(kUserDir + "/" + name, text);
    }
    std::string readUserFile(const std::string& name) { return home.read(kUserDir + "/" + name); }
    bool userFileExists(const std::string& name) {
        return fs::exists(home.file(kUserDir + "/" + name));
    }

    // Runs the program from `folder` on the real (headless) platform.
    int run(const std::string& folder, std::function<void(zest::platform::Platform&)> hook,
            int maxFrames = 1200) {
        EXPECT_TRUE(zest::platform::changeDir(folder));
        zest::setPlatformFactory([this, hook, maxFrames] {
            auto platform = std::make_unique<testing_support::HookedPlatform>(
                zest::platform::createPlatform(), nullptr);
            testing_support::HookedPlatform* hooked = platform.get();
            // From the first frame on: a frame's time never comes from the clock.
            hooked->setFixedDelta(frameDelta);
            hooked->setHook([this, hook, maxFrames, hooked](auto& p) {
                p.setFixedDelta(frameDelta);
                ++frames;
                // The game seeds its random numbers from the clock at its
                // start; reseeded, every run plays the same game.
                if (frames == 1) zest::seedRandom(randomSeed);
                hooked->drawQuads = drawQuads;
                if (frames > maxFrames) zest::requestQuit();
                hook(p);
            });
            return std::unique_ptr<zest::platform::Platform>(std::move(platform));
        });
        if (!configLua.empty()) writeUserFile("config.lua", configLua);
        testing_support::RedirectedStderr told;
        const int status = app::runEntry();
        failOnStartUpNotice(told.end());
        return status;
    }

    // Runs the program from `folder` through `script`, one step a frame, and
    // ends it once the script is done. A failure names the step it stopped
    // at, or the program's status when it did not end cleanly.
    ::testing::AssertionResult runScript(const std::string& folder, StepScript& script,
                                         int maxFrames = 1200) {
        const int status = run(
            folder,
            [&script](zest::platform::Platform& p) {
                if (script.step(p)) zest::requestQuit();
            },
            maxFrames);
        if (!script.done()) return ::testing::AssertionFailure() << "stopped at " << script.where();
        if (status != 0)
            return ::testing::AssertionFailure() << "the program ended with " << status;
        return ::testing::AssertionSuccess();
    }

    static bool loadingDone() { return game_run_testing::loadingDone(); }

    testing_support::TempDir home;
    testing_support::TempDir content;
    // The "config.lua" a run starts with (none when empty). Tests run
    // windowed; the start values say full screen.
    std::string configLua =
        "CONFIG = { screen_width = 1024, screen_heigth = 768, screen_bpp = 32, fullscreen = 0, "
        "sound_volume = 50, music_volume = 50 }";
    int frames = 0;
    // Off, the frames' quads are dropped at the platform and nothing is
    // presented: the software rasteriser would take most of a run's time.
    // A test that looks at pixels switches it on.
    bool drawQuads = false;
    // Every frame's step, unless the hook sets another for its own frame.
    float frameDelta = 0.02f;
    // The random numbers' seed from the first frame on.
    std::uint32_t randomSeed = 20261215u;

private:
    // What the run wrote to the error stream goes on there (a test may read
    // it); a box the engine put up because the program could not start, a
    // line "Error: ...", fails the test: a run that never started would
    // otherwise pass whatever it was meant to show.
    static void failOnStartUpNotice(const std::string& told) {
        std::fwrite(told.data(), 1, told.size(), stderr);
        std::fflush(stderr);
        const std::string box = "Error: ";
        for (std::size_t at = 0; at < told.size();) {
            std::size_t end = told.find('\n', at);
            if (end == std::string::npos) end = told.size();
            if (told.compare(at, box.size(), box) == 0)
                ADD_FAILURE() << "the program could not start: " << told.substr(at, end - at);
            at = end + 1;
        }
    }

    static bool endsWith(const std::string& s, const std::string& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }

    std::string oldCwd_;
    std::string oldRuntime_;
};

// The road a player takes from the start into the first level: a key cuts
// each logo's hold, a key at the press prompt leads to the main menu, a
// first start takes the name offered for the new player with Enter, and
// once the menu's panels are in, a click on Play, on the first difficulty
// or on continue (a won campaign: a new lap, confirmed), and a click on the
// city map's Play when the campaign leads there. `step` answers true once the
// level screen is open.
class FrontRoad {
public:
    bool step(zest::platform::Platform& p) {
        namespace loading = frontend::A13_LOADING;
        switch (phase_) {
            case 0: {
                const bool keyWanted = isWindowOpen(WindowId::A13_LOADING) &&
                                       ((loading::logoPhase() && !loading::state().logosDone) ||
                                        loading::state().pressPhase);
                if (!isTransitionRunning() && keyWanted) {
                    key_ = kEnter;
                    p.injectKey(kEnter, true);
                    phase_ = 1;
                } else if (!isTransitionRunning() && isWindowOpen(WindowId::A23_COMICS) &&
                           frontend::A23_COMICS::state().skipShown) {
                    // The intro comics are skipped once they allow it.
                    key_ = kEscape;
                    p.injectKey(kEscape, true);
                    phase_ = 1;
                } else if (isWindowOpen(WindowId::A16_PLAYER_NAME) &&
                           shell::takesInput(frontend::A16_PLAYER_NAME::dialog())) {
                    p.injectEvent({zest::platform::kEventKeyDown, kEnter, kEnter});
                } else if (menuReady()) {
                    const zest::NodeData& at =
                        frontend::A2_MAIN_MENU::button("a2_play")->getWorld();
                    p.injectMouse(at.x, at.y);
                    phase_ = 2;
                }
                return false;
            }
            case 1:
                p.injectKey(key_, false);
                phase_ = 0;
                return false;
            case 2:
                p.injectKey(zest::kLeftButton, true);
                phase_ = 3;
                return false;
            case 3:
                p.injectKey(zest::kLeftButton, false);
                phase_ = 4;
                return false;
            case 4:
                if (isWindowOpen(WindowId::LEVEL_SCREEN)) {
                    phase_ = 6;
                    return true;
                }
                if (const zest::Gui::ButtonPtr answer = questionAnswer()) {
                    const zest::NodeData& at = answer->getWorld();
                    p.injectMouse(at.x, at.y);
                    phase_ = 2;
                    return false;
                }
                mapPlay_.step(p);
                return false;
            default:
                return false;
        }
    }
    // The menu is in and takes input.
    static bool menuReady() {
        return isWindowOpen(WindowId::A2_MAIN_MENU) && !isTransitionRunning() &&
               !shell::isCovered(shell::WindowId::A2_MAIN_MENU) &&
               frontend::A2_MAIN_MENU::button("a2_play") &&
               isNodeFxFinished(frontend::A2_MAIN_MENU::panel(0));
    }

    // The button that goes on from the question now asking, if any.
    static zest::Gui::ButtonPtr questionAnswer() {
        using shell::getMenuItem;
        using shell::takesInput;
        if (isTransitionRunning()) return nullptr;
        const shell::Dialog& difficulty = frontend::A20_DIFFICULTY::dialog();
        const shell::Dialog& confirm = frontend::A11_CONFIRM::dialog();
        const shell::Dialog& question = frontend::A15_CONTINUE::dialog();
        if (isWindowOpen(WindowId::A20_DIFFICULTY) && shell::takesInput(difficulty))
            return shell::getMenuItem<zest::Gui::Button>(difficulty.menu, "a20_dif_1");
        if (isWindowOpen(WindowId::A11_CONFIRM) && shell::takesInput(confirm))
            return shell::getMenuItem<zest::Gui::Button>(confirm.menu, "a11_newgame_yes");
        if (isWindowOpen(WindowId::A15_CONTINUE) && shell::takesInput(question))
            return shell::getMenuItem<zest::Gui::Button>(
                question.menu, frontend::A15_CONTINUE::newLap() ? "a15_yes" : "a15_con");
        return nullptr;
    }

private:
    static constexpr int kEnter = 13;
    static constexpr int kEscape = 27;
    int phase_ = 0;
    int key_ = kEnter;  // the key pressed in phase 0, let go in phase 1
    MapPlayClick mapPlay_;
};

// The keys a player gives the loading, none while a curtain runs: Enter
// cuts each logo's hold, Escape skips the intro comics once they allow it,
// and Enter answers the press prompt when `answerPrompt`. `step` answers
// true in a frame in which it pressed or let go a key.
class LoadingKeys {
public:
    bool step(zest::platform::Platform& p, bool answerPrompt) {
        namespace loading = frontend::A13_LOADING;
        if (keyDown_) {
            p.injectKey(key_, false);
            keyDown_ = false;
            return true;
        }
        if (isTransitionRunning()) return false;
        const bool comicsSkippable =
            isWindowOpen(WindowId::A23_COMICS) && frontend::A23_COMICS::state().skipShown;
        const bool keyWanted = isWindowOpen(WindowId::A13_LOADING) &&
                               ((loading::logoPhase() && !loading::state().logosDone) ||
                                (answerPrompt && loading::state().pressPhase));
        if (!comicsSkippable && !keyWanted) return false;
        key_ = comicsSkippable ? kEscape : kEnter;
        p.injectKey(key_, true);
        keyDown_ = true;
        return true;
    }

private:
    static constexpr int kEnter = 13;
    static constexpr int kEscape = 27;
    int key_ = kEnter;
    bool keyDown_ = false;
};

// The road to the main menu: the loading cut short as a player does, its
// press prompt answered. `step` answers true once the menu takes input.
class MenuRoad {
public:
    bool step(zest::platform::Platform& p) {
        if (keys_.step(p, true) || isTransitionRunning()) return false;
        return isWindowOpen(WindowId::A2_MAIN_MENU) && !shell::isCovered(WindowId::A2_MAIN_MENU);
    }

private:
    LoadingKeys keys_;
};

// The way into a level for a run that is not about the road there: a key
// cuts each logo's hold and Escape skips the intro comics as on the road; once the loading has
// ended, the level the campaign stands at opens through the scene change the main menu's Play
// starts, without the press prompt, the menu or its questions. A player who
// has not begun a campaign begins one on the first difficulty, as that
// question's first button does. `prepare`, when set, places the campaign
// just before. `step` answers true once the level screen is open.
class LevelEntry {
public:
    std::function<void(PlayerProfile&)> prepare;

    bool step(zest::platform::Platform& p) {
        namespace loading = frontend::A13_LOADING;
        if (requested_) return isWindowOpen(WindowId::LEVEL_SCREEN);
        if (keys_.step(p, false) || isTransitionRunning()) return false;
        if (!loadingDone()) return false;
        if (playerList().active_num < 0) {
            ADD_FAILURE() << "the level entry needs a player; a run without one takes the road";
            zest::requestQuit();
            return false;
        }
        if (!playerProfile().is_play) {
            resetProfileForNewGame(0);
            playerProfile().dif = 0;
        }
        if (prepare) prepare(playerProfile());
        loading::closeNow();
        requestTransition(TransitionKind::MainMenuToLevel);
        requested_ = true;
        return false;
    }

private:
    LoadingKeys keys_;
    bool requested_ = false;
};

// Clicks the level start card's ok button, the way a player does: once the
// card is live the mouse goes over the button, then the left button goes
// down and, a frame later, up. `step` answers true in the frame it is let go.
class StartCardClick {
public:
    bool step(zest::platform::Platform& p) {
        namespace card = level_windows::A35_LEVEL_START;
        zest::Gui::ButtonPtr ok;
        if (click_.idle() && isWindowOpen(WindowId::A35_LEVEL_START) &&
            shell::takesInput(card::dialog()) && !isTransitionRunning())
            ok = card::okButton();
        return click_.step(p, ok);
    }

private:
    ButtonClick click_;
};

// Closes the mentor's tips the way a player does: Escape, pressed and let
// go, once the tip window is live, over the level, the city or the wall; a
// tip without a button, which only what it asks for closes (the word on a
// message bubble), gets its click on the first bubble in view instead.
// `inTheWay` answers true while a level tip waits on a quiet field or any tip shows, so that a
// run holds back its own moves meanwhile (the city map's own buttons wait for
// its tips: see mapPanelsAnswer).
class TipDismiss {
public:
    bool inTheWay(zest::platform::Platform& p) {
        if (escapeDown_) {
            p.injectKey(kEscape, false);
            escapeDown_ = false;
            return true;
        }
        if (bubbleClick_ > 0) {
            p.injectKey(zest::kLeftButton, bubbleClick_ == 1);
            bubbleClick_ = (bubbleClick_ + 1) % 3;
            return true;
        }
        // A waiting tip holds the level's input only once the field is quiet
        // (a hero's fire runs on until then), so the player plays on till it.
        if (!level_windows::isTipWindowOpen())
            return isWindowOpen(WindowId::LEVEL_SCREEN) &&
                   level_windows::TipManager::hasPendingTip(level_windows::TipContextLevel) &&
                   level::isFieldQuiet();
        if (shell::takesInput(level_windows::A8_TIPS::dialog())) {
            const city::MapMessage* bubble = bubbleInView();
            if (!level_windows::A8_TIPS::okButton() && bubble) {
                p.injectMouse(bubble->x, bubble->y);
                bubbleClick_ = 1;
            } else {
                p.injectKey(kEscape, true);
                escapeDown_ = true;
            }
        }
        return true;
    }

private:
    static const city::MapMessage* bubbleInView() {
        for (int i = 0; i < kMessageSlots; ++i) {
            const city::MapMessage& m = city::M_MSG::slot(i);
            if (m.active && !m.waiting && m.main) return &m;
        }
        return nullptr;
    }
    static constexpr int kEscape = 27;
    bool escapeDown_ = false;
    int bubbleClick_ = 0;  // 1: the button goes down next, 2: up
};

// The profile's trophy line with the trophy of the city's first 30 people
// owned, and no other: a run whose city grows past 30 is not led through
// the treasures hall for its award.
inline std::string firstPeopleTrophyOwned() {
    std::string line = "is_trophy = { ";
    for (int i = 0; i < kTrophyCount; ++i)
        line += std::string(i ? "," : "") + (i == int(TrophyId::People1) ? "true" : "false");
    return line + " };\n";
}

// The mean of red, green and blue over the box (x0, y0)-(x1, y1) of a frame
// 1024 pixels wide.
inline double meanLight(const std::vector<std::uint32_t>& frame, int x0, int y0, int x1, int y1) {
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            const std::uint32_t c = frame[static_cast<size_t>(y) * 1024 + x];
            sum += ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF);
        }
    return n ? sum / (3.0 * n) : 0;
}

inline const char* const kOnePlayer =
    "next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
    "name = { \"Ann\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };\n";

}  // namespace game_run_testing
}  // namespace shell
