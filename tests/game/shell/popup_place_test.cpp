// Where a popup beside the pointer stands: where its variant puts it while
// that is whole on the screen and clear of the control it explains, else
// moved as little as it takes.
#include "shell/popup_place.h"

#include <gtest/gtest.h>

#include <vector>

namespace shell {
namespace {

zest::DrawnBounds extent(float x0, float y0, float x1, float y1) {
    zest::DrawnBounds b;
    b.add(x0, y0);
    b.add(x1, y1);
    return b;
}

AreaBounds control(float x0, float y0, float x1, float y1) {
    AreaBounds c;
    c.found = true;
    c.x0 = x0;
    c.y0 = y0;
    c.x1 = x1;
    c.y1 = y1;
    return c;
}

TEST(PopupPlaceTest, APopupStaysWholeOnTheScreenAndOffTheControlItExplains) {
    // A bubble of 200 x 60 opening right and down of the pointer, 16 px off.
    const zest::DrawnBounds bubble = extent(16, 16, 216, 76);
    struct Case {
        const char* what;
        zest::PointF pointer;
        AreaBounds control;
        zest::PointF root;  // where the popup's root goes
    };
    const Case cases[] = {
        {"room enough: at the pointer", {100, 100}, AreaBounds(), {100, 100}},
        {"past the right edge: moved in", {900, 100}, AreaBounds(), {1024 - 216, 100}},
        {"past the bottom: moved up", {100, 740}, AreaBounds(), {100, 768 - 76}},
        {"past a corner: moved in both ways", {1000, 760}, AreaBounds(), {808, 692}},
        {"over a wide button: below it", {100, 100}, control(60, 80, 400, 130), {100, 134 - 16}},
        {"over a button at the foot: above it",
         {100, 730},
         control(60, 700, 400, 768),
         {100, 700 - 4 - 76}},
        {"a control clear of the bubble changes nothing",
         {100, 100},
         control(60, 80, 110, 110),
         {100, 100}},
        {"over a tall button at the right edge: left of it",
         {1000, 100},
         control(900, 0, 1024, 768),
         {900 - 4 - 216, 100}},
        {"no room clear of a full-screen control: on the screen at least",
         {900, 100},
         control(0, 0, 1024, 768),
         {808, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const zest::PointF at = placePopup(bubble, c.pointer, c.control, 1024, 768);
        EXPECT_FLOAT_EQ(at.x, c.root.x);
        EXPECT_FLOAT_EQ(at.y, c.root.y);
    }
}

TEST(PopupPlaceTest, ACaptionStandsClearOfThePanelsBesideThePointer) {
    // A caption of 300 x 24 right of the pointer, 24 px off, on a screen
    // with a panel along its foot, one along its top and one down its right.
    const zest::DrawnBounds caption = extent(24, -12, 324, 12);
    const zest::DrawnBounds foot = extent(12, 700, 1012, 768);
    const zest::DrawnBounds top = extent(272, 0, 752, 88);
    const zest::DrawnBounds side = extent(640, 90, 1016, 698);
    struct Case {
        const char* what;
        zest::PointF pointer;
        std::vector<zest::DrawnBounds> keepOut;
        zest::PointF root;  // where the caption's root goes
    };
    const Case cases[] = {
        {"clear of every panel: at the pointer", {100, 300}, {foot, top, side}, {100, 300}},
        {"a panel without a box counts for nothing", {100, 695}, {zest::DrawnBounds()}, {100, 695}},
        {"by the foot panel: moved above it", {100, 695}, {foot, top, side}, {100, 700 - 4 - 12}},
        {"by the top panel: moved below it", {300, 90}, {foot, top, side}, {300, 88 + 4 + 12}},
        {"toward the side panel: on the other side of the pointer",
         {500, 300},
         {foot, top, side},
         {500 - 348, 300}},
        {"by the foot panel with another standing on it: above both",
         {100, 695},
         {foot, extent(0, 640, 460, 698)},
         {100, 640 - 4 - 12}},
        {"by the screen's right edge: on the other side rather than over the pointer",
         {1000, 300},
         {},
         {1000 - 348, 300}},
        {"no place clear of a panel over the whole screen: on the screen",
         {900, 300},
         {extent(0, 0, 1024, 768)},
         {1024 - 324, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const zest::PointF at = placeClear(caption, c.pointer, c.keepOut, 1024, 768);
        EXPECT_FLOAT_EQ(at.x, c.root.x);
        EXPECT_FLOAT_EQ(at.y, c.root.y);
    }
}

TEST(PopupPlaceTest, APopupLargerThanTheScreenKeepsItsTopLeftOnIt) {
    const zest::PointF at =
        placePopup(extent(-50, -40, 1100, 800), zest::PointF(300, 200), AreaBounds(), 1024, 768);
    EXPECT_FLOAT_EQ(at.x, 50);
    EXPECT_FLOAT_EQ(at.y, 40);
}

TEST(PopupPlaceTest, AnEmptyPopupStaysAtThePointer) {
    const zest::PointF at =
        placePopup(zest::DrawnBounds(), zest::PointF(1020, 5), AreaBounds(), 1024, 768);
    EXPECT_FLOAT_EQ(at.x, 1020);
    EXPECT_FLOAT_EQ(at.y, 5);
}

}  // namespace
}  // namespace shell
