#include "shell/transitions.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/game_config.h"
#include "shell/standins.h"
#include "shell/standins_front.h"
#include "shell/scene_nodes.h"
#include "shell/window_table.h"
#include "support/fake_platform.h"
#include "support/quit_flag.h"
#include "z_fx.h"
#include "z_lua.h"

namespace shell {
namespace {

// A curtain whose effect the test holds and runs by hand.
class CurtainNode : public zest::Node {
public:
    // fx_ is inherited from the node, so a derived class is needed to set it from outside.
    void attach(zest::FxPtr fx) { fx_ = std::move(fx); }
};

class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        made.clear();
        effects.clear();
        ASSERT_EQ(
            luaL_dostring(zest::Lua::State::instance().raw(),
                          "FX = FX or {}; FX.test_curtain = { stopflags = 1, lifetime = 100 }"),
            0);
        // The maker captures this fixture, so TearDown must take it out again before the fixture
        // is destroyed. With withEffects off it still returns a node, only one without an effect.
        setSceneNodeMaker([this](const std::string& name) {
            auto node = std::make_shared<CurtainNode>();
            if (withEffects) {
                zest::FxPtr fx(new zest::Fx("test_curtain", 0, 0, 0, 0));
                node->attach(fx);
                effects[name] = fx;
            }
            made.push_back(name);
            return node;
        });
        resetTransition();
        clearWindowTable();
        standInCalls().clear();
    }
    void TearDown() override {
        setSceneNodeMaker(nullptr);
        resetTransition();
        clearWindowTable();
        gameConfig = GameConfig();
        testing_support::lowerQuitFlag();  // kind 7 quits
    }
    // Runs the effect of the current curtain to its end.
    void endCurtain() {
        // Works on whichever curtain is up at the moment, closing or opening. It only finishes the
        // effect; the transition notices at the next stepTransition, so callers pair the two.
        zest::FxPtr fx = sceneTransition().overlay->getFx();
        ASSERT_TRUE(fx);
        while (!fx->isFinished()) fx->update(0.05f);
    }

    testing_support::ScopedFakePlatform platform;
    bool withEffects = true;
    std::vector<std::string> made;
    std::map<std::string, zest::FxPtr> effects;
};

// Every cloud kind: nothing switches while the closing curtain runs; the
// switch happens in the step after its effect ended, the opening curtain
// follows, and the transition ends with that one.
TEST_F(TransitionTest, EachKindSwitchesWhenTheClosingEffectEnds) {
    const int kinds[] = {2,  3,  4,  9,  10, 13, 14, 15, 16, 17, 18, 19, 21, 26, 27,
                         28, 29, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41, 42, 43, 44,
                         45, 46, 47, 48, 49, 50, 51, 52, 54, 55, 56, 57, 60, 7};
    for (int kind : kinds) {
        // One test body goes through all kinds, so SetUp is called again to drop the windows,
        // calls and curtain names left by the kind before.
        SetUp();
        openWindow(WindowId::A2_MAIN_MENU);
        requestTransition(kind);
        ASSERT_TRUE(isTransitionBusy()) << kind;
        // Three updates of 0.02 advance the effect without ending it, so the transition has to
        // stay busy and leave the menu open.
        for (int i = 0; i < 3; ++i) {
            stepTransition();
            sceneTransition().overlay->getFx()->update(0.02f);
        }
        EXPECT_TRUE(isTransitionBusy()) << kind;
        EXPECT_TRUE(standInCalls().empty()) << kind;
        EXPECT_TRUE(isWindowOpen(WindowId::A2_MAIN_MENU)) << kind;
        endCurtain();
        stepTransition();
        EXPECT_FALSE(isTransitionBusy()) << kind;
        // Kind 7 is finished at its switch, so only the closing curtain was ever made and the
        // checks on an opening one are skipped.
        if (kind == 7) {
            EXPECT_FALSE(isTransitionRunning());  // no opening curtain
            EXPECT_EQ(made, std::vector<std::string>{"trans_fadein"});
            continue;
        }
        EXPECT_TRUE(isTransitionRunning()) << kind;
        ASSERT_EQ(made.size(), 2u) << kind;
        EXPECT_EQ(made[1], "trans_cloud_end_3");
        const bool switched = !standInCalls().empty() || isWindowClosed(WindowId::A2_MAIN_MENU) ||
                              isWindowOpen(WindowId::LEVEL_SCREEN) ||
                              isWindowOpen(WindowId::A21_WALL) ||
                              isWindowOpen(WindowId::A25_TREASURES);
        EXPECT_TRUE(switched || kind == 2) << kind;
        endCurtain();
        stepTransition();
        EXPECT_FALSE(isTransitionRunning()) << kind;
    }
}

TEST_F(TransitionTest, SwitchesRunTheirStepsInOrder) {
    struct Case {
        int kind;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {4, {"A13_LOADING::closeNow", "M_MAP::open", "A2_MAIN_MENU::open"}},
        {13, {"M_MAP::close", "A2_MAIN_MENU::close", "enterLevel"}},
        {17,
         {"A14_ABORT::closeNow", "A4_INGAME::closeNow", "leaveLevel", "M_MAP::open",
          "A2_MAIN_MENU::open"}},
        // Back to a level whose screen was only hidden: it is not entered again.
        {33, {"A25_TREASURES::close"}},
        {45, {"A21_WALL::closeNow", "M_MAP::open", "A3_MAP::open", "A39_NEW_MAN::open"}},
        {56, {"leaveLevel", "enterLevel"}},
    };
    for (const Case& c : cases) {
        SetUp();
        requestTransition(c.kind);
        endCurtain();
        // One step after the closing curtain runs the whole switch, so the full list is there at
        // once. Comparing whole lists makes an extra, missing or reordered call fail.
        stepTransition();
        EXPECT_EQ(standInCalls(), c.calls) << c.kind;
    }
}

TEST_F(TransitionTest, SwitchesKeepTheOriginsOfTheHallWallAndCastle) {
    requestTransition(52);
    endCurtain();
    stepTransition();
    EXPECT_EQ(HallEntry, 2);
    EXPECT_TRUE(isWindowClosed(WindowId::LEVEL_SCREEN));
    // The opening curtain of kind 52 has to end as well, since a request made while it runs would
    // be ignored and kind 44 would never start.
    endCurtain();
    stepTransition();
    requestTransition(44);
    endCurtain();
    stepTransition();
    EXPECT_TRUE(HallWallLink);
    EXPECT_TRUE(isWindowOpen(WindowId::A25_TREASURES));
}

TEST_F(TransitionTest, FadeKindsOnlyOpen) {
    for (int kind : {0, 1}) {
        SetUp();
        requestTransition(kind);
        // There is no closing curtain and no switch to wait for, so the transition is running from
        // the start without ever being busy.
        EXPECT_FALSE(isTransitionBusy());
        EXPECT_TRUE(isTransitionRunning());
        EXPECT_EQ(made, std::vector<std::string>{"trans_fadeout"});
        endCurtain();
        stepTransition();
        EXPECT_FALSE(isTransitionRunning());
        EXPECT_TRUE(standInCalls().empty());
    }
}

TEST_F(TransitionTest, ASecondRequestIsIgnored) {
    requestTransition(13);
    requestTransition(7);
    EXPECT_EQ(sceneTransition().kind, 13);
    // Still one curtain: the ignored request for kind 7 neither replaced the kind nor made a node
    // of its own.
    EXPECT_EQ(made.size(), 1u);
    endCurtain();
    stepTransition();
    requestTransition(7);  // the opening curtain still runs
    EXPECT_EQ(sceneTransition().kind, 13);
}

// A curtain without an effect (no descriptor) counts as finished: the switch
// and the end follow at once instead of never.
TEST_F(TransitionTest, ACurtainWithoutAnEffectNeverHoldsTheGame) {
    withEffects = false;
    openWindow(WindowId::A2_MAIN_MENU);
    requestTransition(13);
    // A single step goes all the way: the closing curtain counts as ended, the switch runs, and
    // the opening curtain, also without an effect, ends too.
    stepTransition();
    EXPECT_FALSE(isTransitionRunning());
    EXPECT_TRUE(isWindowClosed(WindowId::A2_MAIN_MENU));
    EXPECT_TRUE(isWindowOpen(WindowId::LEVEL_SCREEN));
}

TEST_F(TransitionTest, ResetReturnsToIdleWithoutASwitch) {
    requestTransition(13);
    EXPECT_TRUE(resetTransition());
    EXPECT_FALSE(isTransitionRunning());
    // A step after the reset must find nothing pending; otherwise the dropped kind 13 would still
    // close the map and enter the level.
    stepTransition();
    EXPECT_TRUE(standInCalls().empty());
}

}  // namespace
}  // namespace shell
