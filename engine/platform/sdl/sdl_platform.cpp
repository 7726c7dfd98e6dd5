// The platform on SDL2: one window with an OpenGL context, the frame loop,
// input, textures loaded through SDL_image, the log file and snapshots.
//
// The loop calls the frame callback and then the render callback; the render
// callback is expected to wrap its drawing in beginScene/endScene itself
// (the engine's does). Nothing is drawn or presented by the loop on its own.
#include <SDL.h>
#include <SDL_image.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/kept_files.h"
#include "platform/sdl/sdl_files.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/window_view.h"
#include "platform/stop_signals.h"
#include "platform/system.h"

namespace zest {
namespace platform {

namespace {

constexpr Uint32 kSdlSystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
// How long a switch between full screen and a window may take the window
// manager before it counts as refused.
constexpr Uint64 kSwitchWaitMs = 500;

// A picture of the content, read only from a regular file; null when it
// cannot be opened or decoded.
SDL_Surface* loadPicture(const std::string& path) {
    SDL_RWops* stream = openContentStream(path);
    return stream ? IMG_Load_RW(stream, 1) : nullptr;
}

bool isHeadlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Pictures freed with a screen leave room in the middle of the heap that the
// allocator would keep for later: it goes back to the system, so that a
// screen left gives its memory back.
void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

class SdlPlatform final : public Platform {
public:
    ~SdlPlatform() override {
        shutdown();
        closeLog();
    }

    void setSettings(const Settings& settings) override {
        settings_ = settings;
        if (!window_) windowed_ = settings.windowed;
    }
    const Settings& settings() const override { return settings_; }
    void setCallbacks(const Callbacks& callbacks) override { callbacks_ = callbacks; }
    void setLogFile(const std::string& path) override {
        closeLog();
        logPath_ = path;
    }

    bool initiate() override;
    std::string errorMessage() const override { return error_; }
    void start() override {
        // The first frame's delta counts from here, not from the loading
        // done since `initiate`.
        lastCounter_ = SDL_GetPerformanceCounter();
        while (!step()) {
        }
    }
    bool step() override;
    void shutdown() override;

    bool windowed() const override { return windowed_; }
    void setWindowed(bool windowed) override;
    void setHideCursor(bool hide) override {
        settings_.hideCursor = hide;
        if (window_) SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
    }
    void* windowHandle() const override { return window_; }
    bool displaySize(int& width, int& height) override {
        if (!startVideo()) return false;
        SDL_DisplayMode desktop{};
        if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return false;
        width = desktop.w;
        height = desktop.h;
        return true;
    }
    bool workArea(int& width, int& height) const override {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
        SDL_Rect r;
        int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
        if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &r) != 0) return false;
        width = r.w;
        height = r.h;
        return true;
    }
    void moveWindow(int x, int y) override {
        if (window_) SDL_SetWindowPosition(window_, x, y);
    }

    float time() const override { return static_cast<float>(time_); }
    float delta() const override { return delta_; }

    void mousePos(float& x, float& y) const override {
        x = mouseX_;
        y = mouseY_;
    }
    bool keyState(int key) const override {
        return key >= 0 && key < 256 && (keyHolds_[key] > 0 || injectedKeys_[key]);
    }
    bool nextEvent(InputEvent& event) override {
        if (events_.empty()) return false;
        event = events_.front();
        events_.pop_front();
        return true;
    }

    bool beginScene() override {
        if (!renderer_.ready() || inScene_) return false;
        inScene_ = true;
        renderer_.beginFrame();
        return true;
    }
    void endScene() override {
        if (!inScene_) return;
        inScene_ = false;
        renderer_.present(windowSize_.drawableWidth, windowSize_.drawableHeight);
        SDL_GL_SwapWindow(window_);
        // A swap into a window waits for the frame to be drawn; without one
        // (headless) the driver would queue frame after frame, each holding
        // its own geometry until it is drawn.
        renderer_.waitForFrame();
        if (memoryFreed_) {
            memoryFreed_ = false;
            giveBackFreedMemory();
        }
    }
    void renderQuad(const Quad& quad) override { renderer_.renderQuad(quad); }

    Texture createTexture(int width, int height) override {
        return renderer_.createTexture(width, height, nullptr, width, height);
    }
    Texture loadTexture(const std::string& path) override;
    void freeTexture(Texture tex) override {
        renderer_.freeTexture(tex);
        memoryFreed_ = true;
    }
    int textureWidth(Texture tex, bool fileSize) const override {
        return renderer_.textureWidth(tex, fileSize);
    }
    int textureHeight(Texture tex, bool fileSize) const override {
        return renderer_.textureHeight(tex, fileSize);
    }
    std::uint32_t* lockTexture(Texture tex, bool readOnly) override {
        return renderer_.lockTexture(tex, readOnly);
    }
    void unlockTexture(Texture tex) override { renderer_.unlockTexture(tex); }

    void log(const std::string& line) override;
    bool snapshot(const std::string& path) override;

    void setFixedDelta(float seconds) override { fixedDelta_ = seconds > 0.0f ? seconds : 0.0f; }
    void pause(int ms) override {
        if (fixedDelta_ <= 0.0f) sleepMs(ms);
    }
    void injectKey(int key, bool down) override {
        if (key >= 0 && key < 256) injectedKeys_[key] = down;
    }
    void injectMouse(float x, float y) override {
        mouseX_ = x;
        mouseY_ = y;
    }
    void injectEvent(const InputEvent& event) override { events_.push_back(event); }
    void injectCloseRequest() override { injectedClose_ = true; }
    void injectFocus(bool focused) override { injectedFocus_.push_back(focused); }
    bool readFrame(std::vector<std::uint32_t>& pixels, int& width, int& height) override {
        if (!renderer_.readFrame(pixels)) return false;
        width = renderer_.width();
        height = renderer_.height();
        return true;
    }

private:
    // Starts SDL's systems once (the display's size may be asked first).
    bool startVideo() {
        if (sdlUp_) return true;
        // SIGTERM and SIGINT are the engine's (platform/stop_signals.h): SDL
        // would turn them into a close of the window, which asks a question
        // no logout waits for.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(kSdlSystems) != 0) return false;
        sdlUp_ = true;
        return true;
    }
    // Takes the pending window events; true when a close request was allowed.
    bool pumpEvents();
    void setFocus(bool focused);
    void pressKey(int slot, int vk);
    void releaseKey(int slot);
    void letGo(int slot);
    void applyHeldReleases();
    void pushKeyPress(int vk, std::uint16_t chr) {
        events_.push_back(InputEvent{kEventKeyDown, vk, chr});
    }
    void setMouseFromWindow(int x, int y);
    // Asks the window what size it really has (after it was made, and
    // whenever its size or full-screen state may have changed).
    void refreshWindowSize();
    // Whether the window took the state SDL was last asked for, full screen
    // or a window: waits a moment for the window manager, which carries the
    // switch out. Without one, or when it refuses, the window stays as it was
    // while SDL reports the new state.
    bool switchTook();
    // Asks SDL for full screen or a window of the settings' size; false when
    // SDL could not even try.
    bool askWindowed(bool windowed);
    // Sleeps out the rest of the frame when the loop paces itself.
    void paceFrame();
    void closeLog() {
        if (logFile_) std::fclose(logFile_);
        logFile_ = nullptr;
        logOpenFailed_ = false;
    }

    Settings settings_;
    Callbacks callbacks_;
    std::string error_;
    std::string logPath_;
    std::FILE* logFile_ = nullptr;
    bool logOpenFailed_ = false;

    bool sdlUp_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    GlRenderer renderer_;
    bool windowed_ = true;
    bool inScene_ = false;
    // Memory freed since the last frame was shown (pictures), to give back
    // after it; the start-up's own (its scripts read, its shaders built)
    // goes back after the first frame.
    bool memoryFreed_ = true;
    WindowSize windowSize_;
    double pacePeriod_ = 0.0;  // seconds per frame, 0 when not pacing
    Uint64 nextFrame_ = 0;     // performance counter at which the next frame is due
    bool focused_ = true;

    Uint64 lastCounter_ = 0;
    double time_ = 0.0;  // summed in double so that long runs keep their precision
    float delta_ = 0.0f, fixedDelta_ = 0.0f;

    float mouseX_ = 0.0f, mouseY_ = 0.0f;
    // How many physical keys (both shifts, say) hold each code down.
    unsigned char keyHolds_[256] = {};
    bool injectedKeys_[256] = {};
    // The code each scan code pressed (letters follow the layout at press time).
    // Mouse buttons share the table past the scan codes.
    static constexpr int kSlots = SDL_NUM_SCANCODES + 8;
    int scanVk_[kSlots] = {};
    // A press and its release that arrive in one pump (a tap, a fast or a
    // scripted click) would leave the key up before the frame ever sampled
    // it: such a release is held back to the next pump, so the press is seen
    // in one frame and the release in the next.
    bool pressedInPump_[kSlots] = {};
    std::vector<int> heldReleases_;
    std::deque<InputEvent> events_;
    bool injectedClose_ = false;
    std::deque<bool> injectedFocus_;
};

bool SdlPlatform::initiate() {
    if (window_) return true;
    error_.clear();
    if (settings_.width <= 0 || settings_.height <= 0) {
        error_ = "Invalid screen size";
        return false;
    }
    if (!startVideo()) {
        error_ = std::string("Can't initialise video: ") + SDL_GetError();
        return false;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    // A window larger than the display could not be seen whole: it is held
    // to the display, and the frame, which keeps its size, is scaled into it.
    int windowW = settings_.width, windowH = settings_.height;
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        holdWithinDisplay(windowW, windowH, desktop.w, desktop.h);

    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    windowed_ = settings_.windowed;
    Uint32 flags = SDL_WINDOW_OPENGL | (windowed_ ? 0u : Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP));
    window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, windowW, windowH, flags);
    if (!window_) {
        error_ = std::string("Can't create window: ") + SDL_GetError();
        shutdown();
        return false;
    }
    if (!windowed_ && !switchTook()) {
        settings_.windowed = windowed_ = true;
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, windowW, windowH);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_ || SDL_GL_MakeCurrent(window_, context_) != 0) {
        error_ = std::string("Can't create OpenGL context: ") + SDL_GetError();
        shutdown();
        return false;
    }
    // Headless there is nothing to wait for; on a display the frame rate
    // follows the monitor instead of spinning. Where the display cannot wait
    // for its vertical sync the loop paces itself to the display's rate.
    const bool headless = isHeadlessDriver(SDL_GetCurrentVideoDriver());
    bool vsync = false;
    if (headless)
        SDL_GL_SetSwapInterval(0);
    else
        vsync = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() != 0;
    SDL_DisplayMode mode{};
    int refreshHz = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
    if (refreshHz <= 0) {
        int display = SDL_GetWindowDisplayIndex(window_);
        if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0)
            refreshHz = mode.refresh_rate;
    }
    pacePeriod_ = framePacingPeriod(headless, vsync, refreshHz);
    nextFrame_ = 0;
    std::string glError;
    if (!renderer_.init(settings_.width, settings_.height, glError)) {
        error_ = "Can't set up rendering: " + glError;
        shutdown();
        return false;
    }

    // There are no resource files to hold icons: an icon beside the game
    // stands in for the numbered one.
    if (settings_.iconId != 0 && fileExists("icon.png")) {
        if (SDL_Surface* icon = loadPicture("icon.png")) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        }
    }
    SDL_ShowCursor(settings_.hideCursor ? SDL_DISABLE : SDL_ENABLE);
    SDL_StartTextInput();

    refreshWindowSize();
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    setMouseFromWindow(mx, my);
    time_ = 0.0;
    delta_ = 0.0f;
    focused_ = true;
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlPlatform::shutdown() {
    if (context_) {
        SDL_GL_MakeCurrent(window_, context_);
        renderer_.release();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (sdlUp_) {
        IMG_Quit();
        // Other modules may hold SDL systems of their own (sound): only ours go.
        SDL_QuitSubSystem(kSdlSystems);
        sdlUp_ = false;
    }
    inScene_ = false;
}

bool SdlPlatform::step() {
    if (!window_) return true;
    if (pumpEvents()) return true;

    Uint64 now = SDL_GetPerformanceCounter();
    float real = static_cast<float>(static_cast<double>(now - lastCounter_) /
                                    static_cast<double>(SDL_GetPerformanceFrequency()));
    lastCounter_ = now;
    delta_ = fixedDelta_ > 0.0f ? fixedDelta_ : real;
    time_ += delta_;

    // Without a frame function there is nothing to run.
    if (!callbacks_.frame || callbacks_.frame()) return true;
    if (callbacks_.render) callbacks_.render();
    if (pacePeriod_ > 0.0) paceFrame();
    return false;
}

void SdlPlatform::paceFrame() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 period = static_cast<Uint64>(pacePeriod_ * frequency);
    const Uint64 now = SDL_GetPerformanceCounter();
    nextFrame_ = nextFrame_ == 0 ? now + period : nextFrame_ + period;
    if (now >= nextFrame_) {
        // Late (a slow frame, a stay in the background): no hurrying to
        // catch up, the schedule starts again from here.
        nextFrame_ = now;
        return;
    }
    std::this_thread::sleep_for(
        std::chrono::duration<double>(static_cast<double>(nextFrame_ - now) / frequency));
}

void SdlPlatform::refreshWindowSize() {
    if (!window_) return;
    WindowSize reported;
    SDL_GetWindowSize(window_, &reported.width, &reported.height);
    SDL_GL_GetDrawableSize(window_, &reported.drawableWidth, &reported.drawableHeight);
    int w = 0, h = 0;
    const bool native = nativeWindowSize(window_, w, h);
    windowSize_ = realWindowSize(reported, native, w, h);
}

bool SdlPlatform::pumpEvents() {
    applyHeldReleases();
    bool closeAsked = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closeAsked = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    refreshWindowSize();
                break;
            case SDL_KEYDOWN: {
                int vk = virtualKeyFromKeyboard(e.key.keysym.scancode, e.key.keysym.sym);
                if (!e.key.repeat) pressKey(e.key.keysym.scancode, vk);
                pushKeyPress(vk, static_cast<std::uint16_t>(controlCharacterOfKey(vk)));
                break;
            }
            case SDL_KEYUP:
                releaseKey(e.key.keysym.scancode);
                break;
            case SDL_TEXTINPUT:
                for (char16_t unit : utf8ToUtf16(e.text.text)) pushKeyPress(0, unit);
                break;
            case SDL_MOUSEMOTION:
                setMouseFromWindow(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                setMouseFromWindow(e.button.x, e.button.y);
                int slot = SDL_NUM_SCANCODES + (e.button.button & 7);
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    pressKey(slot, virtualKeyFromMouseButton(e.button.button));
                else
                    releaseKey(slot);
                break;
            }
            default:
                break;
        }
    }
    while (!injectedFocus_.empty()) {
        setFocus(injectedFocus_.front());
        injectedFocus_.pop_front();
    }
    if (injectedClose_) {
        injectedClose_ = false;
        closeAsked = true;
    }
    if (!closeAsked) return false;
    // No exit function: nothing objects to closing.
    return callbacks_.exitRequest ? callbacks_.exitRequest() : true;
}

void SdlPlatform::setFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    const Callback& cb = focused ? callbacks_.focusGain : callbacks_.focusLost;
    if (cb) cb();
}

void SdlPlatform::applyHeldReleases() {
    for (int slot : heldReleases_) letGo(slot);
    heldReleases_.clear();
    std::fill(std::begin(pressedInPump_), std::end(pressedInPump_), false);
}

void SdlPlatform::pressKey(int slot, int vk) {
    if (slot < 0 || slot >= kSlots) return;
    auto held = std::find(heldReleases_.begin(), heldReleases_.end(), slot);
    if (held != heldReleases_.end()) {
        // Down, up and down again in one pump: the key simply stays down.
        heldReleases_.erase(held);
        return;
    }
    if (scanVk_[slot] != 0 || vk <= 0 || vk > 255) return;  // already down, or no code
    scanVk_[slot] = vk;
    ++keyHolds_[vk];
    pressedInPump_[slot] = true;
}

void SdlPlatform::releaseKey(int slot) {
    if (slot < 0 || slot >= kSlots || scanVk_[slot] == 0) return;
    if (pressedInPump_[slot]) {
        heldReleases_.push_back(slot);
        return;
    }
    letGo(slot);
}

void SdlPlatform::letGo(int slot) {
    int vk = scanVk_[slot];
    if (vk == 0) return;
    scanVk_[slot] = 0;
    if (keyHolds_[vk] > 0) --keyHolds_[vk];
}

void SdlPlatform::setMouseFromWindow(int x, int y) {
    windowToFrame(settings_.width, settings_.height, windowSize_.width, windowSize_.height, x, y,
                  mouseX_, mouseY_);
}

bool SdlPlatform::askWindowed(bool windowed) {
    if (SDL_SetWindowFullscreen(window_, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return false;
    if (windowed) SDL_SetWindowSize(window_, settings_.width, settings_.height);
    return true;
}

bool SdlPlatform::switchTook() {
    const Uint64 until = SDL_GetTicks64() + kSwitchWaitMs;
    for (;;) {
        WindowSize reported;
        SDL_GL_GetDrawableSize(window_, &reported.drawableWidth, &reported.drawableHeight);
        int w = 0, h = 0;
        const bool native = nativeWindowSize(window_, w, h);
        if (platform::switchTook(reported, native, w, h)) return true;
        if (SDL_GetTicks64() >= until) return false;
        SDL_Delay(10);
    }
}

void SdlPlatform::setWindowed(bool windowed) {
    if (!window_) {
        settings_.windowed = windowed_ = windowed;
        return;
    }
    if (windowed == windowed_) return;
    if (!askWindowed(windowed)) return;
    if (switchTook()) {
        settings_.windowed = windowed_ = windowed;
    } else {
        // SDL is told the state the window kept, so that its word and the
        // engine's full-screen flag stay the window's own.
        askWindowed(windowed_);
    }
    refreshWindowSize();
}

// A picture decoded as bytes red, green, blue, alpha (what a PNG with alpha
// gives) is put in the renderer's order where it lies, red and blue swapped:
// no second copy of a full-screen picture is made on the way to the driver.
bool swapRedAndBlueInPlace(SDL_Surface* s) {
    if (s->format->format != SDL_PIXELFORMAT_ABGR8888) return false;
    if (SDL_LockSurface(s) != 0) return false;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const std::uint32_t p = row[x];
            row[x] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
        }
    }
    SDL_UnlockSurface(s);
    return true;
}

// The picture of the file as 0xAARRGGBB pixels, null when it cannot be read.
SDL_Surface* decodePicture(const std::string& file) {
    SDL_Surface* loaded = loadPicture(file);
    if (!loaded) return nullptr;
    SDL_Surface* argb =
        loaded->format->format == SDL_PIXELFORMAT_ARGB8888 || swapRedAndBlueInPlace(loaded)
            ? loaded
            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb != loaded) SDL_FreeSurface(loaded);
    return argb;
}

Texture SdlPlatform::loadTexture(const std::string& path) {
    if (!renderer_.ready()) return 0;
    const std::string file = nativePath(path);
    SDL_Surface* kept = kept_files::picture(file);
    SDL_Surface* argb = kept ? kept : decodePicture(file);
    if (!argb) return 0;
    // Handed to the driver straight from the decoded picture: the driver's
    // copy is the only one kept (unless a test program keeps the picture).
    SDL_LockSurface(argb);
    Texture tex =
        renderer_.createTexture(argb->w, argb->h, static_cast<const std::uint32_t*>(argb->pixels),
                                argb->w, argb->h, argb->pitch / 4);
    SDL_UnlockSurface(argb);
    if (!kept && !kept_files::keepPicture(file, argb)) SDL_FreeSurface(argb);
    return tex;
}

void SdlPlatform::log(const std::string& line) {
    if (logPath_.empty()) return;
    // Opened once per run, never through a link or into a FIFO (see
    // openLogFile); a log that cannot be opened drops its lines, and is not
    // tried again (and told again) for every one of them.
    if (!logFile_ && !logOpenFailed_) {
        logFile_ = openLogFile(logPath_);
        logOpenFailed_ = logFile_ == nullptr;
    }
    if (!logFile_) return;
    // Written as bytes: nothing in the line is read as a directive.
    std::fwrite(line.data(), 1, line.size(), logFile_);
    std::fputc('\n', logFile_);
    std::fflush(logFile_);
}

// Writes the surface as a PNG into a file made new; `taken` tells that
// something already stood at the name (and was left alone).
bool savePngAsNewFile(SDL_Surface* surface, const std::string& file, bool& taken) {
    int fd = createNewFile(file);
    taken = fd < 0 && errno == EEXIST;
    if (fd < 0) return false;
    std::FILE* stream = ::fdopen(fd, "wb");
    if (!stream) {
        ::close(fd);
        ::unlink(file.c_str());
        return false;
    }
    // The stream goes with the SDL handle, closed by the save.
    SDL_RWops* out = SDL_RWFromFP(stream, SDL_TRUE);
    if (!out) std::fclose(stream);
    const bool ok = out && IMG_SavePNG_RW(surface, out, 1) == 0;
    if (!ok) ::unlink(file.c_str());
    return ok;
}

bool SdlPlatform::snapshot(const std::string& path) {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    if (!readFrame(pixels, w, h)) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    bool ok = false, taken = false;
    if (!path.empty()) {
        ok = savePngAsNewFile(surface, nativePath(path), taken);
    } else {
        taken = true;
        for (int i = 1; i <= 999 && !ok && taken; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "shot%03d.png", i);
            ok = savePngAsNewFile(surface, name, taken);
        }
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

std::unique_ptr<Platform> createPlatform() { return std::make_unique<SdlPlatform>(); }

const char* const kDefaultBoxCaption = "Error";

namespace {

// A box needs a display; headless runs have none.
bool displayForBoxes() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return !isHeadlessDriver(SDL_GetCurrentVideoDriver());
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return !isHeadlessDriver(driver) && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
}

// Columns of a box's lines: the system's box does not break them itself.
constexpr std::size_t kBoxColumns = 72;

// Ends the processes the thread `tid` of this process started (the box's
// own process); nothing when the system does not list them.
void endChildrenOfThread(pid_t tid) {
    const std::string list =
        "/proc/" + std::to_string(::getpid()) + "/task/" + std::to_string(tid) + "/children";
    std::FILE* file = std::fopen(list.c_str(), "r");
    if (!file) return;
    long child = 0;
    while (std::fscanf(file, "%ld", &child) == 1)
        if (child > 0) ::kill(static_cast<pid_t>(child), SIGKILL);
    std::fclose(file);
}

// The system's box waits for the player's answer, nothing else: on X11 it
// is a process of its own, which the thread showing it waits for whatever
// signal comes. So the box is shown from a thread of its own while this one
// looks for a stop (SIGTERM, SIGINT): a stop closes it, and the game goes
// on to its end as a stop makes it, releasing its lock, instead of standing
// until somebody answers. A stop asked before the box shows none.
bool showBox(Uint32 kind, const std::string& text, const std::string& caption) {
    if (!displayForBoxes() || stopSignal() != 0) return false;
    const std::string wrapped = wrapBoxText(text, kBoxColumns);
    std::atomic<bool> done{false};
    std::atomic<pid_t> boxThread{0};
    int result = -1;
    std::thread box([&] {
        boxThread = static_cast<pid_t>(::syscall(SYS_gettid));
        result = SDL_ShowSimpleMessageBox(kind, caption.c_str(), wrapped.c_str(), nullptr);
        done = true;
    });
    constexpr int kLookEveryMs = 20;
    while (!done) {
        if (stopSignal() != 0 && boxThread != 0) endChildrenOfThread(boxThread);
        std::this_thread::sleep_for(std::chrono::milliseconds(kLookEveryMs));
    }
    box.join();
    return result == 0;
}

}  // namespace

void messageBox(const std::string& text, const std::string& captionIn) {
    const std::string caption = captionIn.empty() ? kDefaultBoxCaption : captionIn;
    // Headless runs (and failures to show a box) write the message where a
    // console user sees it.
    if (showBox(SDL_MESSAGEBOX_ERROR, text, caption)) return;
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

bool warningBox(const std::string& text, const std::string& caption) {
    return showBox(SDL_MESSAGEBOX_WARNING, text, caption);
}

}  // namespace platform
}  // namespace zest
