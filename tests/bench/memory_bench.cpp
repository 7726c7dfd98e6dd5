// Resident memory of the whole game: the real program runs headless on the
// demo content from a fresh user folder, driven by a player made of input
// (the whole-game runs' road and clicks), and the process's peak (VmHWM)
// and current (VmRSS) resident memory are read at set points: the first
// screen (a second into its first logo), the end of its loading (the press prompt), the
// main menu, then in every round of level -> city -> wall a level in play,
// the city map after the level was won and the hero wall.
//
// Every round plays the same first level from the same new player's
// profile, taken as the first round begins: a screen left and visited
// again is compared with itself, not with a bigger city further on in the
// campaign. What counts: the first screen's peak, the peak while a level is
// played, and the last round's points against the first round's.
//
//   memory_bench [rounds = 10] [draw frames = 1]
//
// Frames are drawn by default, as the game draws them (the software
// renderer's own memory is a large part of the figures); 0 leaves the
// rasteriser out (the brief run under ctest).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/entry.h"
#include "city_windows/a3_map.h"
#include "frontend/a13_loading.h"
#include "frontend/a25_treasures.h"
#include "frontend/a2_main_menu.h"
#include "frontend/a37_trophy.h"
#include "frontend/trophy_book.h"
// The road through the menus and the level's cards, as the whole-game runs take it.
#include "game/app/game_run_fixture.h"
#include "game/app/map_play_click.h"
#include "game/app/summary_click.h"
#include "level/interface_controller.h"
#include "level/level_context.h"
#include "level_windows/a7_level_summary.h"
#include "platform/system.h"
#include "shell/dialog.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "support/hooked_platform.h"
#include "support/temp_dir.h"
#include "wall/a21_wall.h"
#include "z_core.h"
#include "z_input.h"
#include "z_random.h"

namespace {

using shell::isTransitionRunning;
using shell::isWindowOpen;
using shell::WindowId;
namespace run = shell::game_run_testing;
using zest::platform::Platform;

// The step of every frame: the game's own pace in a real window.
constexpr float kDelta = 0.05f;
// Frames a level is played before its figure is read and it is won, and
// frames a screen stands settled before its figure is read.
constexpr int kPlayFrames = 100;
constexpr int kSettleFrames = 20;
// A run stuck somewhere ends after this many frames in one phase.
constexpr int kFramesPerPhase = 3000;
constexpr int kEscape = 27;

struct Memory {
    long peakKb = 0, currentKb = 0;
};

Memory readMemory() {
    Memory m;
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return m;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) m.peakKb = std::atol(line + 6);
        if (std::strncmp(line, "VmRSS:", 6) == 0) m.currentKb = std::atol(line + 6);
    }
    std::fclose(f);
    return m;
}

struct Point {
    std::string what;
    int round = 0;  // 0 before the rounds
    Memory memory;
};

const char* const kFirstScreen = "first screen";
const char* const kInPlay = "level in play";
const char* const kCity = "city map after the level";
const char* const kWall = "hero wall";

bool settled(WindowId id) { return isWindowOpen(id) && !isTransitionRunning(); }

// The player: one phase after another, each with a goal; on the way it
// answers whatever the game puts up (cards, trophies, the hall, the city's
// windows after a level) the way the whole-game runs do.
class Player {
public:
    explicit Player(int rounds) : rounds_(rounds) {}

    // One frame; true once the run is over.
    bool step(Platform& p) {
        phaseFrames_ = phase_ == lastPhase_ ? phaseFrames_ + 1 : 0;
        lastPhase_ = phase_;
        if (phaseFrames_ > kFramesPerPhase) {
            reportStuck();
            return true;
        }
        if (keyDown_) {
            p.injectKey(kEscape, false);
            keyDown_ = false;
            return false;
        }
        if (answerInterruptions(p)) return false;
        switch (phase_) {
            case Phase::Logos:
                if (++logoFrames_ >= kSettleFrames) {
                    mark(kFirstScreen);
                    phase_ = Phase::Loading;
                }
                return false;
            case Phase::Loading:
                if (!run::loadingDone()) {
                    road_.step(p);  // the logos cut short, the intro comics skipped
                    return false;
                }
                if (settledFor()) {
                    mark("loading done");
                    phase_ = Phase::Menu;
                }
                return false;
            case Phase::Menu:
                if (!run::FrontRoad::menuReady()) {
                    road_.step(p);  // the press prompt's key
                    return false;
                }
                if (!settledFor()) return false;
                if (round_ == 0) mark("main menu");
                if (round_ == rounds_) return true;
                startRound();
                return false;
            case Phase::IntoLevel:
                // An extra level waits for a purchase on the map.
                if (settled(WindowId::A3_MAP) &&
                    (city_windows::A3_MAP::state().playBlocked || !buy_.idle())) {
                    buy_.step(p);
                    return false;
                }
                if (road_.step(p)) phase_ = Phase::Card;
                return false;
            case Phase::Card:
                if (card_.step(p)) {
                    playFrames_ = 0;
                    phase_ = Phase::Play;
                }
                return false;
            case Phase::Play:
                if (!level::levelContext().levelRunning || ++playFrames_ < kPlayFrames)
                    return false;
                mark(kInPlay);
                level::G_INTERFACE::state().winRequested = true;
                summary_ = run::SummaryOkClick();
                spun_ = false;
                phase_ = Phase::Summary;
                return false;
            case Phase::Summary:
                leaveSummary(p);
                return false;
            case Phase::City:
                if (after_.step(p)) return false;
                if (isWindowOpen(WindowId::A21_WALL)) {
                    // A won chapter leads to the wall first; its way back is the map.
                    if (settled(WindowId::A21_WALL) && wall::wallInputEnabled()) escape(p);
                    return false;
                }
                if (!steady_() || !settledFor()) return false;
                mark(kCity);
                phase_ = Phase::LeaveCity;
                return false;
            case Phase::LeaveCity:
                if (click_.idle() && after_.step(p)) return false;
                if (click_.step(p, click_.idle() && steady_()
                                       ? city_windows::A3_MAP::state().nodes.menuButton
                                       : zest::Gui::ButtonPtr()))
                    phase_ = Phase::ToWall;
                return false;
            case Phase::ToWall:
                // The map may have gone elsewhere on its own and come back:
                // the menu is asked for again.
                if (click_.idle() && !isTransitionRunning() &&
                    !isWindowOpen(WindowId::A2_MAIN_MENU) &&
                    (isWindowOpen(WindowId::A3_MAP) || after_.step(p))) {
                    phase_ = Phase::LeaveCity;
                    return false;
                }
                if (click_.step(p, click_.idle() && run::FrontRoad::menuReady()
                                       ? frontend::A2_MAIN_MENU::button("a2_heroes")
                                       : zest::Gui::ButtonPtr()))
                    phase_ = Phase::Wall;
                return false;
            case Phase::Wall:
                if (!settled(WindowId::A21_WALL) || !wall::wallInputEnabled() || !settledFor())
                    return false;
                mark(kWall);
                escape(p);
                phase_ = Phase::Menu;
                return false;
        }
        return false;
    }

    std::vector<Point> points;
    bool failed = false;

private:
    enum class Phase {
        Logos,
        Loading,
        Menu,
        IntoLevel,
        Card,
        Play,
        Summary,
        City,
        LeaveCity,
        ToWall,
        Wall
    };

    // Every round starts from the profile the first one started from.
    void startRound() {
        if (round_ == 0)
            roundStart_ = std::make_unique<shell::PlayerProfile>(shell::playerProfile());
        else
            shell::playerProfile() = *roundStart_;
        ++round_;
        road_ = run::FrontRoad();
        phase_ = Phase::IntoLevel;
    }

    // A puzzle level's prize machine is spun before the ok.
    void leaveSummary(Platform& p) {
        namespace summary = level_windows::A7_LEVEL_SUMMARY;
        const zest::Gui::ButtonPtr twist = summary::twistButton();
        if (!click_.idle() || (!spun_ && twist && twist->isVisible() &&
                               !summary::dialog().appearing && !isTransitionRunning())) {
            spun_ = true;
            click_.step(p, twist);
            return;
        }
        if (summary_.step(p)) phase_ = Phase::City;
    }

    // The windows that may come up on any road: a tip, a trophy's card, the
    // hall it leads to. True while one is being answered.
    bool answerInterruptions(Platform& p) {
        if (tips_.inTheWay(p)) return true;
        if (isTransitionRunning()) return false;
        if (isWindowOpen(WindowId::A37_TROPHY)) {
            if (shell::takesInput(frontend::A37_TROPHY::dialog())) escape(p);
            return true;
        }
        if (isWindowOpen(WindowId::A25_TREASURES)) {
            if (settled(WindowId::A25_TREASURES) && !frontend::A25_TREASURES::hall().awardRunning &&
                !frontend::TrophyBook::hasQueuedFor(shell::TrophyContext::TreasuresHall))
                escape(p);
            return true;
        }
        return false;
    }

    // Escape, pressed now and let go in the next frame.
    void escape(Platform& p) {
        p.injectKey(kEscape, true);
        keyDown_ = true;
    }

    // True once the game has stood without a scene change for a while.
    bool settledFor() {
        quietFrames_ = isTransitionRunning() ? 0 : quietFrames_ + 1;
        if (quietFrames_ < kSettleFrames) return false;
        quietFrames_ = 0;
        return true;
    }

    void mark(const char* what) { points.push_back({what, round_, readMemory()}); }

    void reportStuck() {
        std::string open;
        for (int id = 1; id < shell::kWindowTableSize; ++id)
            if (isWindowOpen(static_cast<WindowId>(id))) open += " " + std::to_string(id);
        std::fprintf(stderr, "stuck in phase %d of round %d; windows open:%s\n",
                     static_cast<int>(phase_), round_, open.c_str());
        failed = true;
    }

    int rounds_;
    int round_ = 0;
    Phase phase_ = Phase::Logos;
    Phase lastPhase_ = Phase::Logos;
    int phaseFrames_ = 0;
    int logoFrames_ = 0;
    int playFrames_ = 0;
    int quietFrames_ = 0;
    bool spun_ = false;
    bool keyDown_ = false;
    std::unique_ptr<shell::PlayerProfile> roundStart_;
    run::FrontRoad road_;
    run::StartCardClick card_;
    run::SummaryOkClick summary_;
    run::AfterLevelClick after_;
    run::MapSteady steady_;
    run::MapBuyClick buy_;
    run::TipDismiss tips_;
    run::ButtonClick click_;
};

const Point* find(const std::vector<Point>& points, const std::string& what, int round) {
    for (const Point& p : points)
        if (p.what == what && p.round == round) return &p;
    return nullptr;
}

double mb(long kb) { return static_cast<double>(kb) / 1024.0; }

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    const bool draw = argc > 2 ? std::atoi(argv[2]) != 0 : true;
    if (rounds <= 0) {
        std::fprintf(stderr, "usage: memory_bench [rounds] [draw frames]\n");
        return 2;
    }

    // A new player's folder of its own, with one player whose tips are off:
    // the run is about the screens, not about the mentor.
    testing_support::TempDir home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
    const std::string userDir = std::string(app::kMakerName) + "/" + app::kGameName + "/";
    home.write(userDir + "config.lua",
               "CONFIG = { screen_width = 1024, screen_heigth = 768, screen_bpp = 32, "
               "fullscreen = 0, sound_volume = 50, music_volume = 50 }");
    home.write(userDir + "profile_list.lua", run::kOnePlayer);
    home.write(userDir + "profile_0.lua", "is_show_tips = false;\n");
    if (!zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR)) {
        std::fprintf(stderr, "cannot enter the content in %s\n", TAVOLIA_SOURCE_DATA_DIR);
        return 1;
    }

    Player player(rounds);
    int frames = 0;
    zest::setPlatformFactory([&] {
        auto platform = std::make_unique<testing_support::HookedPlatform>(
            zest::platform::createPlatform(), nullptr);
        testing_support::HookedPlatform* hooked = platform.get();
        hooked->setFixedDelta(kDelta);
        hooked->drawQuads = draw;
        hooked->setHook([&player, &frames](Platform& p) {
            // Every run plays the same game.
            if (++frames == 1) zest::seedRandom(20261215u);
            if (player.step(p)) zest::requestQuit();
        });
        return std::unique_ptr<Platform>(std::move(platform));
    });
    const int status = app::runEntry();
    zest::setPlatformFactory(nullptr);
    if (status != 0 || player.failed) {
        std::fprintf(stderr, "the run did not end cleanly (status %d)\n", status);
        return 1;
    }

    std::printf("memory_bench: %d rounds, %d frames at %.2f s, frames %s\n", rounds, frames, kDelta,
                draw ? "drawn" : "not drawn");
    std::printf("%-26s %5s %9s %11s\n", "point", "round", "peak MB", "current MB");
    for (const Point& p : player.points)
        std::printf("%-26s %5d %9.1f %11.1f\n", p.what.c_str(), p.round, mb(p.memory.peakKb),
                    mb(p.memory.currentKb));

    auto peakAt = [&](const char* what, int round) {
        const Point* p = find(player.points, what, round);
        return p ? mb(p->memory.peakKb) : 0.0;
    };
    std::printf(
        "first screen: peak %.1f MB (goal <= 120); in play: peak %.1f MB in round 1, %.1f MB "
        "in round %d (goal <= 200)\n",
        peakAt(kFirstScreen, 0), peakAt(kInPlay, 1), peakAt(kInPlay, rounds), rounds);
    double worst = 0;
    for (const char* what : {kInPlay, kCity, kWall}) {
        const Point* a = find(player.points, what, 1);
        const Point* b = find(player.points, what, rounds);
        if (!a || !b || a->memory.currentKb == 0) continue;
        const double growth = 100.0 *
                              static_cast<double>(b->memory.currentKb - a->memory.currentKb) /
                              static_cast<double>(a->memory.currentKb);
        worst = std::max(worst, growth);
        std::printf("%s: current %.1f MB in round 1, %.1f MB in round %d (%+.1f %%)\n", what,
                    mb(a->memory.currentKb), mb(b->memory.currentKb), rounds, growth);
    }
    std::printf("growth over the rounds: at most %+.1f %% (goal <= 5 %%)\n", worst);
    return 0;
}
