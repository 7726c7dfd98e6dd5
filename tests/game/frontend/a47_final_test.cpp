// The final window over the view: the view (its small panel away) and the
// city hold still from its opening to the end of its close, and Escape waits for the scroll to
// open.
#include "frontend/a47_final.h"

#include <gtest/gtest.h>

#include "city/city_scene.h"
#include "city_windows/a31_view.h"
#include "scrolls_fixture.h"
#include "z_unicode.h"

namespace frontend {
namespace {

using testing_front::ScrollsTest;
using W = shell::WindowId;

TEST_F(ScrollsTest, TheFinalWindowHoldsTheViewAndTheCityUntilItHasClosed) {
    city::M_MAP::enableInput();
    ASSERT_TRUE(city_windows::A31_VIEW::open(city_windows::ViewEntrance::MainMenu));
    ASSERT_TRUE(city_windows::A31_VIEW::state().panelShown);
    A47_FINAL::open();
    EXPECT_FALSE(city_windows::A31_VIEW::state().panelShown);
    EXPECT_EQ(zest::toNarrow(A47_FINAL::text()->getWideText()), "The end");
    EXPECT_TRUE(city_windows::A31_VIEW::viewCovered());
    EXPECT_FALSE(city::M_MAP::state().inputEnabled);
    int frames = 0;
    // Until the drawing has run the second effect out: from the next frame
    // on the window takes input.
    while (!(A47_FINAL::dialog().secondAppear &&
             shell::isNodeFxFinished(A47_FINAL::dialog().window)) &&
           frames < 20) {
        escapeAll();
        EXPECT_FALSE(A47_FINAL::dialog().closing);
        ++frames;
    }
    EXPECT_GE(frames, 4);  // two effects of 100 ms
    escapeAll();
    ASSERT_TRUE(A47_FINAL::dialog().closing);
    EXPECT_TRUE(city_windows::A31_VIEW::viewCovered());
    EXPECT_FALSE(city::M_MAP::state().inputEnabled);
    untilShut(W::A47_FINAL);
    EXPECT_FALSE(city_windows::A31_VIEW::viewCovered());
    EXPECT_TRUE(city_windows::A31_VIEW::state().panelShown);
    EXPECT_TRUE(city::M_MAP::state().inputEnabled);
    EXPECT_FALSE(shell::isModalDialogOpen());
}

}  // namespace
}  // namespace frontend
