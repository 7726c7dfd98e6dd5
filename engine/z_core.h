// Engine start-up, the frame loop, shutdown and the frame clock.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zest {

namespace platform {
class Platform;  // platform/platform.h, private to the engine
}

using GameFunction = std::function<bool()>;

void setUpdateFunction(GameFunction fn);
void setRenderFunction(GameFunction fn);
void setFocusLostFunction(GameFunction fn);
void setFocusGainFunction(GameFunction fn);
void setExitFunction(GameFunction fn);

void setGameName(const std::string& name);
// The maker's folder between the per-user data home and the game's folder;
// empty (the default) puts the game's folder right in the data home.
void setMakerName(const std::string& name);
void setIconId(int id);
void setUseLocalFolder(bool local);
const std::string& gameName();
// The window title: "\"Z\" engine" until the title script gives one.
const std::string& windowTitle();

// Start-up; false when the engine cannot run. A window that cannot be
// opened at the configured size, or a configured size larger than the
// display, gives way to the start values (those in the record before
// "config.lua" was read); the size the window got is the one kept and
// written back.
bool engineInit(void* parentWindow = nullptr);
// Whether the last `engineInit` stopped only because another copy of the
// game runs (the one start-up that ends without a word and without failing).
bool anotherCopyRuns();
// Whether the last `engineInit` stopped because the system asked the program
// to end (`stopSignalled`) before its window opened: nothing failed, and
// nothing of the player's was read yet.
bool stoppedWhileStarting();
void runEngine();
void requestQuit();
bool quitRequested();
// Whether the system asked the program to end (SIGTERM or SIGINT) since
// `engineInit`: the loop then ends at the next frame, with no question asked,
// and the game saves as a quit does.
bool stopSignalled();
void engineShutdown();

void* windowHandle();
bool zBufferEnabled();
void setFullscreen(bool on);
bool hasFocus();

// The platform interface; null before `engineInit` created it and after
// shutdown released it.
platform::Platform* platformInterface();
// Lets tests run engine parts on a platform of their own (or none); the
// engine does not own it.
void setPlatformInterface(platform::Platform* platform);

// Where a window of the given size sits when centred in the work area.
struct WindowPos {
    int x, y;
};
WindowPos centredWindowPosition(int workWidth, int workHeight, int width, int height);

// Lets tests make start-up use a platform of their choosing; an empty
// factory restores the real one.
using PlatformFactory = std::function<std::unique_ptr<platform::Platform>()>;
void setPlatformFactory(PlatformFactory factory);

// The one frame clock.
float getFrameDelta();
int getFrameDeltaMs();
int getTimeMs();

}  // namespace zest
