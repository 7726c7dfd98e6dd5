// The engine's only window onto the operating system.
//
// Everything the engine needs from the machine goes through the abstract
// `Platform` below (window, frame loop, timer, input, quads and textures,
// log file, snapshot, message box) and the free functions of `system.h`
// (single-instance lock, folders, files, clock). The SDL2 backend lives in
// platform/sdl/ and is the only code that includes SDL headers; the rest of
// zest speaks only to this interface and the game only to zest.
#pragma once

#ifndef ZEST_PLATFORM_ACCESS
#error "engine/platform is private to the zest engine: include zest's own headers (z_*.h)"
#endif

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "z_quad.h"

namespace zest {
namespace platform {

// One queued input event. Type 1 is a key press; `chr` carries the character
// it typed (Backspace 8, Tab 9, Enter 13, Escape 27, or the typed text as one
// UTF-16 unit), 0 when the key typed nothing.
struct InputEvent {
    int type = 0;
    int key = 0;  // Windows virtual-key code
    std::uint16_t chr = 0;
};
constexpr int kEventKeyDown = 1;

// The frame loop callbacks. Each returns bool: the frame function ends the loop
// by returning true, the exit function allows a close request by returning true.
using Callback = std::function<bool()>;

struct Callbacks {
    Callback frame;
    Callback render;
    Callback focusLost;
    Callback focusGain;
    Callback gfxRestore;
    Callback exitRequest;
};

// What the window is made with. The frame is always 32-bit colour without a
// depth buffer, the platform plays no sound of its own (the engine's sound
// manager does), shows no splash, and keeps the loop running without focus.
struct Settings {
    std::string title = "\"Z\" engine";
    int iconId = 0;
    int width = 800;
    int height = 600;
    bool windowed = true;
    bool hideCursor = false;
};

class Platform {
public:
    virtual ~Platform() = default;

    // --- states set before `initiate` -----------------------------------
    virtual void setSettings(const Settings& settings) = 0;
    virtual const Settings& settings() const = 0;
    virtual void setCallbacks(const Callbacks& callbacks) = 0;
    // Path of the log file; each `log` call appends one line to it.
    virtual void setLogFile(const std::string& path) = 0;

    // --- life cycle -------------------------------------------------------
    // Opens the window (or the hidden headless surface) and the renderer.
    virtual bool initiate() = 0;
    virtual std::string errorMessage() const = 0;
    // Runs the frame loop until the frame callback returns true or the
    // loop is ended by an allowed exit request.
    virtual void start() = 0;
    // Runs one iteration of the loop (events, frame, render); returns true
    // when the loop would end. Tests drive the engine frame by frame with it.
    virtual bool step() = 0;
    virtual void shutdown() = 0;

    // --- states that may change while running -----------------------------
    // The window's own state; a switch the window system does not carry
    // out (full screen without a window manager) leaves it as it was.
    virtual bool windowed() const = 0;
    virtual void setWindowed(bool windowed) = 0;
    virtual void setHideCursor(bool hide) = 0;
    // Native window handle (an SDL_Window* here), null when there is none.
    virtual void* windowHandle() const = 0;
    // Size of the primary display's usable work area in pixels.
    virtual bool workArea(int& width, int& height) const = 0;
    // Size of the display the window opens on, in pixels; may be asked
    // before `initiate`. False when the platform cannot tell.
    virtual bool displaySize(int& width, int& height) {
        static_cast<void>(width);
        static_cast<void>(height);
        return false;
    }
    virtual void moveWindow(int x, int y) = 0;

    // --- timer ---------------------------------------------------------------
    virtual float time() const = 0;   // seconds since `initiate`
    virtual float delta() const = 0;  // seconds of the last frame

    // --- input ---------------------------------------------------------------
    // Mouse position in frame pixels (the configured size), whatever the
    // window is scaled to.
    virtual void mousePos(float& x, float& y) const = 0;
    virtual bool keyState(int key) const = 0;
    // Takes the next queued input event; false when the queue is empty.
    virtual bool nextEvent(InputEvent& event) = 0;

    // --- drawing -------------------------------------------------------------
    // The frame is a persistent target of the configured size: nothing
    // clears it between frames.
    virtual bool beginScene() = 0;
    virtual void endScene() = 0;
    virtual void renderQuad(const Quad& quad) = 0;

    // --- textures ------------------------------------------------------------
    virtual Texture createTexture(int width, int height) = 0;
    virtual Texture loadTexture(const std::string& path) = 0;  // 0 on failure
    virtual void freeTexture(Texture tex) = 0;
    // fileSize false: the stored size (row length of a lock);
    // true: the size of the image as it was in its file.
    virtual int textureWidth(Texture tex, bool fileSize) const = 0;
    virtual int textureHeight(Texture tex, bool fileSize) const = 0;
    // 32-bit pixels 0xAARRGGBB, rows of the stored width; null on failure.
    virtual std::uint32_t* lockTexture(Texture tex, bool readOnly) = 0;
    virtual void unlockTexture(Texture tex) = 0;

    // --- misc ----------------------------------------------------------------
    // Appends `line` literally (no format directives) plus a line end.
    virtual void log(const std::string& line) = 0;
    // Waits `ms` milliseconds for the player to see what the frame shows.
    // Under a fixed frame delta the game's clock does not follow the wall's:
    // nothing the game decides waits on the wall clock, and it returns at once.
    virtual void pause(int ms) = 0;
    // Writes the current frame to a new image file: whatever already stands
    // at the path (a file, a folder, a link, even one to nowhere) is left as
    // it is and the snapshot fails. An empty path takes the first free
    // "shotNNN.png" of the current folder.
    virtual bool snapshot(const std::string& path) = 0;

    // --- test hooks ------------------------------------------------------------
    // A fixed frame delta in seconds (0 = real time).
    virtual void setFixedDelta(float seconds) = 0;
    virtual void injectKey(int key, bool down) = 0;
    virtual void injectMouse(float x, float y) = 0;
    virtual void injectEvent(const InputEvent& event) = 0;
    // Asks the loop to behave as if the user closed the window.
    virtual void injectCloseRequest() = 0;
    virtual void injectFocus(bool focused) = 0;
    // Reads the persistent frame back as 0xAARRGGBB rows, top row first.
    virtual bool readFrame(std::vector<std::uint32_t>& pixels, int& width, int& height) = 0;
};

// Creates the platform (the SDL2 backend); null when it cannot be made.
std::unique_ptr<Platform> createPlatform();

// Test hook: from now on each picture and sound file under `folder` is
// decoded once and kept for the rest of the process, for every platform and
// audio device made after (a test program starts the game from the same
// content hundreds of times); a file changed since is decoded again. Empty:
// nothing is kept, as in the game.
void keepDecodedFilesUnder(const std::string& folder);

// The caption of an error box when none is given, as the system words it.
extern const char* const kDefaultBoxCaption;
// Shows a modal error box (or writes to stderr when no display exists); an
// empty caption takes the default one.
void messageBox(const std::string& text, const std::string& caption = std::string());
// Shows a modal box with the warning icon where a display exists; false
// when none was shown (headless, or the system could not show one).
bool warningBox(const std::string& text, const std::string& caption);

}  // namespace platform
}  // namespace zest
