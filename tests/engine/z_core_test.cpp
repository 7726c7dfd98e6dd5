#include "z_core.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/stop_signals.h"
#include "platform/system.h"
#include "support/fake_platform.h"
#include "support/planted.h"
#include "support/redirected_stderr.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "z_config.h"
#include "z_cursor.h"
#include "z_sound.h"
#include "z_userdir.h"

namespace zest {
namespace {

using testing_support::FakePlatform;
using testing_support::ScopedEnv;
using testing_support::TempDir;

// Runs the engine start-up in a scratch content folder with a scratch data
// home, on a fake platform the test can inspect.
class EngineStartup : public ::testing::Test {
protected:
    void SetUp() override {
        oldCwd_ = platform::currentDir();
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
    }
    std::string userDir() const { return dir_.file("home/Quorvelware/" + name_); }

    TempDir dir_;
    // The player's files and the single-instance lock go to the test's own
    // folder, which goes with the test.
    ScopedEnv dataHome_{"XDG_DATA_HOME", dir_.file("home")};
    ScopedEnv runtime_{"XDG_RUNTIME_DIR", dir_.path()};
    std::string name_, oldCwd_;
    FakePlatform* fake_ = nullptr;
};

TEST_F(EngineStartup, StartsWritesBannerAndStorageLineAndShutsDownWithConfig) {
    ASSERT_TRUE(engineInit());
    ASSERT_NE(fake_, nullptr);
    EXPECT_TRUE(fake_->initiated);
    EXPECT_EQ(fake_->currentSettings.title, "Demo");
    // Each run's lines begin with its date and time; a first start has no
    // "config.lua" yet, which is told as a Notice before the banner.
    ASSERT_FALSE(fake_->logLines.empty());
    EXPECT_EQ(fake_->logLines[0].rfind("========== session ", 0), 0u) << fake_->logLines[0];
    EXPECT_TRUE(fake_->logged("Notice    | no config file [" + userDir() + "/config.lua] yet"));
    EXPECT_FALSE(fake_->logged("Error"));
    EXPECT_TRUE(fake_->logged("Demo v.7\npowered by zest v.0.1\nc"));
    EXPECT_TRUE(fake_->logged("storage dir : " + userDir()));
    EXPECT_EQ(fake_->logPath, userDir() + "/game.log");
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

// The box of a start-up stopped by its content names the file that broke,
// the engine script or a file it runs, with its first error and that
// error's line; the log's Error line, before the Critical one, holds the
// same place.
TEST_F(EngineStartup, ABrokenContentFileIsNamedInTheBoxWithItsLine) {
    struct Case {
        const char* what;
        const char* engineScript;  // nullptr: none
        const char* comics;        // nullptr: none; kFifo: a FIFO
        std::string told;
        const char* logged;
    };
    static const char kFifo[] = "";
    const std::string in = " in " + platform::currentDir() + " ";
    const Case cases[] = {
        // Nothing waits on a FIFO, which would hold the start for ever.
        {"a FIFO at a file the engine script runs", "TEXTURES = {}\ndofile('comics.lua')", kFifo,
         "its content file comics.lua" + in + "is not a plain file (a FIFO).",
         "error: cannot open comics.lua: a FIFO, not a plain file."},
        {"a compiled chunk in a file the engine script runs", "TEXTURES = {}\ndofile('comics.lua')",
         "\x1bLuaQ\x01\x04",
         "its content file comics.lua" + in + "is a compiled Lua chunk, not text.",
         "error: cannot read comics.lua: a compiled Lua chunk, not text."},
        // What the content said shows its control bytes as the log does.
        {"an error that carries control bytes", "TEXTURES = {}\ndofile('comics.lua')",
         "NODES = {}\nerror('red \\27[31m\\nline')\n",
         "its content file comics.lua" + in + "is broken at line 2: red \\x1b[31m\\nline.",
         "error: comics.lua:2: red \\x1b[31m\\nline."},
        {"a syntax error in a file the engine script runs", "TEXTURES = {}\ndofile('comics.lua')",
         "NODES = {}\nNODES.a = { type = 4 x = 1 }\n",
         "its content file comics.lua" + in + "is broken at line 2: '}' expected near 'x'.",
         "error: comics.lua:2: '}' expected near 'x'."},
        {"an error while that file runs", "TEXTURES = {}\ndofile('comics.lua')",
         "NODES = {}\nNODES.a.b = 1\n",
         "its content file comics.lua" + in +
             "is broken at line 2: attempt to index field 'a' (a nil value).",
         "error: comics.lua:2: attempt to index field 'a' (a nil value)."},
        {"a file the engine script runs missing", "TEXTURES = {}\ndofile('comics.lua')", nullptr,
         "its content file comics.lua" + in + "is missing.",
         "error: cannot open comics.lua: No such file or directory."},
        {"a syntax error in the engine script", "TEXTURES = {}\nNODES = = {}\n", nullptr,
         "its engine script zest.lua" + in + "is broken at line 2: unexpected symbol near '='.",
         "error: zest.lua:2: unexpected symbol near '='."},
        {"the engine script missing", nullptr, nullptr,
         "its engine script zest.lua" + in + "is missing.",
         "error: cannot open zest.lua: No such file or directory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink("zest.lua");
        ::unlink("comics.lua");
        if (c.engineScript) dir_.write("content/zest.lua", c.engineScript);
        if (c.comics == kFifo)
            ASSERT_EQ(::mkfifo("comics.lua", 0644), 0);
        else if (c.comics)
            dir_.write("content/comics.lua", c.comics);
        testing_support::FifoWatchdog watchdog(dir_.file("content/comics.lua"));
        testing_support::RedirectedStderr box;
        EXPECT_FALSE(engineInit());
        EXPECT_FALSE(watchdog.fired()) << "the start waited on the FIFO";
        const std::string told = box.end();
        EXPECT_NE(told.find("Error: " + name_ + " cannot start: " + c.told +
                            "\n\nReinstall the game to repair its content. The details are in "
                            "the file game.log in " +
                            userDir() + "."),
                  std::string::npos)
            << told;
        EXPECT_FALSE(fake_->initiated);
        const auto error = std::find_if(
            fake_->logLines.begin(), fake_->logLines.end(), [&](const std::string& line) {
                return line.find("| Error     | can't do lua file [zest.lua]. " +
                                 std::string(c.logged)) != std::string::npos;
            });
        ASSERT_NE(error, fake_->logLines.end());
        ASSERT_NE(error + 1, fake_->logLines.end());
        EXPECT_NE(error[1].find("| Critical  | can't load engine config file."), std::string::npos)
            << error[1];
        engineShutdown();
    }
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
    EXPECT_TRUE(anotherCopyRuns());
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
            // The child process that runs this ends without its fixture's
            // end: its folder is removed on the way out, after the engine's
            // own exit steps.
            static std::string folder;
            folder = dir_.path();
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            });
            if (!engineInit()) std::_Exit(2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A logout or a service stop must end the game, not open the question a
// close of the window asks: the signal is seen by the next frame, the loop
// ends there, and afterwards the signal is handled as before the run.
TEST_F(EngineStartup, AStopSignalEndsTheLoopAtTheNextFrameWithoutTheCloseQuestion) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        // As a game started from a desktop has it, whatever this test run has.
        struct sigaction byDefault {};
        struct sigaction before {};
        byDefault.sa_handler = SIG_DFL;
        sigaction(sig, &byDefault, &before);
        int frames = 0, questions = 0;
        setUpdateFunction([&frames, sig] {
            if (++frames == 2) raise(sig);
            if (frames == 10) requestQuit();  // never for ever, whatever happens
            return false;
        });
        setExitFunction([&questions] {
            ++questions;
            return false;
        });
        ASSERT_TRUE(engineInit());
        EXPECT_FALSE(stopSignalled());
        runEngine();
        EXPECT_EQ(frames, 2);
        EXPECT_EQ(questions, 0);
        EXPECT_TRUE(stopSignalled());
        EXPECT_TRUE(quitRequested());
        engineShutdown();
        struct sigaction after {};
        sigaction(sig, &before, &after);
        EXPECT_EQ(after.sa_handler, SIG_DFL);
    }
}

// Nothing at a content file's name holds the game, and a stop asked while
// it starts is answered well within a second, without a frame of the game:
// one asked before the window opens ends the start there, without failing;
// one asked while it opens, at the loop's first frame. The next start
// starts.
TEST_F(EngineStartup, AFifoAtAContentFileHoldsNothingAndAStopDuringTheStartEndsIt) {
    ASSERT_EQ(::unlink("z_title.lua"), 0);
    ASSERT_EQ(::mkfifo("z_title.lua", 0644), 0);
    struct sigaction byDefault {};
    struct sigaction before {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(SIGTERM, &byDefault, &before);
    // The signal comes as the platform is set up, or as the window opens.
    class StoppedWhileStarting : public FakePlatform {
    public:
        explicit StoppedWhileStarting(bool beforeTheWindow) : beforeTheWindow_(beforeTheWindow) {}
        void setCallbacks(const platform::Callbacks& cb) override {
            if (beforeTheWindow_) raise(SIGTERM);
            FakePlatform::setCallbacks(cb);
        }
        bool initiate() override {
            if (!beforeTheWindow_) raise(SIGTERM);
            return FakePlatform::initiate();
        }

    private:
        bool beforeTheWindow_;
    };
    for (const bool beforeTheWindow : {true, false}) {
        SCOPED_TRACE(beforeTheWindow ? "before the window" : "while the window opens");
        setPlatformFactory([this, beforeTheWindow] {
            auto p = std::make_unique<StoppedWhileStarting>(beforeTheWindow);
            fake_ = p.get();
            return std::unique_ptr<platform::Platform>(std::move(p));
        });
        int frames = 0;
        setUpdateFunction([&frames] {
            if (++frames == 10) requestQuit();  // never for ever, whatever happens
            return false;
        });
        testing_support::FifoWatchdog watchdog(dir_.file("content/z_title.lua"));
        const auto start = std::chrono::steady_clock::now();
        const bool started = engineInit();
        EXPECT_EQ(started, !beforeTheWindow);
        if (started) runEngine();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_FALSE(watchdog.fired()) << "the start waited on the FIFO";
        EXPECT_EQ(frames, 0);
        EXPECT_TRUE(stopSignalled());
        EXPECT_EQ(stoppedWhileStarting(), beforeTheWindow);
        EXPECT_EQ(fake_->initiated, !beforeTheWindow);
        EXPECT_TRUE(
            fake_->logged("| Error     | can't do lua file [z_title.lua]. error: cannot "
                          "open z_title.lua: a FIFO, not a plain file."));
        engineShutdown();
        platform::InstanceLock next;
        EXPECT_TRUE(next.acquire(name_));
    }
    sigaction(SIGTERM, &before, nullptr);
}

// A game started to ignore SIGINT (a job started in the background of a
// shell) keeps ignoring it.
TEST_F(EngineStartup, AnIgnoredStopSignalStaysIgnored) {
    struct sigaction ignored {};
    struct sigaction before {};
    ignored.sa_handler = SIG_IGN;
    sigaction(SIGINT, &ignored, &before);
    ASSERT_TRUE(engineInit());
    raise(SIGINT);
    EXPECT_FALSE(stopSignalled());
    engineShutdown();
    struct sigaction after {};
    sigaction(SIGINT, &before, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
}

// A run that no longer reaches its next frame can still be stopped: the
// second request ends the process as the signal would without the game.
TEST(StopSignals, ASecondRequestEndsTheProcessAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            signal(SIGTERM, SIG_DFL);
            platform::catchStopSignals();
            raise(SIGTERM);
            if (platform::stopSignal() != SIGTERM) std::_Exit(2);
            raise(SIGTERM);
            std::_Exit(3);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

// The player's files go to the first data home whose game folder can be
// made and written, and a save lands there. "@" stands for the test's own
// folder; a null home is unset.
TEST_F(EngineStartup, TheUserFolderIsTheFirstDataHomeThatTakesFiles) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* used;
    };
    dir_.write("blocker", "a file where a folder should be");
    const Case cases[] = {
        {"@/data", "@/home", "@/data"},
        {"/proc/nowhere", "@/home", "@/home/.local/share"},
        {"/proc", "@/home", "@/home/.local/share"},
        {"@/blocker", "@/home", "@/home/.local/share"},
        {"relative/data", "@/home", "@/home/.local/share"},
        {nullptr, "@/home", "@/home/.local/share"},
        {"@/data", "/proc/nowhere", "@/data"},
    };
    const auto at = [this](const char* path) {
        std::string p = path ? path : "";
        if (!p.empty() && p[0] == '@') p = dir_.path() + p.substr(1);
        return p;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "-"));
        const std::string xdg = at(c.xdg), home = at(c.home);
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg ? xdg.c_str() : nullptr);
        ScopedEnv homeEnv("HOME", c.home ? home.c_str() : nullptr);
        const std::string folder = at(c.used) + "/Quorvelware/" + name_;
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(engineInit());
        engineShutdown();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(platform::fileExists(folder + "/config.lua"));
        EXPECT_TRUE(platform::fileExists(folder + "/game.log"));
        ::unlink((folder + "/config.lua").c_str());
    }
}

// No data home takes files: the player is told once (headless, on the error
// stream), the log goes to the error stream, nothing is written anywhere,
// and the engine starts and runs all the same.
TEST_F(EngineStartup, WithoutAWritableFolderThePlayerIsToldOnceAndTheGamePlays) {
    for (const char* home : {"/proc/nowhere", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(home ? home : "HOME unset");
        ScopedEnv xdgEnv("XDG_DATA_HOME", "/proc/nowhere");
        ScopedEnv homeEnv("HOME", home);
        int frames = 0;
        setUpdateFunction([&frames] {
            if (++frames == 3) requestQuit();
            return true;
        });
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(engineInit());
        EXPECT_EQ(userFolder(), "");
        runEngine();
        // Shutdown destroys the platform: what it was given is read before.
        EXPECT_TRUE(fake_->logLines.empty());
        engineShutdown();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(frames, 3);
        size_t told = 0;
        for (size_t at = err.find("will not be kept"); at != std::string::npos;
             at = err.find("will not be kept", at + 1))
            ++told;
        EXPECT_EQ(told, 1u) << err;
        EXPECT_NE(err.find("/proc/nowhere/Quorvelware/" + name_), std::string::npos) << err;
        EXPECT_NE(err.find("Warning   | no user data folder can be written"), std::string::npos);
        EXPECT_NE(err.find("no storage dir: the player's files are kept nowhere"),
                  std::string::npos)
            << err;
        // The notice names the game once, as its caption.
        EXPECT_NE(err.find(name_ + ": No folder could be found"), std::string::npos) << err;
        EXPECT_NE(err.find("average FPS"), std::string::npos) << "the log went to the error stream";
        EXPECT_FALSE(platform::fileExists(dir_.file("home")));
    }
    // The next start with a folder logs to its file again.
    ASSERT_TRUE(engineInit());
    EXPECT_TRUE(fake_->logged("storage dir : " + userDir()));
}

// A configured screen larger than the display, or one whose window cannot be
// made, falls back to the start values (the game's own picture). Either way
// "config.lua" gets the size the window really has, never the failed one.
TEST_F(EngineStartup, AWindowThatCannotBeMadeAtTheConfiguredSizeFallsBackToTheStartSize) {
    struct Case {
        const char* size;  // screen_width, screen_heigth
        int maxWidth;      // the widest window the platform makes (0: any)
        int width, height;
        const char* logged;
    };
    const Case cases[] = {
        {"100000, 100000", 0, 1024, 768,
         "screen size 100000x100000 is larger than the display (1280x1024): the start size "
         "1024x768 is used"},
        {"1e300, 1e300", 0, 1024, 768, "is larger than the display (1280x1024)"},
        {"2000, 600", 0, 1024, 768, "screen size 2000x600 is larger than the display"},
        {"1200, 900", 1100, 1024, 768, "can't open a 1200x900 window (fake platform failed)"},
        {"1200, 900", 0, 1200, 900, nullptr},
        {"1280, 1024", 0, 1280, 1024, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        std::string size = c.size;
        const std::string width = size.substr(0, size.find(',')),
                          height = size.substr(size.find(',') + 2);
        dir_.write("home/Quorvelware/" + name_ + "/config.lua",
                   "CONFIG = { screen_width = " + width + ", screen_heigth = " + height +
                       ", fullscreen = 0 }");
        setEngineDefaults();
        engineConfig().screenWidth = 1024;  // the game's start values
        engineConfig().screenHeight = 768;
        setPlatformFactory([this, &c] {
            auto p = std::make_unique<FakePlatform>();
            p->displayWidth = 1280;
            p->displayHeight = 1024;
            p->maxWindowWidth = c.maxWidth;
            fake_ = p.get();
            return std::unique_ptr<platform::Platform>(std::move(p));
        });
        ASSERT_TRUE(engineInit());
        EXPECT_EQ(fake_->currentSettings.width, c.width);
        EXPECT_EQ(fake_->currentSettings.height, c.height);
        EXPECT_EQ(engineConfig().screenWidth, c.width);
        EXPECT_EQ(engineConfig().screenHeight, c.height);
        EXPECT_EQ(
            fake_->logged("Warning   | screen size") || fake_->logged("Error     | can't open"),
            c.logged != nullptr);
        if (c.logged) {
            EXPECT_TRUE(fake_->logged(c.logged));
        }
        engineShutdown();
        const std::string saved = dir_.read("home/Quorvelware/" + name_ + "/config.lua");
        EXPECT_NE(saved.find("screen_width = " + std::to_string(c.width) + ";"), std::string::npos)
            << saved;
        EXPECT_NE(saved.find("screen_heigth = " + std::to_string(c.height) + ";"),
                  std::string::npos);
    }
}

// A full screen the window system does not give at the start (no window
// manager) is a window: the flag says so as soon as the window is open, as
// each frame does after, so that what the game keeps of its settings then is
// what "config.lua" will say.
TEST_F(EngineStartup, AFullScreenNotGivenAtTheStartIsAWindowFromTheStart) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "given");
        setEngineDefaults();
        engineConfig().fullscreen = true;
        setPlatformFactory([this, refused] {
            auto p = std::make_unique<FakePlatform>();
            p->refusesSwitch = refused;
            fake_ = p.get();
            return std::unique_ptr<platform::Platform>(std::move(p));
        });
        ASSERT_TRUE(engineInit());
        EXPECT_EQ(fake_->isWindowed, refused);
        EXPECT_EQ(engineConfig().fullscreen, !refused);
        engineShutdown();
    }
}

// No window at all, not even at the start size: the player reads why in a
// box (headless, on the error stream) and start-up fails; the size that
// failed is not written back.
TEST_F(EngineStartup, WhenNoWindowCanBeMadeStartUpFailsWithAMessage) {
    dir_.write("home/Quorvelware/" + name_ + "/config.lua",
               "CONFIG = { screen_width = 100000, screen_heigth = 100000 }");
    engineConfig().screenWidth = 1024;
    engineConfig().screenHeight = 768;
    setPlatformFactory([this] {
        auto p = std::make_unique<FakePlatform>();
        p->failInitiate = true;
        fake_ = p.get();
        return std::unique_ptr<platform::Platform>(std::move(p));
    });
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(engineInit());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Error: fake platform failed"), std::string::npos) << err;
    EXPECT_NE(err.find("could not open its window, not even at its start size 1024x768"),
              std::string::npos)
        << err;
    EXPECT_FALSE(anotherCopyRuns());
    engineShutdown();
    EXPECT_EQ(dir_.read("home/Quorvelware/" + name_ + "/config.lua").find("100000"),
              std::string::npos);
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

// The full-screen flag says what the window is: a switch the window system
// does not carry out (no window manager) leaves it, either way.
TEST(FullScreenSwitch, TheFlagFollowsTheWindowNotTheRequest) {
    testing_support::ScopedFakePlatform fake;
    engineConfig().fullscreen = false;
    fake->refusesSwitch = true;
    setFullscreen(true);
    EXPECT_TRUE(fake->isWindowed);
    EXPECT_FALSE(engineConfig().fullscreen);
    fake->refusesSwitch = false;
    setFullscreen(true);
    EXPECT_FALSE(fake->isWindowed);
    EXPECT_TRUE(engineConfig().fullscreen);
    fake->refusesSwitch = true;
    fake->windowX = fake->windowY = -1;
    setFullscreen(false);
    EXPECT_FALSE(fake->isWindowed);
    EXPECT_TRUE(engineConfig().fullscreen);
    EXPECT_EQ(fake->windowX, -1);  // a full-screen window is not moved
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
