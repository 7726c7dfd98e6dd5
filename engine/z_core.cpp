#include "z_core.h"

#include <utility>

#include "platform/platform.h"
#include "platform/stop_signals.h"
#include "platform/system.h"
#include "z_config.h"
#include "z_cursor.h"
#include "z_input.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_mesh_algorithms.h"
#include "z_sound.h"
#include "z_system.h"
#include "z_texture.h"
#include "z_userdir.h"

namespace zest {

namespace {

const char* const kEngineVersion = "0.1";
const char* const kEngineScript = "zest.lua";
const char* const kTitleScript = "z_title.lua";
const char* const kDefaultTitle = "\"Z\" engine";

struct EngineState {
    GameFunction frame, render, focusLost, focusGain, exitRequest;
    std::string gameName = "zest";
    std::string makerName;
    std::string title = kDefaultTitle;
    int iconId = 0;
    bool localFolder = false;
    bool anotherCopy = false;
    bool stoppedStarting = false;
    bool quit = false;
    bool focused = true;
    double updateMs = 0, renderMs = 0;
    long frames = 0;
    platform::InstanceLock lock;
    std::unique_ptr<platform::Platform> owned;

    // A platform still running when the process exits (the windowing system
    // ends it when the display goes away) is left to the system: shutting it
    // down from here would wait for a display that no longer answers.
    ~EngineState() { static_cast<void>(owned.release()); }
};

EngineState& engine() {
    static EngineState state;
    return state;
}

platform::Platform* g_platform = nullptr;
PlatformFactory g_factory;

bool frameCallback() {
    EngineState& e = engine();
    // Asked by the system to end (a logout, a service stop): the loop ends
    // here, without another frame of the game and without the question a
    // close of the window asks.
    if (platform::stopSignal() != 0) {
        e.quit = true;
        return true;
    }
    if (!e.focused) platform::sleepMs(50);
    std::uint32_t start = platform::clockMs();
    updateInput();
    updateCursor();
    updateSoundSlides();
    engineConfig().fullscreen = !g_platform->windowed();
    if (e.frame) e.frame();
    e.updateMs += platform::clockMs() - start;
    ++e.frames;
    return e.quit;
}

bool renderCallback() {
    EngineState& e = engine();
    std::uint32_t start = platform::clockMs();
    g_platform->beginScene();
    if (e.render) e.render();
    g_platform->endScene();
    e.renderMs += platform::clockMs() - start;
    return false;
}

bool focusLostCallback() {
    pauseAllSound();
    engine().focused = false;
    if (engine().focusLost) engine().focusLost();
    return false;
}

bool focusGainCallback() {
    resumeAllSound();
    engine().focused = true;
    if (engine().focusGain) engine().focusGain();
    return false;
}

bool exitCallback() { return engine().exitRequest ? engine().exitRequest() : true; }

// No folder takes the player's files: the log goes to the standard error
// stream, and the player is told once, on screen where there is a display
// and on the standard error stream always, that progress will not be kept.
void reportNothingIsSaved(const std::string& gameName) {
    setLogToStandardError(true);
    std::string tried;
    for (const std::string& folder : unwritableUserFolders())
        tried += (tried.empty() ? "" : ", ") + folder;
    if (tried.empty()) tried = "no folder: neither XDG_DATA_HOME nor HOME is set";
    ZLOGF(kLogWarning, boost::format("no user data folder can be written (tried [%1%]): "
                                     "nothing is saved, the log goes to the error stream") %
                           tried);
    const std::string text =
        (boost::format("No folder could be found where your saved games can be written.\n\n"
                       "Tried: %1%\n\n"
                       "You can play, but your progress and settings will not be kept. To keep "
                       "them, make one of these folders writable (or set XDG_DATA_HOME to a "
                       "folder you can write) and start the game again.") %
         tried)
            .str();
    warningNotice(text, gameName);
}

// Opens the window at the configured size, else at the start values (the
// game's own picture). A configured size larger than the display (a typo
// such as 100000 would ask for gigabytes and crawl) gives way to the start
// values as well. The record keeps the size the window got, so that
// "config.lua" never gets back a size that failed, and whether it got the
// full screen it asked for (without a window manager it is a window), as each
// frame does after.
bool openWindow(platform::Settings s, const EngineConfig& start) {
    EngineConfig& cfg = engineConfig();
    int displayW = 0, displayH = 0;
    if (g_platform->displaySize(displayW, displayH) &&
        (cfg.screenWidth > displayW || cfg.screenHeight > displayH) &&
        (cfg.screenWidth != start.screenWidth || cfg.screenHeight != start.screenHeight)) {
        ZLOGF(kLogWarning,
              boost::format("screen size %1%x%2% is larger than the display (%3%x%4%): "
                            "the start size %5%x%6% is used") %
                  cfg.screenWidth % cfg.screenHeight % displayW % displayH % start.screenWidth %
                  start.screenHeight);
        cfg.screenWidth = start.screenWidth;
        cfg.screenHeight = start.screenHeight;
    }
    s.width = cfg.screenWidth;
    s.height = cfg.screenHeight;
    s.windowed = !cfg.fullscreen;
    g_platform->setSettings(s);
    bool open = g_platform->initiate();
    if (!open && (s.width != start.screenWidth || s.height != start.screenHeight ||
                  s.windowed == start.fullscreen)) {
        ZLOGF(kLogError,
              boost::format("can't open a %1%x%2% window (%3%): the start size %4%x%5% is tried") %
                  s.width % s.height % g_platform->errorMessage() % start.screenWidth %
                  start.screenHeight);
        cfg.screenWidth = start.screenWidth;
        cfg.screenHeight = start.screenHeight;
        cfg.fullscreen = start.fullscreen;
        s.width = cfg.screenWidth;
        s.height = cfg.screenHeight;
        s.windowed = !cfg.fullscreen;
        g_platform->setSettings(s);
        open = g_platform->initiate();
    }
    if (open) cfg.fullscreen = !g_platform->windowed();
    return open;
}

}  // namespace

void setUpdateFunction(GameFunction fn) { engine().frame = std::move(fn); }
void setRenderFunction(GameFunction fn) { engine().render = std::move(fn); }
void setFocusLostFunction(GameFunction fn) { engine().focusLost = std::move(fn); }
void setFocusGainFunction(GameFunction fn) { engine().focusGain = std::move(fn); }
void setExitFunction(GameFunction fn) { engine().exitRequest = std::move(fn); }

void setGameName(const std::string& name) { engine().gameName = name; }
void setMakerName(const std::string& name) { engine().makerName = name; }
void setIconId(int id) { engine().iconId = id & 0xFFFF; }
void setUseLocalFolder(bool local) { engine().localFolder = local; }
const std::string& gameName() { return engine().gameName; }
const std::string& windowTitle() { return engine().title; }

platform::Platform* platformInterface() { return g_platform; }
void setPlatformInterface(platform::Platform* p) { g_platform = p; }
void setPlatformFactory(PlatformFactory factory) { g_factory = std::move(factory); }

bool engineInit(void* parentWindow) {
    EngineState& e = engine();
    e.anotherCopy = false;
    e.stoppedStarting = false;
    e.quit = false;
    e.focused = true;
    e.updateMs = e.renderMs = 0;
    e.frames = 0;
    e.title = kDefaultTitle;
    setUserFolder(std::string());  // nothing is written until a folder is chosen

    // One running copy per user: a second one ends silently.
    if (!e.lock.acquire(e.gameName)) {
        e.anotherCopy = true;
        return false;
    }
    // From the start on, so that a stop asked during the loading is seen by
    // the first frame.
    platform::catchStopSignals();

    e.owned = g_factory ? g_factory() : platform::createPlatform();
    if (!e.owned) {
        // The wording is part of what users and tools read; it stays as it is.
        platform::messageBox("Can't create hge");
        return false;
    }
    g_platform = e.owned.get();

    if (chooseUserFolder(e.localFolder, e.makerName, e.gameName).empty()) {
        reportNothingIsSaved(e.gameName);
    } else {
        const std::string log = userFolder() + "/game.log";
        rotateLogAtStart(log);
        setLogFile(log);
    }
    // Runs append to one log: each begins with its date and time.
    logSessionStart();
    const EngineConfig startValues = engineConfig();
    loadConfig();

    std::string version, copyright;
    Lua::State& lua = Lua::State::instance();
    if (lua.doFile(kTitleScript) == 0) {
        Lua::StackValue title = lua.global("TITLE");
        if (title.isTable()) {
            e.title = title["title"].toString();
            version = title["version"].toString();
            copyright = title["copyright"].toString();
        }
    }
    logRaw((boost::format("%1% v.%2%\npowered by zest v.%3%\n%4%") % e.title % version %
            kEngineVersion % copyright)
               .str());

    if (!e.frame) {
        ZLOG(kLogCritical, "frame function not set");
        return false;
    }
    Lua::FileError broken;
    if (lua.doFile(kEngineScript, &broken) != 0) {
        ZLOG(kLogCritical, "can't load engine config file");
        // The file that broke is named, be it the engine script or a file it
        // runs, with its first error and that error's line; what came from
        // the content shows its control bytes escaped, as the log does.
        const std::string folder = userFolder();
        platform::messageBox(
            (boost::format("%1% cannot start: its %2% %3% in %4% %5%.\n\n"
                           "Reinstall the game to repair its content. The details are in %6%.") %
             e.gameName %
             (broken.file == platform::nativePath(kEngineScript) ? "engine script"
                                                                 : "content file") %
             printableLogText(broken.file) % printableLogText(platform::currentDir()) %
             printableLogText(broken.fault()) %
             (folder.empty() ? std::string("the error stream") : "the file game.log in " + folder))
                .str(),
            "Error");
        return false;
    }
    if (userFolder().empty())
        ZLOG(kLogDebug, "no storage dir: the player's files are kept nowhere");
    else
        ZLOG(kLogDebug, "storage dir : " + userFolder());

    platform::Settings s;
    s.title = e.title;
    s.iconId = e.iconId;
    s.hideCursor = false;
    (void)parentWindow;  // no parent windows on this platform
    platform::Callbacks cb;
    cb.frame = frameCallback;
    cb.render = renderCallback;
    cb.focusLost = focusLostCallback;
    cb.focusGain = focusGainCallback;
    cb.gfxRestore = [] { return true; };
    cb.exitRequest = exitCallback;
    g_platform->setCallbacks(cb);

    // A stop asked while the content was read ends the start here: the
    // window would open only to close, and opening it may take a while.
    if (platform::stopSignal() != 0) {
        e.stoppedStarting = true;
        return false;
    }
    if (!openWindow(s, startValues)) {
        platform::messageBox(
            (boost::format("%1%\n\n%2% could not open its window, not even at its start size "
                           "%3%x%4%.") %
             g_platform->errorMessage() % e.gameName % startValues.screenWidth %
             startValues.screenHeight)
                .str(),
            "Error");
        return false;
    }
    const EngineConfig& cfg = engineConfig();

    initTextures();
    initCursor();
    initSound();  // without a sound device the game runs silently
    setSoundGroupVolume(0, cfg.soundVolume);
    setSoundGroupVolume(1, cfg.musicVolume);
    registerBuiltinAlgorithms();
    return true;
}

void runEngine() {
    if (g_platform) g_platform->start();
}

bool anotherCopyRuns() { return engine().anotherCopy; }
bool stoppedWhileStarting() { return engine().stoppedStarting; }

void requestQuit() { engine().quit = true; }
bool quitRequested() { return engine().quit; }
bool stopSignalled() { return platform::stopSignal() != 0; }
bool hasFocus() { return engine().focused; }

void engineShutdown() {
    EngineState& e = engine();
    e.lock.release();
    platform::releaseStopSignals();
    saveConfig();  // writes nothing when start-up never chose the folder
    freeAllTextures();
    // The device opened at start-up goes with the engine: nothing else in
    // the process keeps it (or the audio driver it chose) alive.
    shutdownSound();
    if (g_platform && e.owned && g_platform == e.owned.get()) {
        double frames = static_cast<double>(e.frames);
        double total = e.updateMs + e.renderMs;
        // With no frames (or no measurable time) the averages read 0.
        float avgUpdate = frames > 0 ? static_cast<float>(e.updateMs / frames) : 0.0f;
        float avgRender = frames > 0 ? static_cast<float>(e.renderMs / frames) : 0.0f;
        float fps = total > 0 ? static_cast<float>(frames * 1000.0 / total) : 0.0f;
        ZLOGF(kLogNotice, boost::format("average update time: %1%") % avgUpdate);
        ZLOGF(kLogNotice, boost::format("average render time: %1%") % avgRender);
        ZLOGF(kLogNotice, boost::format("average FPS: %1%") % fps);
        g_platform->shutdown();
        g_platform = nullptr;
        e.owned.reset();
    }
    setUserFolder(std::string());
    setLogToStandardError(false);
}

void* windowHandle() { return g_platform ? g_platform->windowHandle() : nullptr; }
bool zBufferEnabled() { return false; }

WindowPos centredWindowPosition(int workWidth, int workHeight, int width, int height) {
    return WindowPos{(workWidth - width) / 2, (workHeight - height) / 2};
}

void setFullscreen(bool on) {
    if (!g_platform) {
        engineConfig().fullscreen = on;
        return;
    }
    g_platform->setWindowed(!on);
    // The flag follows the window, not the request: a switch the window
    // system did not carry out (no window manager) changes nothing, and the
    // options and "config.lua" go on saying what the window is.
    engineConfig().fullscreen = !g_platform->windowed();
    if (!on && g_platform->windowed()) {
        int w = 0, h = 0;
        if (g_platform->workArea(w, h)) {
            const EngineConfig& cfg = engineConfig();
            WindowPos pos = centredWindowPosition(w, h, cfg.screenWidth, cfg.screenHeight);
            g_platform->moveWindow(pos.x, pos.y);
        }
    }
}

float getFrameDelta() { return g_platform ? g_platform->delta() : 0.0f; }
int getFrameDeltaMs() { return static_cast<int>(getFrameDelta() * 1000.0f); }
int getTimeMs() { return g_platform ? static_cast<int>(g_platform->time() * 1000.0f) : 0; }

}  // namespace zest
