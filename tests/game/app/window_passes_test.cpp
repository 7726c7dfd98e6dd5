#include "app/window_passes.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/app_focus.h"
#include "shell/key_bindings.h"
#include "shell/window_table.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_config.h"
#include "z_core.h"
#include "z_fx.h"
#include "z_input.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_userdir.h"

namespace shell {
namespace {

const int kF2 = 113;
const int kF9 = 120;

enum Pass { kUpdate = 0, kFrame = 1, kRender = 2 };

// The passes are checked against their orders as window numbers; `window`
// turns a number of those lists into its id.
WindowId window(int number) { return static_cast<WindowId>(number); }
const int kQuitConfirm = windowNumber(WindowId::A22_QUIT_CONFIRM);
const int kSaveFailed = windowNumber(WindowId::A48_SAVE_FAILED);
const int kLeaveUnsaved = windowNumber(WindowId::A49_LEAVE_UNSAVED);

// The window numbers every handler records, and which handlers answer false.
std::vector<int> g_passCalls[3];
bool g_fails[3][kWindowTableSize];

bool record(Pass pass, int id) {
    g_passCalls[pass].push_back(id);
    return !g_fails[pass][id];
}

template <int Id>
bool updateStep() {
    return record(kUpdate, Id);
}
template <int Id>
bool frameStep() {
    return record(kFrame, Id);
}
template <int Id>
bool renderStep() {
    return record(kRender, Id);
}

template <std::size_t... I>
void registerRecorders(std::index_sequence<I...>) {
    (registerWindowHandlers(static_cast<WindowId>(I), &updateStep<I>, &frameStep<I>,
                            &renderStep<I>),
     ...);
}

// Counts the screenshots the update pass asks for.
class SnapshotPlatform : public testing_support::FakePlatform {
public:
    std::vector<std::string> snapshots;
    bool snapshot(const std::string& path) override {
        snapshots.push_back(path);
        return true;
    }
};

const std::vector<int> kUpdateOrder = {1,  2,  3,  4,  5,  6,  7,  9,  10, 13, 14, 15, 16, 17, 18,
                                       12, 19, 20, 21, 23, 25, 24, 26, 27, 32, 33, 34, 35, 36, 37,
                                       38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 11, 29, 30, 31, 8};
const std::vector<int> kFrameOrder = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  13, 10, 14, 15, 16, 17, 18, 12, 19, 20, 21, 23, 25, 24,
    26, 27, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 11, 48, 29, 30};
const std::vector<int> kRenderOrder = {
    29, 30, 1,  2,  3,  4,  5,  6,  7,  9,  13, 10, 14, 15, 16, 17, 18, 12, 19, 21, 23, 25, 24, 26,
    27, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 11, 20, 8,  48, 22, 49};

// Nothing lowers the engine's quit flag once it is raised, so every scenario
// that may raise it runs in a child process and reports through its exit
// code; the flag of this process stays down.
// Only the child's own failures count: the ones of earlier scenarios are
// inherited with the process.
bool failedSince(int firstPart) {
    const ::testing::TestResult* result =
        ::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = firstPart; i < result->total_part_count(); ++i)
        if (result->GetTestPartResult(i).failed()) return true;
    return false;
}

template <class Scenario>
void inChildProcess(Scenario scenario) {
    const int firstPart =
        ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    EXPECT_EXIT(
        {
            scenario();
            std::exit(failedSince(firstPart) ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

class WindowPasses : public ::testing::Test {
protected:
    void SetUp() override {
        previous = zest::platformInterface();
        zest::setPlatformInterface(&platform);
        zest::setUserFolder(userDir.path());
        registerRecorders(std::make_index_sequence<kWindowTableSize>());
        for (auto& calls : g_passCalls) calls.clear();
        for (auto& pass : g_fails)
            for (bool& fails : pass) fails = false;
    }
    void TearDown() override {
        zest::setUserFolder("");
        zest::setPlatformInterface(previous);
    }
    // The key goes down in one frame and up in the next; the pass runs in the
    // frame of the release.
    void tapKey(int code) {
        platform.keys[code] = true;
        zest::updateInput();
        platform.keys[code] = false;
        zest::updateInput();
    }
    void openAllWindowsBut(WindowId skipped) {
        for (int n = 0; n < kWindowTableSize; ++n)
            if (n != windowNumber(skipped)) openWindow(window(n));
    }
    void clearCalls() {
        for (auto& calls : g_passCalls) calls.clear();
    }

    SnapshotPlatform platform;

    testing_support::TempDir userDir;
    zest::platform::Platform* previous = nullptr;
};

TEST_F(WindowPasses, OpenAndCloseSetAndClearAllThreeFlagsTogether) {
    for (int id = 0; id < kWindowTableSize; ++id) {
        EXPECT_TRUE(isWindowClosed(window(id))) << id;
        EXPECT_FALSE(isWindowOpen(window(id))) << id;
    }
    const WindowId summary = WindowId::A7_LEVEL_SUMMARY;
    openWindow(summary);
    EXPECT_TRUE(isWindowOpen(summary));
    EXPECT_FALSE(isWindowClosed(summary));
    EXPECT_TRUE(isUpdateEnabled(summary));
    EXPECT_TRUE(isFrameEnabled(summary));
    EXPECT_TRUE(isRenderEnabled(summary));
    EXPECT_FALSE(isWindowOpen(WindowId::A8_TIPS));
    closeWindow(summary);
    EXPECT_FALSE(isUpdateEnabled(summary) || isFrameEnabled(summary) || isRenderEnabled(summary));
    EXPECT_TRUE(isWindowClosed(summary));

    openAllWindowsBut(window(-1));  // every one
    clearWindowTable();
    for (int id = 0; id < kWindowTableSize; ++id) EXPECT_TRUE(isWindowClosed(window(id))) << id;
}

TEST_F(WindowPasses, IdsOutsideTheTableAreNeverOpenAndAreLogged) {
    for (int number : {-1, kWindowTableSize, 1000}) {
        const WindowId id = window(number);
        openWindow(id);
        EXPECT_FALSE(isWindowOpen(id)) << number;
        EXPECT_FALSE(isUpdateEnabled(id) || isFrameEnabled(id) || isRenderEnabled(id)) << number;
    }
    EXPECT_TRUE(platform.logged("window id 50 is outside the window table"));
}

// Ids 0 and 28 are opened too and never run in the update pass; 22, 48 and
// 49, which take the input alone, are shown separately.
TEST_F(WindowPasses, EachPassVisitsTheOpenWindowsInItsOwnOrder) {
    openAllWindowsBut(WindowId::A22_QUIT_CONFIRM);
    closeWindow(WindowId::A48_SAVE_FAILED);
    closeWindow(WindowId::A49_LEAVE_UNSAVED);
    EXPECT_TRUE(app::updateWindows());
    EXPECT_EQ(g_passCalls[kUpdate], kUpdateOrder);
    EXPECT_TRUE(g_passCalls[kFrame].empty());

    clearCalls();
    openWindow(WindowId::A48_SAVE_FAILED);
    EXPECT_TRUE(app::frameWindows());
    EXPECT_EQ(g_passCalls[kUpdate], (std::vector<int>{kSaveFailed}));  // the update pass first
    EXPECT_EQ(g_passCalls[kFrame], kFrameOrder);
    EXPECT_TRUE(g_passCalls[kRender].empty());

    clearCalls();
    openWindow(WindowId::A22_QUIT_CONFIRM);
    openWindow(WindowId::A49_LEAVE_UNSAVED);
    EXPECT_TRUE(app::renderWindows());
    EXPECT_EQ(g_passCalls[kRender], kRenderOrder);
    EXPECT_TRUE(g_passCalls[kUpdate].empty() && g_passCalls[kFrame].empty());
    EXPECT_FALSE(zest::quitRequested());
}

TEST_F(WindowPasses, ClosedWindowsAndWindowsWithoutHandlersAreSkipped) {
    openWindow(WindowId::A2_MAIN_MENU);
    openWindow(WindowId::NO_WINDOW_19);
    openWindow(WindowId::A5_OPTIONS);
    registerWindowHandlers(WindowId::NO_WINDOW_19, nullptr, nullptr, nullptr);
    EXPECT_TRUE(app::frameWindows());
    EXPECT_TRUE(app::renderWindows());
    EXPECT_EQ(g_passCalls[kUpdate], (std::vector<int>{2, 5}));
    EXPECT_EQ(g_passCalls[kFrame], (std::vector<int>{2, 5}));
    EXPECT_EQ(g_passCalls[kRender], (std::vector<int>{2, 5}));
}

// A handler's false result ends its pass at once and ends the program; the
// results of the city scene (29) and the person info window (30) are not used.
TEST_F(WindowPasses, AFalseResultRequestsQuitAndEndsThePass) {
    struct Case {
        Pass pass;
        int failing;
        bool ends;
        std::vector<int> calls;
    };
    const Case cases[] = {
        {kUpdate, 5, true, {1, 2, 5}},
        {kUpdate, 1, true, {1}},
        {kUpdate, 8, true, {1, 2, 5, 29, 30, 8}},
        {kUpdate, 29, false, {1, 2, 5, 29, 30, 8}},
        {kUpdate, 30, false, {1, 2, 5, 29, 30, 8}},
        {kFrame, 2, true, {1, 2}},
        {kFrame, 29, false, {1, 2, 5, 8, 29, 30}},
        {kFrame, 30, false, {1, 2, 5, 8, 29, 30}},
        {kRender, 29, false, {29, 30, 1, 2, 5, 8}},
        {kRender, 30, false, {29, 30, 1, 2, 5, 8}},
        {kRender, 1, true, {29, 30, 1}},
        {kRender, 8, true, {29, 30, 1, 2, 5, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pass " << c.pass << ", window " << c.failing);
        inChildProcess([&] {
            for (int id : {1, 2, 5, 8, 29, 30}) openWindow(window(id));
            g_fails[c.pass][c.failing] = true;
            bool result = true;
            if (c.pass == kUpdate) result = app::updateWindows();
            if (c.pass == kFrame) result = app::frameWindows();
            if (c.pass == kRender) result = app::renderWindows();
            EXPECT_EQ(result, !c.ends);
            EXPECT_EQ(zest::quitRequested(), c.ends);
            EXPECT_EQ(g_passCalls[c.pass], c.calls);
        });
    }
}

// The frame pass does not use the update pass's result: the program ends at
// the end of the frame.
TEST_F(WindowPasses, FrameStepsGoOnAfterAFailedUpdateInTheSameFrame) {
    inChildProcess([] {
        openWindow(window(1));
        openWindow(window(2));
        g_fails[kUpdate][1] = true;
        EXPECT_TRUE(app::frameWindows());
        EXPECT_TRUE(zest::quitRequested());
        EXPECT_EQ(g_passCalls[kUpdate], (std::vector<int>{1}));
        EXPECT_EQ(g_passCalls[kFrame], (std::vector<int>{1, 2}));
    });
}

TEST_F(WindowPasses, WhileTheQuitConfirmationIsOpenItAloneUpdatesButAllAreDrawn) {
    for (int id : {1, 2, kQuitConfirm, 11, 29, 30}) openWindow(window(id));
    EXPECT_TRUE(app::frameWindows());
    EXPECT_TRUE(app::renderWindows());
    EXPECT_EQ(g_passCalls[kUpdate], (std::vector<int>{kQuitConfirm}));
    EXPECT_EQ(g_passCalls[kFrame], (std::vector<int>{kQuitConfirm}));
    EXPECT_EQ(g_passCalls[kRender], (std::vector<int>{29, 30, 1, 2, 11, kQuitConfirm}));

    closeWindow(WindowId::A22_QUIT_CONFIRM);
    clearCalls();
    EXPECT_TRUE(app::updateWindows());
    EXPECT_EQ(g_passCalls[kUpdate], (std::vector<int>{1, 2, 11, 29, 30}));
}

// The failed save's notice may come over any screen: while it stands it
// alone takes input (below the quit confirmation), every frame step goes on
// (the screen below keeps moving), and it is drawn over all but the quit
// confirmation.
TEST_F(WindowPasses, WhileTheFailedSaveNoticeIsOpenItAloneTakesInput) {
    for (int id : {1, 2, kSaveFailed, 11, 29, 30}) openWindow(window(id));
    EXPECT_TRUE(app::frameWindows());
    EXPECT_TRUE(app::renderWindows());
    EXPECT_EQ(g_passCalls[kUpdate], (std::vector<int>{kSaveFailed}));
    EXPECT_EQ(g_passCalls[kFrame], (std::vector<int>{1, 2, 11, kSaveFailed, 29, 30}));
    EXPECT_EQ(g_passCalls[kRender], (std::vector<int>{29, 30, 1, 2, 11, kSaveFailed}));

    clearCalls();
    openWindow(WindowId::A22_QUIT_CONFIRM);
    EXPECT_TRUE(app::frameWindows());
    EXPECT_TRUE(app::renderWindows());
    EXPECT_EQ(g_passCalls[kUpdate], (std::vector<int>{kQuitConfirm}));
    EXPECT_EQ(g_passCalls[kRender].back(), kQuitConfirm);

    clearCalls();
    closeWindow(WindowId::A22_QUIT_CONFIRM);
    closeWindow(WindowId::A48_SAVE_FAILED);
    EXPECT_TRUE(app::updateWindows());
    EXPECT_EQ(g_passCalls[kUpdate], (std::vector<int>{1, 2, 11, 29, 30}));
}

// The question before leaving unsaved comes over any screen, the quit
// confirmation and the failed save's notice included: while it stands it
// alone takes input, the game holds still beneath it (only its own and the
// quit confirmation's effects go on), and it is drawn over everything.
TEST_F(WindowPasses, WhileTheQuestionBeforeLeavingUnsavedIsOpenItAloneTakesInputAndSteps) {
    struct Case {
        const char* below;
        std::vector<int> open, frames, drawn;
    };
    const Case cases[] = {
        {"a screen", {1, 2, 11, 29, 30}, {kLeaveUnsaved}, {29, 30, 1, 2, 11, kLeaveUnsaved}},
        {"the quit confirmation and the failed save",
         {1, kSaveFailed, kQuitConfirm},
         {kLeaveUnsaved, kQuitConfirm},
         {1, kSaveFailed, kQuitConfirm, kLeaveUnsaved}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below);
        clearWindowTable();
        clearCalls();
        for (int id : c.open) openWindow(window(id));
        openWindow(WindowId::A49_LEAVE_UNSAVED);
        EXPECT_TRUE(app::frameWindows());
        EXPECT_TRUE(app::renderWindows());
        EXPECT_EQ(g_passCalls[kUpdate], (std::vector<int>{kLeaveUnsaved}));
        EXPECT_EQ(g_passCalls[kFrame], c.frames);
        EXPECT_EQ(g_passCalls[kRender], c.drawn);
    }
}

TEST_F(WindowPasses, AFalseResultOfTheQuitConfirmationEndsTheProgram) {
    for (int id : {1, 2, kQuitConfirm}) openWindow(window(id));
    inChildProcess([] {
        g_fails[kUpdate][kQuitConfirm] = true;
        EXPECT_FALSE(app::updateWindows());
        EXPECT_TRUE(zest::quitRequested());
        EXPECT_EQ(g_passCalls[kUpdate], (std::vector<int>{kQuitConfirm}));
    });
    inChildProcess([] {
        g_fails[kFrame][kQuitConfirm] = true;
        EXPECT_FALSE(app::frameWindows());
        EXPECT_TRUE(zest::quitRequested());
        EXPECT_EQ(g_passCalls[kFrame], (std::vector<int>{kQuitConfirm}));
    });
}

TEST_F(WindowPasses, WithoutFocusNoWindowGetsInputButFrameStepsGoOn) {
    openWindow(window(1));
    app::onFocusLost();
    EXPECT_TRUE(app::appPaused());
    EXPECT_TRUE(app::frameWindows());
    EXPECT_TRUE(app::renderWindows());
    EXPECT_TRUE(g_passCalls[kUpdate].empty());
    EXPECT_EQ(g_passCalls[kFrame], (std::vector<int>{1}));
    EXPECT_EQ(g_passCalls[kRender], (std::vector<int>{1}));

    app::onFocusGained();
    EXPECT_FALSE(app::appPaused());
    clearCalls();
    EXPECT_TRUE(app::updateWindows());
    EXPECT_EQ(g_passCalls[kUpdate], (std::vector<int>{1}));
}

TEST_F(WindowPasses, F2SavesAScreenshotOnRelease) {
    platform.keys[kF2] = true;
    zest::updateInput();
    app::updateWindows();
    EXPECT_TRUE(platform.snapshots.empty());  // held down: nothing yet
    platform.keys[kF2] = false;
    zest::updateInput();
    app::updateWindows();
    // Into the user data folder: the content folder may be read-only.
    EXPECT_EQ(platform.snapshots, (std::vector<std::string>{userDir.path() + "/shot001.png"}));
    zest::updateInput();  // the release counts in its own frame only
    app::updateWindows();
    EXPECT_EQ(platform.snapshots.size(), 1u);
}

TEST_F(WindowPasses, F9SwitchesBetweenFullScreenAndAWindow) {
    tapKey(kF9);
    app::updateWindows();
    EXPECT_TRUE(zest::engineConfig().fullscreen);
    EXPECT_FALSE(platform.isWindowed);
    tapKey(kF9);
    app::updateWindows();
    EXPECT_FALSE(zest::engineConfig().fullscreen);
    EXPECT_TRUE(platform.isWindowed);
}

// Without a window manager the window stays as it is: so does the flag that
// the options show and "config.lua" saves.
TEST_F(WindowPasses, F9ThatTheWindowSystemDoesNotCarryOutLeavesTheFlag) {
    platform.refusesSwitch = true;
    tapKey(kF9);
    app::updateWindows();
    EXPECT_TRUE(platform.isWindowed);
    EXPECT_FALSE(zest::engineConfig().fullscreen);
}

TEST_F(WindowPasses, F2AndF9WorkOverTheQuitConfirmationButNotWithoutFocus) {
    openWindow(WindowId::A22_QUIT_CONFIRM);
    tapKey(kF2);
    app::updateWindows();
    tapKey(kF9);
    app::updateWindows();
    EXPECT_EQ(platform.snapshots.size(), 1u);
    EXPECT_TRUE(zest::engineConfig().fullscreen);

    app::onFocusLost();
    tapKey(kF2);
    app::updateWindows();
    tapKey(kF9);
    app::updateWindows();
    EXPECT_EQ(platform.snapshots.size(), 1u);
    EXPECT_TRUE(zest::engineConfig().fullscreen);
}

// A window waiting on its open or close effect goes on once the effect has
// run; a node that carries none (or no node at all) never holds it.
TEST(IsNodeFxFinished, IsFalseOnlyWhileAnEffectRuns) {
    ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(),
                            "FX = FX or {}; FX.test_window_fx = { stopflags = 1, lifetime = 100 }"),
              0);
    EXPECT_TRUE(isNodeFxFinished(zest::NodePtr()));
    zest::NodePtr node = zest::createPlainNode();
    EXPECT_TRUE(isNodeFxFinished(node));

    node->setFx("test_window_fx");
    ASSERT_TRUE(node->getFx());
    EXPECT_FALSE(isNodeFxFinished(node));
    node->getFx()->update(0.06f);
    EXPECT_FALSE(isNodeFxFinished(node));  // 60 of its 100 ms
    node->getFx()->update(0.06f);
    EXPECT_TRUE(isNodeFxFinished(node));
}

}  // namespace
}  // namespace shell
