// The shipped hover covers of the castle and the museum drawn on the real
// headless platform, from their picture files, over a plain grey: each adds
// its golden light most in its middle and less and less towards its edge, and
// never so much that the building under it would vanish into a yellow
// ellipse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "shipped_city_pictures.h"
#include "support/headless_screen.h"
#include "z_node.h"
#include "z_node_factory.h"

namespace city {
namespace {

constexpr int kGrey = 0x60;
// The most a cover may add to a channel: a light, not a paint.
constexpr int kMostAdded = 72;
// What one step outwards may add over the step before (filtering, rounding).
constexpr int kStepTolerance = 2;

int added(std::uint32_t rgb) { return static_cast<int>((rgb >> 16) & 0xFF) - kGrey; }

TEST(HoverCoverRender, EachCoverLightsMostInItsMiddleAndFadesOutWithoutARim) {
    testing_support::HeadlessScreen screen(1024, 768);
    ASSERT_TRUE(screen.ok()) << screen.error();
    testing_city::ShippedCityPictures pictures;
    ASSERT_TRUE(pictures.load({"zest.lua"}));

    for (const char* name : {"m_castle_mousecover", "m_museum_mousecover"}) {
        SCOPED_TRACE(name);
        zest::NodePtr cover = zest::createNode(name);
        ASSERT_TRUE(cover);
        ASSERT_TRUE(screen->beginScene());
        screen.fill(0xFF000000 | kGrey << 16 | kGrey << 8 | kGrey);
        zest::drawNode(cover);
        screen->endScene();
        ASSERT_TRUE(screen.readFrame());

        const int cx = static_cast<int>(cover->getWorld().x);
        const int cy = static_cast<int>(cover->getWorld().y);
        const int middle = added(screen.rgb(cx, cy));
        EXPECT_GE(middle, 20) << "the cover lights its building";
        // Out from the middle along both axes, both ways, to well past the
        // picture: the light only ever falls.
        const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : dirs) {
            int previous = middle, most = middle;
            for (int step = 1; step < 180; ++step) {
                const int now = added(screen.rgb(cx + d[0] * step, cy + d[1] * step));
                EXPECT_LE(now, previous + kStepTolerance)
                    << "a brighter ring " << step << " px out along " << d[0] << "," << d[1];
                most = std::max(most, now);
                previous = now;
            }
            EXPECT_LE(most, kMostAdded);
            EXPECT_LE(previous, 0) << "the light ends inside the picture";
        }
    }
}

}  // namespace
}  // namespace city
