#include "z_core.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/system.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_config.h"
#include "z_cursor.h"
#include "z_sound.h"
#include "z_userdir.h"

namespace zest {
namespace {

using testing_support::FakePlatform;
using testing_support::TempDir;

// Runs the engine start-up in a scratch content folder with a scratch data
// home, on a fake platform the test can inspect.
class EngineStartup : public ::testing::Test {
protected:
    void SetUp() override {
        oldCwd_ = platform::currentDir();
        const char* xdg = std::getenv("XDG_DATA_HOME");
        oldXdg_ = xdg ? xdg : "";
        hadXdg_ = xdg != nullptr;
        setenv("XDG_DATA_HOME", dir_.file("home").c_str(), 1);
        dir_.write("content/z_title.lua",
                   "TITLE = { title = 'Demo', version = '7', copyright = 'c' }");
        dir_.write("content/zest.lua", "TEXTURES = {}");
        ASSERT_TRUE(platform::changeDir(dir_.file("content")));
        // Each test gets its own lock name so parallel runs do not collide.
        name_ = "zest-core-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        setGameName(name_);
        setMakerName("Quorvelware");
        setUpdateFunction([] { return true; });
        setRenderFunction(nullptr);
        setExitFunction(nullptr);
        setEngineDefaults();
        setPlatformFactory([this] {
            auto p = std::make_unique<FakePlatform>();
            p->frameDelta = 0.016f;
            fake_ = p.get();
            return std::unique_ptr<platform::Platform>(std::move(p));
        });
    }
    void TearDown() override {
        engineShutdown();
        setPlatformFactory(nullptr);
        setUpdateFunction(nullptr);
        platform::changeDir(oldCwd_);
        if (hadXdg_)
            setenv("XDG_DATA_HOME", oldXdg_.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    std::string userDir() const { return dir_.file("home/Quorvelware/" + name_); }

    TempDir dir_;
    std::string name_, oldCwd_, oldXdg_;
    bool hadXdg_ = false;
    FakePlatform* fake_ = nullptr;
};

TEST_F(EngineStartup, StartsWritesBannerAndStorageLineAndShutsDownWithConfig) {
    ASSERT_TRUE(engineInit());
    ASSERT_NE(fake_, nullptr);
    EXPECT_TRUE(fake_->initiated);
    EXPECT_EQ(fake_->currentSettings.title, "Demo");
    // A first start has no "config.lua" yet: its Error comes before the banner.
    EXPECT_TRUE(fake_->logged("Error     | can't do lua file ["));
    EXPECT_TRUE(fake_->logged("Demo v.7\npowered by zest v.0.1\nc"));
    EXPECT_TRUE(fake_->logged("storage dir : " + userDir()));
    EXPECT_EQ(fake_->logPath, userDir() + "\\game.log");
    setUpdateFunction([] {
        requestQuit();
        return true;
    });
    runEngine();
    engineShutdown();
    EXPECT_TRUE(platform::fileExists(userDir() + "/config.lua"));
    EXPECT_EQ(platformInterface(), nullptr);
}

TEST_F(EngineStartup, MissingTitleScriptKeepsDefaultTitleAndStillStarts) {
    ::unlink("z_title.lua");
    ASSERT_TRUE(engineInit());
    EXPECT_EQ(fake_->currentSettings.title, "\"Z\" engine");
    EXPECT_TRUE(fake_->logged("can't do lua file [z_title.lua]"));
}

TEST_F(EngineStartup, MissingEngineScriptFailsBeforeAnyWindow) {
    ::unlink("zest.lua");
    EXPECT_FALSE(engineInit());
    EXPECT_FALSE(fake_->initiated);
    EXPECT_TRUE(fake_->logged("Critical  | can't load engine config file."));
}

TEST_F(EngineStartup, NoFrameFunctionIsCritical) {
    setUpdateFunction(nullptr);
    EXPECT_FALSE(engineInit());
    EXPECT_TRUE(fake_->logged("Critical  | frame function not set."));
}

TEST_F(EngineStartup, FrameFunctionRequestingQuitEndsTheLoopAfterThatFrame) {
    int frames = 0;
    setUpdateFunction([&frames] {
        if (++frames == 3) requestQuit();
        return false;
    });
    ASSERT_TRUE(engineInit());
    runEngine();
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(fake_->frames, 3);
}

TEST_F(EngineStartup, CursorHolderIsMadeAndFollowsTheMouseBeforeTheFrameFunction) {
    hgeVector seen(-1, -1);
    setUpdateFunction([&seen] {
        seen = cursorHolder()->getPosition();
        requestQuit();
        return false;
    });
    ASSERT_TRUE(engineInit());
    ASSERT_TRUE(cursorHolder());
    fake_->injectMouse(33, 44);
    runEngine();
    EXPECT_FLOAT_EQ(seen.x, 33);
    EXPECT_FLOAT_EQ(seen.y, 44);
}

TEST_F(EngineStartup, SecondInstanceIsRefusedSilentlyAndWritesNothing) {
    platform::InstanceLock other;
    ASSERT_TRUE(other.acquire(name_));
    EXPECT_FALSE(engineInit());
    EXPECT_EQ(fake_, nullptr);  // no platform was even created
    engineShutdown();
    EXPECT_FALSE(platform::fileExists(dir_.file("home/Quorvelware")));
}

TEST_F(EngineStartup, APlatformThatCannotBeMadeIsReportedInABoxWithTheDefaultCaption) {
    setPlatformFactory([] { return std::unique_ptr<platform::Platform>(); });
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(engineInit());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              std::string(platform::kDefaultBoxCaption) + ": Can't create hge\n");
}

TEST_F(EngineStartup, ShutdownClosesTheSoundDevice) {
    ASSERT_TRUE(engineInit());
    EXPECT_TRUE(SoundManager::instance().enabled());
    engineShutdown();
    EXPECT_FALSE(SoundManager::instance().enabled());
}

TEST_F(EngineStartup, ShutdownWithoutFramesLogsZeroAverages) {
    ASSERT_TRUE(engineInit());
    engineShutdown();  // the fake goes with it; its lines stay in game.log
    std::string log = dir_.read("home/Quorvelware/" + name_ + "/game.log");
    EXPECT_NE(log.find("| average update time: 0. |"), std::string::npos) << log;
    EXPECT_NE(log.find("| average render time: 0. |"), std::string::npos);
    EXPECT_NE(log.find("| average FPS: 0. |"), std::string::npos);
}

// A process that exits while the engine runs (as the windowing system makes
// it when the display goes away) does not call into the platform on its way
// out: a platform whose display is gone would never answer.
TEST_F(EngineStartup, AnExitWhileRunningLeavesThePlatformAlone) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The real platform shuts itself down when it is destroyed.
    class Unanswering : public FakePlatform {
    public:
        ~Unanswering() override {
            std::fputs("platform shut down at exit\n", stderr);
            std::_Exit(3);
        }
        void shutdown() override {
            std::fputs("platform shut down at exit\n", stderr);
            std::_Exit(3);
        }
    };
    setPlatformFactory([] { return std::unique_ptr<platform::Platform>(new Unanswering); });
    EXPECT_EXIT(
        {
            if (!engineInit()) std::_Exit(2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(WindowCentring, CentresInTheWorkArea) {
    WindowPos p = centredWindowPosition(1280, 1002, 1024, 768);
    EXPECT_EQ(p.x, 128);
    EXPECT_EQ(p.y, 117);
    testing_support::ScopedFakePlatform fake;
    engineConfig().screenWidth = 1024;
    engineConfig().screenHeight = 768;
    setFullscreen(false);
    EXPECT_EQ(fake->windowX, 128);
    EXPECT_EQ(fake->windowY, 117);
    EXPECT_TRUE(fake->isWindowed);
    EXPECT_FALSE(engineConfig().fullscreen);
}

TEST(FrameClock, ReadsThePlatformTimerAndStandsStillWithoutOne) {
    {
        testing_support::ScopedFakePlatform platform;
        platform->frameDelta = 0.0415f;
        platform->now = 12.3456f;
        EXPECT_FLOAT_EQ(getFrameDelta(), 0.0415f);
        EXPECT_EQ(getFrameDeltaMs(), 41);
        EXPECT_EQ(getTimeMs(), 12345);
    }
    platform::Platform* previous = platformInterface();
    setPlatformInterface(nullptr);
    EXPECT_EQ(getFrameDelta(), 0.0f);
    EXPECT_EQ(getFrameDeltaMs(), 0);
    EXPECT_EQ(getTimeMs(), 0);
    setPlatformInterface(previous);
}

}  // namespace
}  // namespace zest
