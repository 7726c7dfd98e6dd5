// An in-memory platform for logic tests: time, keys, mouse and events are set
// by the test; quads are recorded instead of drawn; textures are pixel arrays.
// Tests that need real pixels use the headless SDL platform instead.
#pragma once

#include <deque>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/system.h"

namespace testing_support {

class FakePlatform : public zest::platform::Platform {
public:
    struct FakeTexture {
        int width = 0, height = 0, fileWidth = 0, fileHeight = 0;
        std::vector<std::uint32_t> pixels;
        std::string path;
    };

    // What the test sets.
    float now = 0.0f;
    float frameDelta = 0.0f;
    float mouseX = 0.0f, mouseY = 0.0f;
    bool keys[256] = {};
    std::deque<zest::platform::InputEvent> events;
    bool isWindowed = true;
    // A window system that does not carry out a switch between full screen
    // and a window (no window manager).
    bool refusesSwitch = false;
    int workWidth = 1280, workHeight = 1002;
    bool failInitiate = false;
    // A window wider or taller than this cannot be made (0: any size).
    int maxWindowWidth = 0, maxWindowHeight = 0;
    // The display's size (0: the platform cannot tell).
    int displayWidth = 0, displayHeight = 0;
    // Size given to every texture loaded from an existing file.
    int loadedWidth = 64, loadedHeight = 32;

    // What the test reads.
    std::vector<std::string> logLines;
    std::string logPath;
    std::vector<zest::platform::Quad> quads;
    int scenesBegun = 0, scenesEnded = 0;
    int windowX = -1, windowY = -1;
    std::map<zest::platform::Texture, FakeTexture> textures;
    zest::platform::Settings currentSettings;
    zest::platform::Callbacks callbacks;
    bool initiated = false;
    bool shutDown = false;
    int frames = 0;
    std::vector<std::string> snapshots;

    void setSettings(const zest::platform::Settings& s) override { currentSettings = s; }
    const zest::platform::Settings& settings() const override { return currentSettings; }
    void setCallbacks(const zest::platform::Callbacks& c) override { callbacks = c; }
    void setLogFile(const std::string& path) override { logPath = path; }

    bool initiate() override {
        if (failInitiate) return false;
        if ((maxWindowWidth > 0 && currentSettings.width > maxWindowWidth) ||
            (maxWindowHeight > 0 && currentSettings.height > maxWindowHeight))
            return false;
        initiated = true;
        // Without a window manager a full screen asked for opens as a window.
        isWindowed = currentSettings.windowed || refusesSwitch;
        return true;
    }
    std::string errorMessage() const override { return "fake platform failed"; }
    void start() override {
        while (!step()) {
        }
    }
    bool step() override {
        ++frames;
        now += frameDelta;
        bool end = callbacks.frame ? callbacks.frame() : true;
        if (callbacks.render) {
            beginScene();
            callbacks.render();
            endScene();
        }
        return end;
    }
    void shutdown() override { shutDown = true; }

    bool windowed() const override { return isWindowed; }
    void setWindowed(bool w) override {
        if (!refusesSwitch) isWindowed = w;
    }
    void setHideCursor(bool) override {}
    void* windowHandle() const override { return initiated ? (void*)this : nullptr; }
    bool displaySize(int& w, int& h) override {
        if (displayWidth <= 0 || displayHeight <= 0) return false;
        w = displayWidth;
        h = displayHeight;
        return true;
    }
    bool workArea(int& w, int& h) const override {
        w = workWidth;
        h = workHeight;
        return true;
    }
    void moveWindow(int x, int y) override {
        windowX = x;
        windowY = y;
    }

    float time() const override { return now; }
    float delta() const override { return frameDelta; }
    void mousePos(float& x, float& y) const override {
        x = mouseX;
        y = mouseY;
    }
    bool keyState(int key) const override { return key >= 0 && key < 256 && keys[key]; }
    bool nextEvent(zest::platform::InputEvent& e) override {
        if (events.empty()) return false;
        e = events.front();
        events.pop_front();
        return true;
    }

    bool beginScene() override {
        ++scenesBegun;
        return true;
    }
    void endScene() override { ++scenesEnded; }
    void renderQuad(const zest::platform::Quad& q) override { quads.push_back(q); }

    zest::platform::Texture createTexture(int w, int h) override {
        FakeTexture t;
        t.width = t.fileWidth = w;
        t.height = t.fileHeight = h;
        t.pixels.assign(static_cast<size_t>(w) * h, 0);
        textures[nextId_] = t;
        return nextId_++;
    }
    zest::platform::Texture loadTexture(const std::string& path) override {
        if (!zest::platform::fileExists(path)) return 0;
        zest::platform::Texture id = createTexture(loadedWidth, loadedHeight);
        textures[id].path = path;
        return id;
    }
    void freeTexture(zest::platform::Texture tex) override { textures.erase(tex); }
    int textureWidth(zest::platform::Texture tex, bool fileSize) const override {
        auto it = textures.find(tex);
        return it == textures.end() ? 0 : (fileSize ? it->second.fileWidth : it->second.width);
    }
    int textureHeight(zest::platform::Texture tex, bool fileSize) const override {
        auto it = textures.find(tex);
        return it == textures.end() ? 0 : (fileSize ? it->second.fileHeight : it->second.height);
    }
    std::uint32_t* lockTexture(zest::platform::Texture tex, bool) override {
        auto it = textures.find(tex);
        return it == textures.end() ? nullptr : it->second.pixels.data();
    }
    void unlockTexture(zest::platform::Texture) override {}

    void log(const std::string& line) override {
        logLines.push_back(line);
        if (!logPath.empty()) {
            std::ofstream out(zest::platform::nativePath(logPath), std::ios::app);
            out << line << "\n";
        }
    }
    // Writes a small stand-in file where the picture would go, so numbered
    // names move on as they would.
    bool snapshot(const std::string& path) override {
        snapshots.push_back(path);
        if (!path.empty()) std::ofstream(path, std::ios::binary) << "png";
        return true;
    }

    void setFixedDelta(float s) override { frameDelta = s; }
    void pause(int) override {}
    void injectKey(int key, bool down) override {
        if (key >= 0 && key < 256) keys[key] = down;
    }
    void injectMouse(float x, float y) override {
        mouseX = x;
        mouseY = y;
    }
    void injectEvent(const zest::platform::InputEvent& e) override { events.push_back(e); }
    void injectCloseRequest() override {}
    void injectFocus(bool) override {}
    bool readFrame(std::vector<std::uint32_t>&, int&, int&) override { return false; }

    // True when some log line contains `text`.
    bool logged(const std::string& text) const {
        for (const std::string& l : logLines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    // The log lines that contain `text`, in order.
    std::vector<std::string> loggedLines(const std::string& text) const {
        std::vector<std::string> lines;
        for (const std::string& l : logLines)
            if (l.find(text) != std::string::npos) lines.push_back(l);
        return lines;
    }

private:
    zest::platform::Texture nextId_ = 1;
};

// Installs a fake platform as the engine's interface for one test's life.
class ScopedFakePlatform {
public:
    ScopedFakePlatform();
    ~ScopedFakePlatform();
    FakePlatform& operator*() { return platform_; }
    FakePlatform* operator->() { return &platform_; }

private:
    FakePlatform platform_;
    zest::platform::Platform* previous_;
};

}  // namespace testing_support
