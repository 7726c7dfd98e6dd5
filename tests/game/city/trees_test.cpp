/*
 * Plants a configured number of trees and checks what a render draws: numbered trees, the overlays
 * tied to them by the same number, and how the castle's upgrade, the shared alpha and the count
 * change that. plant() has to come first, as it sets the count and the effect and then runs init
 * and one frame. The tests then alter the profile or a made node and read the drawn names from
 * drawnBy.
 */
#include "city/trees.h"

#include "city_objects_fixture.h"
#include "support/run_headless.h"

namespace city {
namespace {

using city_testing::CityObjectsTest;

class TreesTest : public CityObjectsTest {
protected:
    // `count` trees and a shared effect whose alpha stays at `alpha`.
    void plant(int count, int alpha) {
        useConfig("m_common.num_trees = " + std::to_string(count));
        ASSERT_EQ(
            luaL_dostring(zest::Lua::State::instance().raw(),
                          ("FX = FX or {} FX.m_trees_anim = { stopflags = 1, lifetime = 100000, "
                           "color_a = { type = 1, param = 0, data = { 0, " +
                           std::to_string(alpha) + ", " + std::to_string(alpha) + " } } }")
                              .c_str()),
            0);
        M_TREES::init();
        M_TREES::frame();
    }
    int treesDrawn(const std::vector<std::string>& d) const {
        int n = 0;
        // rfind from position 0 matches only a prefix, so m_tree_21 counts, while m_tree_anim_21
        // has the prefix too and is dropped by the second condition.
        for (const std::string& s : d) n += s.rfind("m_tree_", 0) == 0 && s.find("anim") == s.npos;
        return n;
    }
};

TEST_F(TreesTest, TheFourTreesOnTheCastleHillGoWithItsFirstUpgrade) {
    // At upgrades 1 and 4 trees 21 to 24 are gone: 30 comes to 26, 20 has none of them and stays
    // 20, 22 loses two and comes to 20.
    const struct {
        int count, upgrade, drawn;
    } cases[] = {{30, 0, 30}, {30, 1, 26}, {30, 4, 26}, {20, 1, 20}, {22, 1, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " trees at upgrade " << c.upgrade);
        plant(c.count, 255);
        // Set after init and frame have run, so the render itself has to heed the upgrade.
        shell::playerProfile().castle_upgrade = c.upgrade;
        const std::vector<std::string> d = drawnBy(M_TREES::render);
        EXPECT_EQ(treesDrawn(d), c.drawn);
        EXPECT_EQ(drew(d, "m_tree_21"), c.upgrade == 0 && c.count >= 21);
        EXPECT_EQ(drew(d, "m_tree_anim_24"), c.upgrade == 0 && c.count >= 24);
        EXPECT_EQ(drew(d, "m_tree_20"), c.count >= 20);
    }
}

TEST_F(TreesTest, TheOverlaysTakeTheSharedAlphaAndNoneIsDrawnAtZero) {
    plant(3, 128);
    std::vector<std::string> d = drawnBy(M_TREES::render);
    // Three trees and three overlays; 128 / 255 gives the alpha of about 0.502.
    EXPECT_EQ(d.size(), 6u);
    EXPECT_NEAR(made["m_tree_anim_2"]->getColor().a, 0.502f, 0.001f);
    made["m_tree_anim_3"]->setColor(zest::Color(0.2f, 0.3f, 0.4f, 1.0f));
    drawnBy(M_TREES::render);
    const zest::Color c = made["m_tree_anim_3"]->getColor();
    EXPECT_FLOAT_EQ(c.r, 0.2f);  // only the alpha changes
    EXPECT_FLOAT_EQ(c.b, 0.4f);
    plant(3, 0);
    d = drawnBy(M_TREES::render);
    EXPECT_EQ(d, (std::vector<std::string>{"m_tree_1", "m_tree_2", "m_tree_3"}));
}

TEST_F(TreesTest, AnOverlayTurnsWithItsTree) {
    plant(2, 200);
    made["m_tree_2"]->setAngle(0.25f);
    drawnBy(M_TREES::render);
    EXPECT_FLOAT_EQ(made["m_tree_anim_2"]->getAngle(), 0.25f);
    EXPECT_FLOAT_EQ(made["m_tree_anim_1"]->getAngle(), 0.0f);
}

TEST_F(TreesTest, MoreThanAHundredTreesKeepTheFirstHundredWithAnError) {
    plant(150, 255);
    EXPECT_EQ(M_TREES::trees().count, 100);
    int errors = 0;
    // The 50 trees over the limit share one error line.
    for (const std::string& l : platform->logLines)
        errors += l.find("Error") != l.npos && l.find("num_trees") != l.npos;
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace city
