// A platform that hands every call to another one (by default the real SDL
// platform) and runs a test's hook at the start of each frame callback, so a
// test can drive a whole program run (inject input, ask to close) frame by
// frame without the program knowing.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/platform.h"

namespace testing_support {

class HookedPlatform : public zest::platform::Platform {
public:
    using Hook = std::function<void(zest::platform::Platform&)>;
    HookedPlatform(std::unique_ptr<zest::platform::Platform> inner, Hook hook)
        : inner_(std::move(inner)), hook_(std::move(hook)) {}

    void setCallbacks(const zest::platform::Callbacks& c) override {
        zest::platform::Callbacks wrapped = c;
        wrapped.frame = [this, frame = c.frame] {
            if (hook_) hook_(*inner_);
            return frame ? frame() : true;
        };
        inner_->setCallbacks(wrapped);
    }

    void setSettings(const zest::platform::Settings& s) override { inner_->setSettings(s); }
    const zest::platform::Settings& settings() const override { return inner_->settings(); }
    void setLogFile(const std::string& path) override { inner_->setLogFile(path); }
    bool initiate() override { return inner_->initiate(); }
    std::string errorMessage() const override { return inner_->errorMessage(); }
    void start() override { inner_->start(); }
    bool step() override { return inner_->step(); }
    void shutdown() override { inner_->shutdown(); }
    bool windowed() const override { return inner_->windowed(); }
    void setWindowed(bool w) override { inner_->setWindowed(w); }
    void setHideCursor(bool hide) override { inner_->setHideCursor(hide); }
    void* windowHandle() const override { return inner_->windowHandle(); }
    bool workArea(int& w, int& h) const override { return inner_->workArea(w, h); }
    bool displaySize(int& w, int& h) override { return inner_->displaySize(w, h); }
    void moveWindow(int x, int y) override { inner_->moveWindow(x, y); }
    float time() const override { return inner_->time(); }
    float delta() const override { return inner_->delta(); }
    void mousePos(float& x, float& y) const override { inner_->mousePos(x, y); }
    bool keyState(int key) const override { return inner_->keyState(key); }
    bool nextEvent(zest::platform::InputEvent& e) override { return inner_->nextEvent(e); }
    // A frame begun while `drawQuads` is off never reaches the inner
    // platform: its quads are dropped and nothing is presented, while the
    // game still runs all of its own rendering. Long runs skip the software
    // rasteriser that way.
    bool beginScene() override {
        sceneDrawn_ = drawQuads;
        if (sceneDrawn_) return inner_->beginScene();
        if (sceneOpen_) return false;
        sceneOpen_ = true;
        return true;
    }
    void endScene() override {
        if (sceneDrawn_) {
            inner_->endScene();
        }
        sceneOpen_ = false;
    }
    void renderQuad(const zest::platform::Quad& q) override {
        if (drawQuads) inner_->renderQuad(q);
    }
    zest::platform::Texture createTexture(int w, int h) override {
        return inner_->createTexture(w, h);
    }
    zest::platform::Texture loadTexture(const std::string& path) override {
        return inner_->loadTexture(path);
    }
    void freeTexture(zest::platform::Texture t) override { inner_->freeTexture(t); }
    int textureWidth(zest::platform::Texture t, bool f) const override {
        return inner_->textureWidth(t, f);
    }
    int textureHeight(zest::platform::Texture t, bool f) const override {
        return inner_->textureHeight(t, f);
    }
    std::uint32_t* lockTexture(zest::platform::Texture t, bool r) override {
        return inner_->lockTexture(t, r);
    }
    void unlockTexture(zest::platform::Texture t) override { inner_->unlockTexture(t); }
    void log(const std::string& line) override { inner_->log(line); }
    bool snapshot(const std::string& path) override { return inner_->snapshot(path); }
    void setFixedDelta(float s) override { inner_->setFixedDelta(s); }
    void pause(int ms) override { inner_->pause(ms); }
    void injectKey(int key, bool down) override { inner_->injectKey(key, down); }
    void injectMouse(float x, float y) override { inner_->injectMouse(x, y); }
    void injectEvent(const zest::platform::InputEvent& e) override { inner_->injectEvent(e); }
    void injectCloseRequest() override { inner_->injectCloseRequest(); }
    void injectFocus(bool focused) override { inner_->injectFocus(focused); }
    bool readFrame(std::vector<std::uint32_t>& p, int& w, int& h) override {
        return inner_->readFrame(p, w, h);
    }

    void setHook(Hook hook) { hook_ = std::move(hook); }

    bool drawQuads = true;

private:
    std::unique_ptr<zest::platform::Platform> inner_;
    Hook hook_;
    bool sceneDrawn_ = true;  // the frame begun last reached the inner platform
    bool sceneOpen_ = false;  // an undrawn frame is between begin and end
};

}  // namespace testing_support
