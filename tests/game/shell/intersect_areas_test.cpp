/*
 * Checks pointInArea and isMouseInArea against rectangles, circles and polygons read from Lua, in
 * place and moved to another position. The fixture makes a temporary folder the shared config
 * folder; load writes intersects.lua there and calls loadIntersectAreas, after which areas are
 * looked up by group and area name. Further tests cover missing files, wrong types, oversized
 * polygons and counts that exceed their lists, where a query must answer without throwing. The
 * last test loads the demo content in place of the temporary folder.
 */
#include "shell/intersect_areas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <lua.hpp>
#include <string>

#include "game/shell/hover_fixture.h"
#include "platform/system.h"
#include "shell/content_errors.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "z_lua.h"

namespace shell {
namespace {

using testing_support::ScopedFakePlatform;
using testing_support::TempDir;

using hover_testing::clearSharedConfigDir;
using hover_testing::setSharedConfigDir;

// A polygon text {n, x1, y1, ...} with n vertices on a circle around
// (500, 500) of radius 400.
std::string roundPolygon(int n) {
    // The vertex count comes first, then the coordinate pairs, as the area format expects.
    // Coordinates are cut to whole numbers; vertex 0 is (900, 500). The centre (500, 500) stays
    // far inside for the sizes used here.
    std::string text = "{" + std::to_string(n);
    for (int i = 0; i < n; ++i) {
        const double t = 6.283185307179586 * i / n;
        text += ", " + std::to_string(500 + static_cast<int>(400 * std::cos(t))) + ", " +
                std::to_string(500 + static_cast<int>(400 * std::sin(t)));
    }
    return text + "}";
}

// nr, nc and np say how many rectangles, circles and polygons to test. A rectangle is x, y, width,
// height, a circle is centre and radius, and a polygon starts with its vertex count. (sx, sy) is
// the point of the area that lands on a requested position. text_group holds the name of a real
// group, to show that such a string is not followed.
const char* const kShapeAreas = R"(
shapes = {
    box = { nr = 1, sx = 100, sy = 50, rect = { {100, 50, 20, 10} } },
    ring = { nc = 1, circ = { {0, 0, 10} } },
    square = { np = 1, polygon = { {4, 0, 0, 10, 0, 10, 10, 0, 10} } },
    -- a U open at the bottom: the notch x 10..20, y 10..30 is outside
    cup = { np = 1, polygon = { {8, 0, 0, 30, 0, 30, 30, 20, 30, 20, 10, 10, 10, 10, 30, 0, 30} } },
    uncounted = { nr = 0, rect = { {0, 0, 100, 100} } },
    mixed = { nr = 1, nc = 1, np = 1, sx = 100, sy = 50,
              rect = { {100, 50, 20, 10} }, circ = { {200, 50, 10} },
              polygon = { {3, 100, 100, 120, 100, 100, 120} } },
}
number_group = 5
text_group = "shapes"
)";

// Gives each test its own folder and log. Nothing is loaded until the test calls load.
class IntersectAreas : public ::testing::Test {
protected:
    void SetUp() override {
        folder = dir.path() + "/";
        setSharedConfigDir(folder);
    }
    // The file has to be written before the loader runs. A second call overwrites it and loads
    // again.
    void load(const std::string& text) {
        dir.write("intersects.lua", text);
        loadIntersectAreas();
    }

    ScopedFakePlatform platform;
    TempDir dir;
    std::string folder;
};

TEST_F(IntersectAreas, PointsAgainstEachShape) {
    load(kShapeAreas);
    // Passed for both coordinates, this leaves the area where its file puts it.
    const int none = kNoAreaPosition;
    struct Case {
        const char* area;
        int x, y, posX, posY;
        bool inside;
    };
    // In the moved `mixed` rows the offset is (400 - 100, 300 - 50) = (300, 250). The rectangle
    // then starts at (400, 300), the circle's centre is (500, 300) and the triangle's corner is
    // (400, 350), so (495, 300) and (405, 355) are hits while the old places miss. For the square
    // polygon the left edge is inside and the right edge outside, unlike the rectangle, which
    // holds all its edges.
    const Case cases[] = {
        // rectangle: all four edges inside
        {"box", 100, 50, none, none, true},
        {"box", 120, 60, none, none, true},
        {"box", 121, 60, none, none, false},
        {"box", 100, 49, none, none, false},
        // moved so (sx, sy) = (100, 50) lands on (400, 300): x 400..420, y 300..310
        {"box", 400, 300, 400, 300, true},
        {"box", 420, 310, 400, 300, true},
        {"box", 421, 310, 400, 300, false},
        {"box", 110, 55, 400, 300, false},
        // one coordinate of -10000 moves nothing
        {"box", 110, 55, 300, none, true},
        {"box", 110, 55, none, 300, true},
        {"box", 310, 255, 300, none, false},
        // circle: strictly inside
        {"ring", 9, 0, none, none, true},
        {"ring", 10, 0, none, none, false},
        {"ring", 0, -9, none, none, true},
        {"ring", 6, 8, none, none, false},
        {"ring", 6, 7, none, none, true},
        // square polygon, boundary by crossing parity
        {"square", 5, 5, none, none, true},
        {"square", 15, 5, none, none, false},
        {"square", 0, 5, none, none, true},
        {"square", 10, 5, none, none, false},
        {"square", 0, 0, none, none, false},
        // concave polygon
        {"cup", 5, 20, none, none, true},
        {"cup", 25, 20, none, none, true},
        {"cup", 15, 20, none, none, false},
        {"cup", 15, 5, none, none, true},
        {"cup", 35, 5, none, none, false},
        // counts decide, not list lengths
        {"uncounted", 50, 50, none, none, false},
        // every kind of shape moves by the same offset (300, 250)
        {"mixed", 405, 305, 400, 300, true},
        {"mixed", 495, 300, 400, 300, true},
        {"mixed", 195, 50, 400, 300, false},
        {"mixed", 405, 355, 400, 300, true},
        {"mixed", 105, 105, 400, 300, false},
        {"mixed", 105, 105, none, none, true},
        {"mixed", 195, 50, none, none, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pointInArea("shapes", c.area, c.x, c.y, c.posX, c.posY), c.inside)
            << c.area << " (" << c.x << ", " << c.y << ") at (" << c.posX << ", " << c.posY << ")";
}

// The point (110, 55) lies inside `box`, so each false answer comes from the name lookup and not
// from the geometry.
TEST_F(IntersectAreas, GroupsAndAreasThatAreNotTablesAnswerFalse) {
    load(kShapeAreas);
    EXPECT_FALSE(pointInArea("number_group", "box", 110, 55, kNoAreaPosition, kNoAreaPosition));
    EXPECT_FALSE(pointInArea("text_group", "box", 110, 55, kNoAreaPosition, kNoAreaPosition));
    EXPECT_FALSE(pointInArea("no_group", "box", 110, 55, kNoAreaPosition, kNoAreaPosition));
    EXPECT_FALSE(pointInArea("shapes", "no_area", 110, 55, kNoAreaPosition, kNoAreaPosition));
    // Asking for an unknown group or area is silent, unlike a count that exceeds its list.
    EXPECT_TRUE(platform->logLines.empty());
}

TEST_F(IntersectAreas, MissingFileIsLoggedAndEveryTestAnswersFalse) {
    // Good areas are loaded first, so the last check proves that a failed load does not leave the
    // old ones answering.
    load(kShapeAreas);
    setSharedConfigDir(dir.path() + "/elsewhere/");
    loadIntersectAreas();
    EXPECT_TRUE(platform->logged("can't do lua file ["));
    EXPECT_FALSE(gameFailed());  // the game goes on without them
    EXPECT_FALSE(pointInArea("shapes", "box", 110, 55, kNoAreaPosition, kNoAreaPosition));
}

TEST_F(IntersectAreas, PolygonOfTheFullSizeIsTestedAndALargerOneIsSkippedWithOneWarning) {
    // `full` has exactly the permitted number of vertices and `over` starts with a polygon of one
    // more, followed by a small square.
    load(
        "limits = {\n"
        "  full = { np = 1, polygon = { " +
        roundPolygon(kMaxAreaPolygonPoints) +
        " } },\n"
        "  over = { np = 2, polygon = { " +
        roundPolygon(kMaxAreaPolygonPoints + 1) +
        ", {4, 0, 0, 10, 0, 10, 10, 0, 10} } },\n"
        "}\n");
    EXPECT_TRUE(pointInArea("limits", "full", 500, 500, kNoAreaPosition, kNoAreaPosition));
    // The oversized polygon answers nothing; the shapes after it still count.
    EXPECT_FALSE(pointInArea("limits", "over", 500, 500, kNoAreaPosition, kNoAreaPosition));
    // (5, 5) is about 700 from the centre of the round polygon, beyond its radius of 400, so only
    // the square can hold it.
    EXPECT_TRUE(pointInArea("limits", "over", 5, 5, kNoAreaPosition, kNoAreaPosition));
    // Both queries on `over` met the oversized polygon, yet the warning may appear only once.
    int warnings = 0;
    for (const std::string& line : platform->logLines)
        if (line.find("polygon 1 of area [over] in group [limits] has 101 points, more than 100") !=
            std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(IntersectAreas, CountBeyondItsListIsLoggedOnceAndTheShapesItHoldsStillCount) {
    // Each area breaks one list: too few elements, no list at all, a number in place of the list,
    // or a number in place of a shape. A sound shape is kept in each, to show that it still
    // counts.
    load(
        "faults = {\n"
        "  short = { nr = 2, rect = { {0, 0, 5, 5} }, nc = 1, circ = { {100, 100, 10} } },\n"
        "  no_list = { nr = 1, nc = 1, circ = { {100, 100, 10} } },\n"
        "  number_list = { nc = 1, circ = 7,\n"
        "                  np = 1, polygon = { {4, 0, 0, 10, 0, 10, 10, 0, 10} } },\n"
        "  short_polygons = { np = 3, polygon = { {4, 0, 0, 10, 0, 10, 10, 0, 10} } },\n"
        "  number_shape = { nr = 2, rect = { 5, {0, 0, 5, 5} },\n"
        "                   nc = 1, circ = { {100, 100, 10} } },\n"
        "}\n");
    struct Case {
        const char* area;
        int hitX, hitY;  // a point a listed shape holds
        const char* log;
    };
    // The log names the first index that holds no shape. `short` has one rectangle but nr = 2, so
    // rect[2] is reported. In `number_shape` it is already rect[1], so the good rectangle after it
    // is not reached and the hit point lies in the circle.
    const Case cases[] = {
        {"short", 1, 1, "area [short] in group [faults] has nr = 2, but rect[2] is not a shape"},
        {"no_list", 100, 100, "has nr = 1, but rect[1] is not a shape"},
        {"number_list", 5, 5, "has nc = 1, but circ[1] is not a shape"},
        {"short_polygons", 5, 5, "has np = 3, but polygon[2] is not a shape"},
        // A broken element ends its list; the other kinds are still tested.
        {"number_shape", 100, 100, "has nr = 2, but rect[1] is not a shape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        // Cleared for each area, so that the count below covers this area alone.
        platform->logLines.clear();
        // Starts as true so that a false afterwards must come from the call.
        bool inside = true;
        // A point no shape holds reaches the missing one; twice, as a hover
        // test every frame would.
        for (int frame = 0; frame < 2; ++frame) {
            ASSERT_NO_THROW(
                inside = pointInArea("faults", c.area, 50, 50, kNoAreaPosition, kNoAreaPosition));
            EXPECT_FALSE(inside);
        }
        // Two queries, one line: the fault is reported once and not in every frame.
        ASSERT_EQ(platform->logLines.size(), 1u);
        EXPECT_TRUE(platform->logged("Error"));
        EXPECT_TRUE(platform->logged(c.log)) << platform->logLines[0];
        // After the fault has been met, a point in a sound shape is still found.
        EXPECT_TRUE(
            pointInArea("faults", c.area, c.hitX, c.hitY, kNoAreaPosition, kNoAreaPosition));
    }

    // Hovering with the mouse meets it the same way.
    platform->mouseX = 50;
    platform->mouseY = 50;
    EXPECT_FALSE(isMouseInArea("faults", "short", kNoAreaPosition, kNoAreaPosition));
}

TEST_F(IntersectAreas, MouseIsTestedInWholePixelsAndFloatPositionsAreTruncated) {
    load(kShapeAreas);
    // Cut to (120, 60), the last pixel the box holds. Rounding would give (121, 61), which is
    // outside.
    platform->mouseX = 120.9f;
    platform->mouseY = 60.9f;
    EXPECT_TRUE(isMouseInArea("shapes", "box", kNoAreaPosition, kNoAreaPosition));
    platform->mouseX = 400.0f;
    platform->mouseY = 300.0f;
    // The position is cut to (400, 300), so the box starts exactly under the mouse. At 401, 301 it
    // starts one pixel further on and misses it.
    EXPECT_TRUE(isMouseInArea("shapes", "box", 400.9f, 300.9f));
    EXPECT_FALSE(isMouseInArea("shapes", "box", 401, 301));
    EXPECT_FALSE(isMouseInArea("shapes", "box", kNoAreaPosition, kNoAreaPosition));
}

// The shipped content: the engine script names the shared folder relative to
// the content folder.
TEST(IntersectAreasContent, DemoAreasLoadFromTheSharedFolder) {
    ScopedFakePlatform platform;
    // The script's folder name is relative, so the working directory has to be the content folder
    // until the areas are loaded. It is then put back for the tests that follow.
    const std::string previous = zest::platform::currentDir();
    ASSERT_TRUE(zest::platform::changeDir(TAVOLIA_SOURCE_DATA_DIR));
    ASSERT_EQ(zest::Lua::State::instance().doFile("shared_config.lua"), 0);
    loadIntersectAreas();
    zest::platform::changeDir(previous);
    // The script has set the shared folder for the whole process; clearing it keeps the demo
    // folder out of later tests.
    clearSharedConfigDir();
    EXPECT_FALSE(platform->logged("can't do lua file"));
    EXPECT_TRUE(pointInArea("map", "castle", 515, 540, kNoAreaPosition, kNoAreaPosition));
    EXPECT_FALSE(pointInArea("map", "castle", 10, 10, kNoAreaPosition, kNoAreaPosition));
}

}  // namespace
}  // namespace shell
