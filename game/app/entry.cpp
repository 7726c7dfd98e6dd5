#include "app/entry.h"

#include <boost/format.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_focus.h"
#include "app/window_passes.h"
#include "app/wiring.h"
#include "city/city_scene.h"
#include "field/bomb_node.h"
#include "frontend/a13_loading.h"
#include "frontend/a22_quit_confirm.h"
#include "frontend/a49_leave_unsaved.h"
#include "frontend/handler_only_windows.h"
#include "frontend/trophy_book.h"
#include "level/level_context.h"
#include "level/level_flow.h"
#include "level_windows/tip_manager.h"
#include "shell/content_errors.h"
#include "shell/content_folder.h"
#include "shell/game_config.h"
#include "shell/gameplay_log.h"
#include "shell/hover_popups.h"
#include "shell/hover_texts.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/player_list.h"
#include "shell/player_profile.h"
#include "shell/save_data.h"
#include "shell/timers.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_config.h"
#include "z_core.h"
#include "z_cursor.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_random.h"
#include "z_sound.h"
#include "z_system.h"
#include "z_texture.h"

namespace app {

const char* const kGameName = "Tavolia 2";
const char* const kMakerName = "Quorvelware";
namespace {

const char* const kGameScript = "z_game.lua";
// The loading bar would jump to full in a few frames without a short wait on
// its empty steps.
const int kLoadingPauseMs = 10;
// The heavy steps of the start-up loading are spread over frames, each
// frame's work well under 50 ms: the sounds a few files a frame while the bar
// goes from 50 to 70, the city one stage a frame from 70 to 90.
const int kSoundsFrom = 50, kSoundsTo = 70;
const int kSoundsPerFrame = 4;
const int kCityFrom = 70, kCityTo = 90;

// How far the spread steps have come in this run's loading.
struct StartupLoad {
    std::vector<std::string> sounds;
    int soundsLoaded = 0;
    int cityStage = 0;
};

struct StartUp {
    StartupLoad load;
};
shell::ModuleState<StartUp> g_startUp;

int& loadingProgress() { return frontend::A13_LOADING::loadingProgress(); }

const char* const kMonths[12] = {"January",   "February", "March",    "April",
                                 "May",       "June",     "July",     "August",
                                 "September", "October",  "November", "December"};
const char* const kWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};

std::string twoDigits(int n) { return (boost::format(n < 10 ? "0%1%" : "%1%") % n).str(); }

void writeStartLine() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    shell::beginGameplayLog(startGameLine(local));
}

// A save that failed at the end, where no window can come up any more: a box
// over the game's window, and the error stream, saying what is lost;
// whatever was told during play, the game ends without what waits to be
// written. When the system asked the game to end nobody waits for a box, and
// a player who has just chosen to leave without saving read it already: the
// error stream alone says it. When the disk holds all that failed already,
// nothing is lost and nothing is said.
void tellFailedSaveAtExit() {
    if (!shell::saveFailing()) return;
    const frontend::Unsaved lost = frontend::whatIsUnsaved();
    if (lost == frontend::Unsaved::Nothing) return;
    shell::markSaveFailureTold();
    const std::string folder = shell::failedSaveFolder();
    const std::string what = shell::displayText(
        "a49_leave_unsaved", std::string("at_exit_") + frontend::unsavedKey(lost));
    std::string text =
        shell::formatText(shell::displayText("a48_save_failed", "at_exit"), what, folder);
    if (text.empty()) text = "can't save in " + folder;  // content without its words
    if (zest::stopSignalled() || frontend::A49_LEAVE_UNSAVED::leftUnsaved())
        std::fprintf(stderr, "%s: %s\n", kGameName, text.c_str());
    else
        zest::warningNotice(text, kGameName);
}

// Writes the player's files as every end of the game leaves them.
void saveGame() {
    frontend::saveTheGame();
    tellFailedSaveAtExit();
}

}  // namespace

std::string startGameLine(const std::tm& t) {
    const char* month = (t.tm_mon >= 0 && t.tm_mon < 12) ? kMonths[t.tm_mon] : "";
    const char* weekday = (t.tm_wday >= 0 && t.tm_wday < 7) ? kWeekdays[t.tm_wday] : "";
    return (boost::format("\n\n\nSTART GAME ( %1% %2% %3% %4% %5%:%6%:%7% )\n\n") %
            (t.tm_year + 1900) % month % t.tm_mday % weekday % twoDigits(t.tm_hour) %
            twoDigits(t.tm_min) % twoDigits(t.tm_sec))
        .str();
}

void configureEngine() {
    zest::setUpdateFunction(frameWindows);
    zest::setRenderFunction(renderWindows);
    zest::setFocusLostFunction(onFocusLost);
    zest::setFocusGainFunction(onFocusGained);
    zest::setExitFunction(onCloseRequest);
    zest::setUseLocalFolder(false);
    zest::setMakerName(kMakerName);
    zest::setGameName(kGameName);
    zest::setIconId(101);
    zest::setEngineDefaults();
    zest::EngineConfig& cfg = zest::engineConfig();
    cfg.screenWidth = 1024;
    cfg.screenHeight = 768;
    cfg.fullscreen = true;
    cfg.soundVolume = 50;
    cfg.musicVolume = 50;
}

void loadSharedConfigs() {
    shell::clearWindowTable();
    shell::resetFrameTick();
    shell::loadIntersectAreas();
    shell::loadCoverTexts();
    shell::loadCoverNodes();
}

bool gameInit() {
    zest::seedRandom(0);
    // A configuration that did not run whole is logged and the game goes on
    // with what it set; should a table it left out stop the game later, the
    // player is told the file and line that broke instead.
    shell::runContentFile(zest::Lua::State::instance(), kGameScript,
                          "the game's configuration cannot be read");

    zest::SoundManager& sound = zest::SoundManager::instance();
    sound.setDefaultFadeIn(1500);
    sound.setDefaultFadeOut(1500);
    sound.setRestartMusicOnSwitch(true);

    setAppPaused(false);
    loadingProgress() = 0;

    if (!shell::readGameConfig()) return false;

    shell::setDefaultOptions();
    shell::readOptions();
    shell::loadProfiles();

    zest::useSystemCursor(shell::gameOptions().isCursorSystem, true);
    zest::setCursor("cursor_menu");
    zest::setSoundGroupVolume(0, shell::gameOptions().soundVolume);
    zest::setSoundGroupVolume(1, shell::gameOptions().musicVolume);
    frontend::noteFilesAtStart();
    if (!shell::resetTransition()) zest::requestQuit();

    writeStartLine();

    level::registerLevelScreen();
    frontend::registerHandlerOnlyWindows();
    frontend::TrophyBook::loadThresholds();
    level_windows::TipManager::loadConfig();
    zest::Lua::State::instance().collectGarbage();
    frontend::A13_LOADING::open();
    return true;
}

bool startupLoadStep() {
    StartupLoad& load = g_startUp->load;
    const int p = loadingProgress();
    if (p == 0) {
        load = StartupLoad();
        loadingProgress() = 5;
    } else if (p == 30) {
        zest::loadTextureGroup(0);
        loadingProgress() = 35;
    } else if (p >= kSoundsFrom && p < kSoundsTo) {
        // A few sound files a frame: the bar moves while they load.
        if (p == kSoundsFrom && load.soundsLoaded == 0) load.sounds = zest::soundsOfKind(0);
        const int total = static_cast<int>(load.sounds.size());
        for (int n = 0; n < kSoundsPerFrame && load.soundsLoaded < total; ++n)
            zest::loadSound(load.sounds[static_cast<std::size_t>(load.soundsLoaded++)]);
        loadingProgress() =
            load.soundsLoaded >= total
                ? kSoundsTo
                : kSoundsFrom + (kSoundsTo - kSoundsFrom) * load.soundsLoaded / total;
        if (loadingProgress() == kSoundsTo) load.sounds.clear();
    } else if (p >= kCityFrom && p < kCityTo) {
        // The city one stage a frame.
        const int stages = city::M_MAP::initStageCount();
        city::M_MAP::initStage(load.cityStage++);
        loadingProgress() = load.cityStage >= stages
                                ? kCityTo
                                : kCityFrom + (kCityTo - kCityFrom) * load.cityStage / stages;
    } else if (p == 100) {
        loadingProgress() = 110;
        zest::sleepMs(kLoadingPauseMs);
    } else if (p > 0 && p < 100 && p % 5 == 0) {
        loadingProgress() = p + 5;
        zest::sleepMs(kLoadingPauseMs);
    }
    return true;
}

bool onCloseRequest() {
    using W = shell::WindowId;
    // Asked again while the game cannot save: the player leaves anyway.
    if (shell::isWindowOpen(W::A49_LEAVE_UNSAVED)) {
        frontend::A49_LEAVE_UNSAVED::onLeave();
        return true;
    }
    // Asked again while the quit confirmation stands: the engine ends the
    // game once the save is written.
    if (shell::isWindowOpen(W::A22_QUIT_CONFIRM)) {
        if (frontend::saveTheGame()) return true;
        frontend::A49_LEAVE_UNSAVED::open(frontend::Leaving::AtOnce);
        return false;
    }
    frontend::A22_QUIT_CONFIRM::open();
    return false;
}

void registerGameNodeTypes() { field::registerBombNode(); }

int runEntry() {
    wireSubsystems();
    shell::clearGameFailure();
    configureEngine();
    bool failed = false;
    if (zest::engineInit()) {
        shell::logContentFolder();
        registerGameNodeTypes();
        if (shell::runGuarded("game initialisation", [] {
                loadSharedConfigs();
                return !shell::gameFailed() && gameInit();
            })) {
            zest::runEngine();
            saveGame();
        } else {
            zest::requestQuit();
            failed = true;
        }
        failed = failed || shell::gameFailed();
        // Over the game's window, before it goes: the player reads why.
        if (failed) zest::errorBox(shell::stopNotice(), kGameName);
    } else {
        // The engine said why (a box or the log); another running copy, and
        // a stop asked before the window opened, are the starts that end
        // without failing.
        failed = !zest::anotherCopyRuns() && !zest::stoppedWhileStarting();
    }
    zest::engineShutdown();
    return failed ? 1 : 0;
}

int runGame() {
    if (shell::enterContentFolder().empty()) {
        const std::string passedOver = shell::passedOverDataFolder();
        std::string text =
            "The game's content folder (data, with zest.lua) was not found beside the program.";
        if (!passedOver.empty())
            text += (boost::format("\n\nTAVOLIA_DATA names %1%, which holds no zest.lua.") %
                     zest::printableLogText(passedOver))
                        .str();
        zest::errorBox(text, "Error");
        return 1;
    }
    return runEntry();
}

}  // namespace app
