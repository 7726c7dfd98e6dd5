// The shipped trophies' pictures (gen/treasures/trophy_<name>.png, one per
// trophy the hall names) each show their own thing: above the plinth, no
// two of them share a silhouette, as they did when the helmet, the vases
// and the jugs were one vase in other colours; and each thing stands whole
// within its picture, cut by none of its edges.
#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <string>
#include <vector>

#include "support/headless_screen.h"
#include "support/shipped_picture.h"
#include "z_lua.h"

namespace frontend {
namespace {

// The plinth with the caption takes the picture's bottom rows; the thing
// stands on it, above this row.
constexpr int kPlinthTop = 64;
// Two things differ in at least this share of the pixels either covers.
constexpr double kLeastDifference = 0.2;

struct Silhouette {
    std::string name;
    std::vector<bool> mask;  // the opaque pixels above the plinth
    int area = 0;
};

TEST(ShippedTrophyPictures, EachShowsItsOwnThingWholeAboveThePlinth) {
    testing_support::HeadlessScreen screen(64, 64);
    ASSERT_TRUE(screen.ok()) << screen.error();
    zest::Lua::State config;
    ASSERT_EQ(config.doFile(TAVOLIA_SOURCE_DATA_DIR "/z_game.lua"), 0);
    const zest::Lua::StackValue param = config.global("a25_treasures")["trophy_param"];
    ASSERT_TRUE(param.isTable());

    std::vector<Silhouette> things;
    int w = 0;
    for (int i = 1; param[i].isTable(); ++i) {
        Silhouette s;
        s.name = param[i]["name"].toString();
        SCOPED_TRACE(s.name);
        testing_support::Picture p;
        ASSERT_TRUE(testing_support::loadPicture(
            screen, TAVOLIA_SOURCE_DATA_DIR "/gen/treasures/trophy_" + s.name + ".png", p));
        ASSERT_GT(p.h, kPlinthTop);
        ASSERT_TRUE(w == 0 || p.w == w) << "its width " << p.w << ", the others' " << w;
        w = p.w;
        for (int y = 0; y < kPlinthTop; ++y)
            for (int x = 0; x < p.w; ++x) {
                s.mask.push_back(p.opaque(x, y));
                s.area += p.opaque(x, y);
            }
        // Something stands there, and no edge of the picture cuts it.
        EXPECT_GT(s.area, p.w * kPlinthTop / 8) << "hardly anything stands on the plinth";
        for (int y = 0; y < kPlinthTop; ++y)
            if (p.opaque(0, y) || p.opaque(p.w - 1, y)) {
                ADD_FAILURE() << "cut by a side edge at row " << y;
                break;
            }
        for (int x = 0; x < p.w; ++x)
            if (p.opaque(x, 0)) {
                ADD_FAILURE() << "cut by the top edge at column " << x;
                break;
            }
        things.push_back(std::move(s));
    }
    ASSERT_EQ(things.size(), 27u);

    for (size_t a = 0; a < things.size(); ++a)
        for (size_t b = a + 1; b < things.size(); ++b) {
            int either = 0, one = 0;
            for (size_t k = 0; k < things[a].mask.size(); ++k) {
                either += things[a].mask[k] || things[b].mask[k];
                one += things[a].mask[k] != things[b].mask[k];
            }
            const double share = either ? double(one) / either : 0;
            EXPECT_GE(share, kLeastDifference)
                << (boost::format("%1% and %2% differ in %3$.2f of their pixels") % things[a].name %
                    things[b].name % share);
        }
}

}  // namespace
}  // namespace frontend
