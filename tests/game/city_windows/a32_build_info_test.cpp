// The building info over the city: the big icons of what a building yields by
// its totals, each on its back with the total under it, the picture drawn
// larger to fill its frame, the screen below it covers (the view, else the
// map), and its close.
#include "city_windows/a32_build_info.h"

#include "city/building_catalogue.h"
#include "city/building_slots.h"
#include "city_windows/a31_view.h"
#include "map_fixture.h"

namespace city_windows {
namespace {

using testing_map::MapTest;
using W = shell::WindowId;

// The total's text puts a number in the place of %1%, so 12 reads "+12". Only mill_2 has a name
// and a description here, which is why the test of the texts opens building 1.
inline const char* const kInfoGui = R"(
GUI.a32_ok = { type = 1, name = "a32_ok", width = 100, height = 40,
               node_data = { x = 100, y = 300, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
FX.win_dis_scale = { stopflags = 1, lifetime = 100 }
FX.a31_show = { stopflags = 1, lifetime = 100 }
FX.a31_hide = { stopflags = 1, lifetime = 100 }
texts = texts or {}
texts.builds = { mill_2 = "Mill II" }
texts.builds_desc = { mill_2 = "Grinds the grain." }
texts.a32_buildinfo = { res_total = "+%1%" }
)";
inline const char* const kInfoTable = R"(
a32_buildinfo = { icon_pos = { 1, 2 }, icon_scale = 2.5, res_icon_pos_1_1 = { 11, 0 },
                  res_icon_pos_2_1 = { 21, 0 }, res_icon_pos_2_2 = { 22, 0 },
                  res_icon_pos_3_1 = { 31, 0 }, res_icon_pos_3_2 = { 32, 0 },
                  res_icon_pos_3_3 = { 33, 0 } }
a31_view = { show_time = 300, panel_show_pos = { 300, 700 }, panel_hide_pos = { 300, 900 } }
)";

// The two using lines bring both bases' framesUntil into one set of overloads; otherwise the one
// declared nearer would hide the other, and the calls that pass handlers need theirs to be found.
class BuildInfoTest : public MapTest {
protected:
    using LevelWindowsTest::framesUntil;
    using MapTest::framesUntil;
    void SetUp() override {
        MapTest::SetUp();
        useTexts(kInfoGui);
        useTables(kInfoTable);
        // The slots take their names by catalogue index, so building 1 is mill_2, and the picture
        // and sound names expected below are built from that.
        for (int i = 0; i < city::kBuildingCount; ++i)
            city::buildingSlot(i).name = city::buildingNameFromIndex(i);
    }
    static void yields(int building, int food, int defence, int joy) {
        city::BuildingSlot& s = city::buildingSlot(building);
        s.resFood = food;
        s.resDefence = defence;
        s.resJoy = joy;
    }
    static shell::DialogHandlers h() { return shell::dialogHandlers(W::A32_BUILD_INFO); }
    static const A32_BUILD_INFO::BuildInfo& info() { return A32_BUILD_INFO::info(); }
};

TEST_F(BuildInfoTest, TheBigIconsAndTheirTotalsFollowTheTotalsInTheOrderFoodDefenceCulture) {
    // mill_1 = 0, mill_2 = 1, wall_1 = 8.
    struct Case {
        const char* road;
        int building;
        int lowerFood;  // of mill_1 when the building is mill_2
        int food, defence, joy;
        std::vector<std::string> icons;
        std::vector<float> xs;
        std::vector<std::string> totals;
    };
    // Icons keep the order food, defence, culture and close up over a missing one: with 2, 0 and 1
    // culture takes the second place of two, at 22. In the level 2 case mill_2 yields nothing
    // itself and the 4 of mill_1 makes its "+4".
    const Case cases[] = {
        {"defence only", 8, 0, 0, 3, 0, {"res_icon_defence_big"}, {11}, {"+3"}},
        {"food and culture",
         0,
         0,
         2,
         0,
         1,
         {"res_icon_food_big", "res_icon_culture_big"},
         {21, 22},
         {"+2", "+1"}},
        {"all three",
         0,
         0,
         1,
         12,
         1,
         {"res_icon_food_big", "res_icon_defence_big", "res_icon_culture_big"},
         {31, 32, 33},
         {"+1", "+12", "+1"}},
        {"a level 2 yielding through its level 1",
         1,
         4,
         0,
         0,
         0,
         {"res_icon_food_big"},
         {11},
         {"+4"}},
        {"nothing", 8, 0, 0, 0, 0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        // The fresh start comes before each case, so the texts, tables and slot names from SetUp
        // are set again before the window opens.
        startAfresh();
        useTexts(kInfoGui);
        useTables(kInfoTable);
        for (int i = 0; i < city::kBuildingCount; ++i)
            city::buildingSlot(i).name = city::buildingNameFromIndex(i);
        // mill_1 gets its lower yield first. When mill_1 is itself the building shown, the last
        // line overwrites that with the case's own numbers.
        yields(0, c.lowerFood, 0, 0);
        if (c.building != 0) yields(c.building, c.food, c.defence, c.joy);
        if (c.building == 0) yields(0, c.food, c.defence, c.joy);
        nameSceneNodes();
        ASSERT_TRUE(A32_BUILD_INFO::open(c.building));
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const zest::NodePtr& n = info().resources[i];
            const zest::NodePtr& back = info().backs[i];
            // Used places fill up from index 0. In the rest the icon is still a node, showing
            // noimage, while its back and total are null, so those two must be checked before use.
            if (i < c.icons.size()) {
                EXPECT_EQ(nameOf(n), c.icons[i]);
                EXPECT_FLOAT_EQ(n->getPosition().x, c.xs[i]);
                // The back stands where its icon does, drawn before it,
                // and carries the total.
                EXPECT_EQ(nameOf(back), "a32_icon_back");
                EXPECT_FLOAT_EQ(back->getPosition().x, c.xs[i]);
                EXPECT_LT(back->getZ(), n->getZ());
                ASSERT_TRUE(info().totals[i]);
                EXPECT_EQ(textOf(info().totals[i]), c.totals[i]);
                // The total hangs on the back as its child, so it moves along with it.
                EXPECT_EQ(info().totals[i]->getParent(), back.get());
            } else {
                EXPECT_EQ(nameOf(n), "noimage");
                EXPECT_FALSE(back);
                EXPECT_FALSE(info().totals[i]);
            }
        }
        EXPECT_EQ(nameOf(info().picture), "a32_icon_" + city::buildingNameFromIndex(c.building));
    }
}

TEST_F(BuildInfoTest, ItShowsTheNameDescriptionAndLargerPictureAndPlaysTheBuildingsSound) {
    ASSERT_TRUE(A32_BUILD_INFO::open(1));
    EXPECT_EQ(textOf(info().title), "Mill II");
    EXPECT_EQ(textOf(info().description), "Grinds the grain.");
    // The y of icon_pos, { 1, 2 } in the table.
    EXPECT_FLOAT_EQ(info().picture->getPosition().y, 2);
    // The card's picture drawn larger, to fill the window's frame.
    EXPECT_FLOAT_EQ(info().picture->getLocal().hscale, 2.5f);
    EXPECT_FLOAT_EQ(info().picture->getLocal().vscale, 2.5f);
    EXPECT_EQ(soundsPlayed("build_info_app"), 1);
    EXPECT_EQ(soundsPlayed("a_build_mill_2"), 1);
}

TEST_F(BuildInfoTest, OverTheMapItSlidesTheMapPanelsOutAndBackAndHoldsTheCity) {
    openMap();
    id = W::A32_BUILD_INFO;
    ASSERT_TRUE(A32_BUILD_INFO::open(0));
    EXPECT_TRUE(shell::isCovered(W::A3_MAP));
    EXPECT_EQ(fxOf(nodes().view), "a3_hide_view");
    EXPECT_FALSE(city::M_MAP::state().inputEnabled);
    // Escape is ignored until the window has appeared, so the test waits for that before it
    // closes.
    framesUntil(h(), [] { return !A32_BUILD_INFO::dialog().appearing; });
    escape(h());
    EXPECT_TRUE(A32_BUILD_INFO::dialog().closing);
    EXPECT_EQ(soundsPlayed("build_info_dis"), 1);
    // Escape only begins the close; the map stays covered and its input off until the closing
    // frames have run.
    framesUntil(h(), [] { return shell::isWindowClosed(W::A32_BUILD_INFO); });
    EXPECT_FALSE(shell::isCovered(W::A3_MAP));
    EXPECT_EQ(fxOf(nodes().view), "a3_show_view");
    EXPECT_TRUE(city::M_MAP::state().inputEnabled);
}

TEST_F(BuildInfoTest, OverTheViewOnlyTheSmallPanelMoves) {
    openMap();
    ASSERT_TRUE(A31_VIEW::open(ViewEntrance::CityMap));
    id = W::A32_BUILD_INFO;
    ASSERT_TRUE(A32_BUILD_INFO::open(0));
    // The view is the screen directly below, so it is the one covered, and its small panel slides
    // out in place of the map's panels, which the view has already hidden.
    EXPECT_TRUE(A31_VIEW::viewCovered());
    EXPECT_FALSE(A31_VIEW::state().panelShown);
    EXPECT_EQ(fxOf(A31_VIEW::state().panel), "a31_hide");
    EXPECT_EQ(fxOf(nodes().view), "a3_hide_view");  // as the view left it
    framesUntil(h(), [] { return !A32_BUILD_INFO::dialog().appearing; });
    // The place of a32_ok in the GUI table above.
    clickAt(100, 300, h());
    framesUntil(h(), [] { return shell::isWindowClosed(W::A32_BUILD_INFO); });
    EXPECT_FALSE(A31_VIEW::viewCovered());
    EXPECT_TRUE(A31_VIEW::state().panelShown);
    EXPECT_EQ(fxOf(A31_VIEW::state().panel), "a31_show");
    // The view is still open over the map, so closing the info gives back only the small panel.
    // Uncovering the map here would bring its panels in under the view.
    EXPECT_TRUE(shell::isCovered(W::A3_MAP));
    EXPECT_EQ(fxOf(nodes().view), "a3_hide_view");
}

TEST_F(BuildInfoTest, EscapeDuringTheAppearDoesNothing) {
    // Gives the window an appear effect to wait for, so that the first Escape falls within it.
    appearFx.insert("a32_win");
    id = W::A32_BUILD_INFO;
    ASSERT_TRUE(A32_BUILD_INFO::open(0));
    escape(h());
    EXPECT_FALSE(A32_BUILD_INFO::dialog().closing);
    // The Escape pressed too early has not set off the close, so a second one is sent once the
    // window stands.
    framesUntil(h(), [] { return !A32_BUILD_INFO::dialog().appearing; });
    escape(h());
    EXPECT_TRUE(A32_BUILD_INFO::dialog().closing);
    EXPECT_EQ(fxOf(A32_BUILD_INFO::dialog().window), "win_dis_scale");
}

}  // namespace
}  // namespace city_windows
