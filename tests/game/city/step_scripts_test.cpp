/*
 * Checks the steps of a person's mode: how each kind uses time, when it ends and what it draws. A
 * refresh starts the first step, `frames` adds time to it, and a step that ends hands over to the
 * next step or, after the last, to another mode. Timed steps end when the elapsed time goes past
 * their drawn length, not when it reaches it. `drawPeople` renders through the shared depth list
 * and returns the names in drawing order.
 */
#include "city/step_scripts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/people.h"
#include "people_fixture.h"

namespace city {
namespace {

using city_testing::PeopleTest;

TEST_F(PeopleTest, APauseOfNoTimeEndsInTheFirstFrameOfAtLeastOneMillisecond) {
    // Both ranges give 0, as the upper bound is left out. A frame of 0 ms leaves the elapsed time
    // at 0, which is not past 0; 1 ms is.
    for (const char* range : {"0, 0", "0, 1"}) {
        SCOPED_TRACE(range);
        ManRecord& m = one("p", std::string("mode_1 = { step_1 = pause(") + range +
                                    "), step_2 = pause(100000, 100001) }");
        EXPECT_EQ(m.pauseMs, 0);
        frames(1, 0);
        EXPECT_EQ(m.currentStep, 0);
        frames(1, 1);
        EXPECT_EQ(m.currentStep, 1);
    }
}

TEST_F(PeopleTest, TheLastStepOfAModeStartsTheNextModeInTheSameFrame) {
    ManRecord& m = one("p", R"(
        mode_0 = { step_1 = pause(10, 11) },
        mode_1 = { step_1 = pause(100000, 100001), step_2 = pause(1, 2) })");
    ASSERT_EQ(m.modeName, "mode_0");
    frames(1, 11);
    EXPECT_EQ(m.modeName, "mode_1");
    EXPECT_EQ(m.currentStep, 0);
    EXPECT_EQ(m.stepCount, 2);
    EXPECT_EQ(m.pauseMs, 100000);
}

// The paths are 200 px long at 100 px a second, so each takes 2000 ms. After 500 ms the right walk
// is at 150 and the left one at 250. nodes[0] is the left-facing figure, nodes[1] the right-facing
// one.
TEST_F(PeopleTest, AMoveWalksItsEffectsPathFacingTheWayItGoesUntilTheEffectEnds) {
    ManRecord& m = one("p", R"(
        mode_1 = { step_1 = { type = "step_move", fx = "t_walk_right", node = { "fig_l", "fig_r" } },
                   step_2 = { type = "step_move", fx = "t_walk_left", node = { "fig_l", "fig_r" } },
                   step_3 = pause(100000, 100001) })");
    EXPECT_EQ(m.nodeNames[0], "fig_l");
    frames(1, 500);
    EXPECT_EQ(drawPeople(), (std::vector<std::string>{"fig_r"}));
    EXPECT_FLOAT_EQ(m.nodes[1]->getPosition().x, 150);
    EXPECT_FLOAT_EQ(m.nodes[1]->getPosition().y, 300);
    // 2500 ms in all, 500 more than the walk needs. The surplus is dropped: the next walk starts
    // from 300 and is at 250 after its own 500 ms.
    frames(2, 1000);
    ASSERT_EQ(m.currentStep, 1);
    frames(1, 500);
    EXPECT_EQ(drawPeople(), (std::vector<std::string>{"fig_l"}));
    EXPECT_FLOAT_EQ(m.nodes[0]->getPosition().x, 250);
    frames(2, 1000);
    EXPECT_EQ(m.currentStep, 2);
    // The pause keeps the figure and the facing of the walk before.
    EXPECT_EQ(drawPeople(), (std::vector<std::string>{"fig_l"}));
}

TEST_F(PeopleTest, AMoveOnAMissingEffectEndsInTheNextFrame) {
    ManRecord& m = one("p", R"(
        mode_1 = { step_1 = { type = "step_move", fx = "t_none", node = { "a", "b" } },
                   step_2 = pause(100000, 100001) })");
    EXPECT_EQ(m.currentStep, 0);
    frames(1, 1);
    EXPECT_EQ(m.currentStep, 1);
}

TEST_F(PeopleTest, AGotoWalksFromThePersonToAPointOfItsAreaUnderItsAlpha) {
    ManRecord& m = one("p", R"(
        start_pos_rect = { 100, 200, 100, 200 },
        mode_1 = { step_1 = { type = "step_goto", fx = "t_goto", node = { "fig_l", "fig_r" },
                              dest_rect = { 50, 150, 51, 151 } },
                   step_2 = pause(100000, 100001) })");
    // The effect's own path of zeros is replaced: it starts at the person and ends at (50, 150),
    // the only whole point in the area, as its upper bounds are left out.
    EXPECT_FLOAT_EQ(m.motionFx.startX(), 100);
    EXPECT_FLOAT_EQ(m.motionFx.startY(), 200);
    EXPECT_FLOAT_EQ(m.motionFx.endX(), 50);
    EXPECT_FLOAT_EQ(m.motionFx.endY(), 150);
    frames(1, 100);
    EXPECT_EQ(drawPeople(), (std::vector<std::string>{"fig_l"}));
    // An alpha of 51 out of 255 is 0.2.
    EXPECT_NEAR(m.nodes[0]->getColor().a, 0.2f, 1e-4);
    // The way is about 71 px, or 707 ms at 100 px a second, so 1100 ms in all is enough.
    frames(1, 1000);
    EXPECT_EQ(m.currentStep, 1);
}

// Left is strictly between 90 and 270 degrees, and a negative angle counts like its positive turn:
// -90.1 is 269.9. At exactly 90 or 270 the person faces right.
TEST_F(PeopleTest, FacingByDirectionTurnsLeftOnlyStrictlyInsideTheLeftHalf) {
    const struct {
        float degrees;
        bool left;
    } cases[] = {
        {0, false},     {89.9f, false},  {90, false},   {90.1f, true}, {180, true},
        {269.9f, true}, {270, false},    {300, false},  {-90, false},  {-90.1f, true},
        {-180, true},   {-269.9f, true}, {-270, false}, {-300, false},
    };
    for (const auto& c : cases) EXPECT_EQ(M_MAN::facesLeft(c.degrees), c.left) << c.degrees;
}

// The person stands at x 100. A dirx of 100 or more turns it right, 99 turns it left, and a step
// without dirx also faces left.
TEST_F(PeopleTest, AStayLooksTowardsItsDirxAndEndsAfterItsTime) {
    const struct {
        const char* dirx;
        const char* figure;
    } cases[] = {
        {"dirx = 100,", "fig_r"}, {"dirx = 101,", "fig_r"}, {"dirx = 99,", "fig_l"}, {"", "fig_l"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dirx);
        ManRecord& m = one("p", std::string(R"(
            mode_1 = { step_1 = { type = "step_stayanim_time", node = { "fig_l", "fig_r" },
                                  ttime = { 300, 301 }, )") +
                                    c.dirx + R"( },
                       step_2 = pause(100000, 100001) })");
        EXPECT_EQ(drawPeople(), (std::vector<std::string>{c.figure}));
        EXPECT_FLOAT_EQ(m.nodes[1]->getPosition().x, 100);
        frames(3, 100);
        EXPECT_EQ(m.currentStep, 0);
        frames(1, 1);
        EXPECT_EQ(m.currentStep, 1);
    }
}

TEST_F(PeopleTest, AStayWithAnEffectTakesOnlyItsAlpha) {
    ManRecord& m = one("p", R"(
        mode_1 = { step_1 = { type = "step_stayfx_time", fx = "t_fade", node = { "fig_l", "fig_r" },
                              ttime = { 300, 301 }, dirx = 500 },
                   step_2 = pause(100000, 100001) })");
    frames(1, 100);
    EXPECT_EQ(drawPeople(), (std::vector<std::string>{"fig_r"}));
    EXPECT_NEAR(m.nodes[1]->getColor().a, 0.2f, 1e-4);
    EXPECT_FLOAT_EQ(m.nodes[1]->getPosition().x, 100);
    frames(2, 100);
    EXPECT_EQ(m.currentStep, 0);
    frames(1, 1);
    EXPECT_EQ(m.currentStep, 1);
}

TEST_F(PeopleTest, ANoDrawStepHidesThePersonWithItsCarrierAndMarkerForItsPause) {
    ManRecord& m = one("p", R"(
        mode_1 = { step_1 = { type = "step_nodraw", pause = { 1000, 1001 } } })");
    m.iconShowing = true;
    EXPECT_FALSE(m.drawnInStep);
    // Ten frames reach exactly 1000 ms, which is not yet past the pause. Flipping `clicked` covers
    // both the icon carrier and the marker.
    for (int k = 0; k < 10; ++k) {
        frames(1, 100);
        EXPECT_TRUE(drawPeople().empty());
        m.clicked = !m.clicked;
    }
    EXPECT_EQ(m.elapsedMs, 1000);
    frames(1, 1);
    // A new mode, and its step of no figure.
    EXPECT_EQ(m.elapsedMs, 0);
}

TEST_F(PeopleTest, AStepOfAnotherKindNeverEndsAndDrawsOnlyTheCarrierOrTheMarker) {
    // Of the kind "other": its icon is always "m_man_icon_no".
    ManRecord& m = one("p",
                       "man_type = 'other', "
                       "mode_1 = { step_1 = { type = 'step_dance' }, step_2 = pause(1, 2) }");
    // 50 seconds pass without leaving step_1, so step_2 with its 1 ms pause is not reached.
    frames(50, 1000);
    EXPECT_EQ(m.currentStep, 0);
    EXPECT_TRUE(drawPeople().empty());
    m.iconShowing = true;
    EXPECT_EQ(drawPeople(), (std::vector<std::string>{"noimage", "m_man_icon_no"}));
    M_MAP::state().moodIconsEnabled = false;
    EXPECT_TRUE(drawPeople().empty());
    m.clicked = true;
    EXPECT_EQ(drawPeople(), (std::vector<std::string>{"m_man_icon_arrow"}));
}

TEST_F(PeopleTest, FigureCarrierAndMarkerShareTheRowALowerPersonFirst) {
    people(R"(
        a = person{ mode_1 = { step_1 = { type = "step_stayanim_time", node = { "a_l", "a_r" },
                                          ttime = { 9000, 9001 }, dirx = 1000 } } }
        b = person{ man_type = "other", mode_1 = { step_1 = { type = "step_stayanim_time", node = { "b_l", "b_r" },
                                          ttime = { 9000, 9001 }, dirx = 1000 } } }
        c = person{ start_pos_rect = { 100, 199, 100, 199 },
                    mode_1 = { step_1 = { type = "step_stayanim_time", node = { "c_l", "c_r" },
                                          ttime = { 9000, 9001 }, dirx = 1000 } } })");
    // b becomes person 0, a person 1 and c person 2. c stands at y 199 and is drawn first; b and a
    // share y 200 and follow in the order of their index, each with its icon or marker before the
    // next figure.
    load({"b", "a", "c"});
    for (int i = 0; i < 3; ++i) M_MAN::refresh(i);
    M_MAN::man(0).iconShowing = true;
    M_MAN::man(1).clicked = true;
    EXPECT_EQ(drawPeople(), (std::vector<std::string>{"c_r", "b_r", "noimage", "m_man_icon_no",
                                                      "a_r", "m_man_icon_arrow"}));
}

// The person stands at y 200: 5 gives row 205, 1000 gives 1200 and is held to 768, -500 gives -300
// and is held to 0.
TEST_F(PeopleTest, ACustomRowIsTheFiguresYPlusItsOffsetHeldToTheList) {
    const struct {
        int customZ;
        int row;
    } cases[] = {{5, 205}, {1000, 768}, {-500, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customZ);
        one("p", "custom_z = " + std::to_string(c.customZ));
        M_MAN::render(0);
        EXPECT_EQ(depthDrawList().count(c.row), 1);
        // Empties the list, so the next case counts only its own entry.
        depthDrawList().flush();
    }
}

}  // namespace
}  // namespace city
