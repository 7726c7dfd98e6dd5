// The new town status: the rise, the buildings it opens and their new
// prices, the window's fireworks and flowers, and what its close gives back.
#include "city_windows/a45_new_status.h"

#include <algorithm>

#include "after_level_fixture.h"
#include "city/building_catalogue.h"
#include "city/building_slots.h"
#include "city_windows/a3_map.h"
#include "shell/player_profile.h"
#include "support/run_headless.h"

namespace city_windows {
namespace {

using testing_after_level::AfterLevelTest;
using testing_after_level::kWindowOkX;
using testing_after_level::kWindowOkY;
using W = shell::WindowId;
namespace status = A45_NEW_STATUS;

// What the gold exceeds the nominal by is divided among the buildings and cut down to a whole
// thousand: 25700 - 20000 = 5700, a third is 1900, so 1000. A surplus of 2500 gives 833 each and
// so 0. Gold at or below the nominal gives 0 and not a negative bonus, and a count of 0 gives 0
// without a division.
TEST(NewStatusPriceTest, TheSurplusIsSharedInWholeThousands) {
    struct Case {
        int gold, nominal, count, bonus;
    };
    for (const Case& c :
         {Case{25700, 20000, 3, 1000}, Case{22500, 20000, 3, 0}, Case{20000, 20000, 3, 0},
          Case{1000, 20000, 3, 0}, Case{90000, 20000, 0, 0}, Case{30000, 20000, 2, 5000}}) {
        SCOPED_TRACE(c.gold);
        EXPECT_EQ(status::priceBonus(c.gold, c.nominal, c.count), c.bonus);
    }
}

// Status 1 opens the mill (0), the barn (2) and the stadium (14 is no
// stadium: its own name); gold_nominal 20 000.
TEST_F(AfterLevelTest, TheRiseOpensTheStatusBuildingsAndPricesThemUpFromTheSurplus) {
    struct Case {
        int gold;
        int bonus;
    };
    // Three buildings open, so the cases are a surplus that gives each 1000, one too small to give
    // a thousand each, and gold below the nominal.
    for (const Case& c : {Case{25700, 1000}, Case{22500, 0}, Case{5000, 0}}) {
        SCOPED_TRACE(c.gold);
        // Every case starts over, because opening the window raises the status: without a fresh
        // start the second case would rise from 1 and read another chapter's table.
        testing_support::freshStart();
        SetUp();
        nameSceneNodes();
        openMap();
        shell::PlayerProfile& p = shell::playerProfile();
        p.gold = c.gold;
        const int sounds = soundsPlayed("festival_app");
        ASSERT_TRUE(status::open());
        EXPECT_EQ(p.town_status, 1);
        EXPECT_EQ(status::window().openedBuildings, (std::vector<int>{0, 2, 14}));
        for (int id : {0, 2, 14}) EXPECT_TRUE(p.is_build_open[id]);
        // With a bonus the stored price is the building's gold from m_common plus the bonus: 500 +
        // 1000 = 1500 for the mill, 700 + 1000 = 1700 for the barn. Without one the field stays 0
        // and the table's price is not copied into it.
        EXPECT_EQ(p.build_need_res_gold[0], c.bonus ? 500 + c.bonus : 0);
        EXPECT_EQ(p.build_need_res_gold[2], c.bonus ? 700 + c.bonus : 0);
        if (c.bonus) {
            // The slot has to ask the new price as well, not just the profile hold it.
            EXPECT_EQ(city::buildingSlot(0).buildingPrice(), 500 + c.bonus);
        }
        EXPECT_EQ(p.gold, c.gold);  // nothing paid
        // Emblems and names are numbered one above the status: status 1 shows logo 2 and
        // status_name_2, "Town".
        EXPECT_EQ(nameOf(status::window().emblem), "a45_status_logo_2");
        EXPECT_EQ(textOf(status::window().statusText), "Town");
        // One line for each opened building, in the order of build_open, so the mill's comes
        // first. Its sentence is filled with the name from texts.builds.
        ASSERT_EQ(status::window().buildingTexts.size(), 3u);
        EXPECT_EQ(textOf(status::window().buildingTexts[0]), "The Mill can be built");
        EXPECT_TRUE(shell::isCovered(W::A3_MAP));
        EXPECT_EQ(soundsPlayed("festival_app"), sounds + 1);
        TearDown();
    }
}

// The status opens mill_1 (0), its upgrade mill_2 (1) and barn_2 (3); the
// barn stands already. The upgrade of a mill still to be bought is opened
// but waits for its first level, in the shop and in the window alike.
TEST_F(AfterLevelTest, TheWindowListsOnlyWhatTheShopNowShows) {
    // Only the list is replaced. It is set on the chapter_1 table that SetUp has already loaded,
    // so gold_nominal stays as it was.
    useTables("g_interface.chapter_1.build_open = { 0, 1, 3 }");
    useTexts(R"(
texts.builds.mill_2 = "Great mill"
texts.builds.barn_2 = "Granary"
texts.a45_newstatus.mill_2 = "The %1% can be built"
texts.a45_newstatus.barn_2 = "The %1% can be built"
)");
    shell::PlayerProfile& p = shell::playerProfile();
    // Building 2 is the barn's first level. With it standing, barn_2 (3) can be sold at once,
    // while mill_2 (1) still lacks mill_1 (0).
    p.is_map_build[2] = true;
    openMap();
    ASSERT_TRUE(status::open());
    // The rise itself opens all three, whether or not they can be bought yet; the filter comes
    // later, in isOnSale and in the window's lines.
    EXPECT_EQ(status::window().openedBuildings, (std::vector<int>{0, 1, 3}));
    for (int id : {0, 1, 3}) EXPECT_TRUE(p.is_build_open[id]) << id;
    EXPECT_TRUE(A3_MAP::isOnSale(0));
    EXPECT_FALSE(A3_MAP::isOnSale(1));
    EXPECT_TRUE(A3_MAP::isOnSale(3));
    std::vector<std::string> lines;
    for (const zest::TextNodePtr& t : status::window().buildingTexts) lines.push_back(textOf(t));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"The Mill can be built", "The Granary can be built"}));
}

TEST_F(AfterLevelTest, AtTheTopStatusNothingRisesOpensOrIsRepriced) {
    openMap();
    shell::PlayerProfile& p = shell::playerProfile();
    // Chapter 7 lists building 27 with a nominal of only 1000, so with 90000 gold any opening or
    // new price would show up in the checks below.
    p.town_status = 7;
    p.gold = 90000;
    ASSERT_TRUE(status::open());
    EXPECT_EQ(p.town_status, 7);
    EXPECT_TRUE(status::window().openedBuildings.empty());
    EXPECT_FALSE(p.is_build_open[27]);
    EXPECT_EQ(p.build_need_res_gold[27], 0);
    // Below it a built building is not offered again.
    testing_support::freshStart();
    SetUp();
    openMap();
    shell::playerProfile().town_status = 6;
    shell::playerProfile().is_map_build[27] = true;
    shell::playerProfile().gold = 90000;
    ASSERT_TRUE(status::open());
    // Here the status does rise, from 6 to 7, but the only building listed already stands. Nothing
    // is opened, so there is nothing to share the surplus among and the price stays 0.
    EXPECT_EQ(shell::playerProfile().town_status, 7);
    EXPECT_TRUE(status::window().openedBuildings.empty());
    EXPECT_FALSE(shell::playerProfile().is_build_open[27]);
    EXPECT_EQ(shell::playerProfile().build_need_res_gold[27], 0);
}

TEST_F(AfterLevelTest, FireworksFromTheStartFlowersAfterTheAppearAndTheCloseGivesTheMapBack) {
    for (bool held : {true, false}) {
        SCOPED_TRACE(held ? "messages held" : "none held");
        testing_support::freshStart();
        SetUp();
        made.clear();
        nameSceneNodes();
        openMap();
        // The level's message is there in both rounds, so whether one is posted at the close
        // depends on the pending flag alone.
        useTables(R"(levels_custom_msg = { level_test = { is_msg = true, place_name = "house",
                     place_num = 1, msg_name = "hi" } })");
        A3_MAP::levelMessagesPending() = held;
        ASSERT_TRUE(status::open());
        const auto h = shell::dialogHandlers(W::A45_NEW_STATUS);
        // Escape while it appears does nothing; no flower meanwhile.
        LevelWindowsTest::escape(h);
        EXPECT_FALSE(status::dialog().closing);
        int frames = 0;
        // The limit of 20 frames ends the loop even if the appear does not. The search comes after
        // each frame, so the frame that ends the appear may not make a flower either.
        while (status::dialog().appearing && frames < 20) {
            keys({});
            frame(h);
            ++frames;
            EXPECT_EQ(made.end(), std::find(made.begin(), made.end(), "a45_flower_1"));
        }
        EXPECT_GE(frames, 2);  // two effects of 100 ms
        for (int i = 0; i < 20; ++i) {
            keys({});
            frame(h);
        }
        // One second: fireworks every 200 to 599 ms, all 14 flowers.
        EXPECT_GE(static_cast<int>(std::count(made.begin(), made.end(), "a45_fw")), 2);
        for (int f = 1; f <= status::kFlowers; ++f)
            EXPECT_EQ(status::window().flowers[f - 1].shown, true) << f;
        clickAt(kWindowOkX, kWindowOkY, h);
        EXPECT_TRUE(status::dialog().closing);
        EXPECT_EQ(fxOf(status::window().logo), "a35_logo_dis");
        LevelWindowsTest::framesUntil(h, [] { return !shell::isWindowOpen(W::A45_NEW_STATUS); });
        EXPECT_FALSE(shell::isCovered(W::A3_MAP));
        // Only the first eight letters are compared, which accepts any of the panel's show
        // effects.
        EXPECT_EQ(fxOf(nodes().info).substr(0, 8), "a3_show_");
        EXPECT_EQ(std::count(made.begin(), made.end(), "a3_status_build"), 1);
        // Messages held back by the flag are posted when the window closes; with none held the
        // board stays empty. The flag is down afterwards in both rounds.
        EXPECT_EQ(city::M_MSG::anyActive(), held);
        EXPECT_FALSE(A3_MAP::levelMessagesPending());
        TearDown();
    }
}

}  // namespace
}  // namespace city_windows
