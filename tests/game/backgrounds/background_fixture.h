// The manager's and the scenes' tests: the decor fixture's descriptors, a
// temporary content folder holding the background files the test writes,
// a fresh background state, and the manager's texture and sound calls
// recorded instead of made.
#pragma once

#include <string>
#include <vector>

#include "backgrounds/level_background.h"
#include "decor_fixture.h"
#include "platform/system.h"

namespace backgrounds_testing {

class BackgroundTest : public DecorTest {
protected:
    void SetUp() override {
        DecorTest::SetUp();
        previousDir_ = zest::platform::currentDir();
        ASSERT_TRUE(zest::platform::changeDir(dir.path()));
        backgrounds::LevelBackground::Services s;
        s.loadGroup = [this](int id) { calls.push_back("load " + std::to_string(id)); };
        s.freeGroup = [this](int id) { calls.push_back("free " + std::to_string(id)); };
        s.playSound = [this](const std::string& n) { calls.push_back("play " + n); };
        backgrounds::LevelBackground::setServices(s);
    }
    void TearDown() override {
        backgrounds::LevelBackground::unload();
        backgrounds::LevelBackground::setServices({});
        zest::platform::changeDir(previousDir_);
        DecorTest::TearDown();
    }

    // Writes the background file of `key`.
    void writeBackground(const std::string& key, const std::string& text) {
        dir.write("config_gamedata/g_back/" + key + ".lua", text);
    }
    // The calls recorded since the last look, then forgotten.
    std::vector<std::string> takeCalls() {
        std::vector<std::string> c;
        c.swap(calls);
        return c;
    }

    std::vector<std::string> calls;

private:
    std::string previousDir_;
};

}  // namespace backgrounds_testing
