#include "city/map_messages.h"

#include <string>
#include <vector>

#include "app/wiring.h"
#include "city/building_slots.h"
#include "city/city_hooks.h"
#include "city/city_scene.h"
#include "city/depth_draw_list.h"
#include "game/level_windows/tips_fixture.h"
#include "shell/intersect_areas.h"
#include "support/temp_dir.h"

namespace city {
namespace {

using level_windows::testing_windows::TipsTest;

// House 1 ("house_2") and the barn (building 3, "barn_2") have their own
// areas; a bubble is the 40 x 40 box just above its place.
const char* const kMessageAreas = R"lua(
map = {
    house_2 = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 600, 600, 40, 40 } } },
    barn_2 = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { 800, 600, 40, 40 } } },
    msg = { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { -20, -40, 40, 40 } } },
}
)lua";

struct Opened {
    bool house;
    int number;
    std::string name;
    bool beforePlay;
};
std::vector<Opened> g_opened;

class MapMessagesTest : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        dir.write("intersects.lua", kMessageAreas);
        useTexts("dir_gamedata = '" + dir.path() + "' shared_config_dir = '" + dir.path() + "/'");
        shell::loadIntersectAreas();
        useTables("m_common = { msg_pause_add = 300 }");
        buildingSlot(3).centerX = 300;
        buildingSlot(3).centerY = 200;
        g_opened.clear();
        CityHooks h;
        h.openMessageWindow = [](bool house, int n, const std::string& name, bool beforePlay) {
            g_opened.push_back({house, n, name, beforePlay});
        };
        h.mapShopShown = [] { return shopShown; };
        h.mapOpenToTips = [] { return mapOpenToTips; };
        setCityHooks(h);
        shopShown = false;
        mapOpenToTips = true;
        M_MSG::init();
    }
    void TearDown() override {
        app::wireSubsystems();  // the program's own hooks, which outlive the reset
        TipsTest::TearDown();
    }
    // The board's input as the city scene gives it: the mouse free at first.
    static void boardInput() {
        M_MAP::state().mouseTaken = false;
        M_MSG::handleInput();
    }
    // A frame of the board, then a click at (x, y) over its input.
    void clickBoard(float x, float y) {
        M_MSG::frame();
        platform->mouseX = x;
        platform->mouseY = y;
        keys({});
        boardInput();
        keys({1});
        boardInput();
        keys({});
        boardInput();
    }
    // Frames of the board until slot `i` shows, at most `limit`.
    int framesUntilShown(int i, int limit = 50) {
        int n = 0;
        while (M_MSG::slot(i).waiting && n < limit) {
            M_MSG::frame();
            ++n;
        }
        return n;
    }
    static bool shopShown;
    static bool mapOpenToTips;
    testing_support::TempDir dir;
};
bool MapMessagesTest::shopShown = false;
bool MapMessagesTest::mapOpenToTips = true;

TEST_F(MapMessagesTest, APostFillsTheFirstFreeSlotAndAnEleventhIsDropped) {
    M_MSG::post("build", 3, "a", false);
    M_MSG::post("build", 3, "b", false);
    M_MSG::post("build", 3, "c", false);
    clickBoard(300, 180);  // opens slot 0, the first of the three over the barn
    EXPECT_FALSE(M_MSG::slot(0).active);
    M_MSG::post("build", 3, "d", false);
    EXPECT_EQ(M_MSG::slot(0).name, "d");
    for (int i = 0; i < 7; ++i) M_MSG::post("build", 3, "more", false);
    M_MSG::post("build", 3, "eleventh", false);
    for (int i = 0; i < shell::kMessageSlots; ++i) EXPECT_NE(M_MSG::slot(i).name, "eleventh");
    EXPECT_EQ(shell::playerProfile().msg_last_guin, 11);  // the dropped one took no number
}

TEST_F(MapMessagesTest, APostIsMirroredInTheProfileAndAReloadRestoresIt) {
    M_MSG::post("build", 3, "news", true);
    M_MSG::post("house", 1, "letter", false);
    const shell::PlayerProfile& p = shell::playerProfile();
    EXPECT_TRUE(p.is_msg[1]);
    EXPECT_EQ(p.msg_place_name[1], "house");
    EXPECT_EQ(p.msg_place_num[1], 1);
    EXPECT_EQ(p.msg_name[1], "letter");
    EXPECT_EQ(p.msg_guin[1], 1);
    EXPECT_EQ(M_MSG::slot(1).areaName, "house_2");
    EXPECT_EQ(M_MSG::slot(0).areaName, "barn_2");
    EXPECT_EQ(M_MSG::slot(0).pause, 300);

    // Another board read from the same profile.
    M_MSG::init();
    EXPECT_TRUE(M_MSG::slot(0).active && M_MSG::slot(1).active);
    EXPECT_EQ(M_MSG::slot(0).x, 300);
    EXPECT_EQ(M_MSG::slot(0).y, 200);
    EXPECT_EQ(M_MSG::slot(0).guin, 0);
    EXPECT_EQ(M_MSG::slot(1).name, "letter");
    EXPECT_EQ(M_MSG::slot(0).pause, 0);  // shown at the first frame with time

    clickBoard(300, 180);
    EXPECT_FALSE(p.is_msg[0]);
    EXPECT_EQ(p.msg_place_name[0], "");
    EXPECT_EQ(p.msg_name[0], "");
    EXPECT_EQ(p.msg_guin[0], 0);
    EXPECT_EQ(p.msg_last_guin, 2);  // only grows
    M_MSG::post("build", 3, "later", false);
    EXPECT_EQ(M_MSG::slot(0).guin, 2);
}

// A bubble stands for the player to click once its pause is over, and not
// while the shop, which hides the bubbles, is up: what the mentor's word on
// the bubble over the building waits for.
TEST_F(MapMessagesTest, TheBubbleShowsOnceItsPauseIsExceeded) {
    platform->frameDelta = 0.1f;  // 100 ms frames
    M_MSG::post("build", 3, "with", true);
    EXPECT_TRUE(M_MSG::anyActive());
    EXPECT_FALSE(M_MSG::anyShown());
    M_MSG::frame();
    EXPECT_TRUE(M_MSG::slot(0).waiting);
    M_MSG::post("build", 3, "without", false);
    EXPECT_FALSE(M_MSG::anyShown());
    M_MSG::frame();
    EXPECT_FALSE(M_MSG::slot(1).waiting);  // the first frame with time
    EXPECT_TRUE(M_MSG::anyShown());
    EXPECT_EQ(M_MSG::slot(1).main->getPosition().x, 300);
    EXPECT_EQ(M_MSG::slot(1).main->getPosition().y, 200);
    M_MSG::frame();
    EXPECT_TRUE(M_MSG::slot(0).waiting);  // 300 ms: not above the pause
    M_MSG::frame();
    EXPECT_FALSE(M_MSG::slot(0).waiting);
    shopShown = true;
    EXPECT_FALSE(M_MSG::anyShown());
}

TEST_F(MapMessagesTest, PlayOpensTheSmallestGuinAndNeverAMillionOrMore) {
    M_MSG::post("build", 3, "a", false);
    for (int i = 0; i < 4; ++i) M_MSG::post("house", 1, "h", false);
    shell::PlayerProfile& p = shell::playerProfile();
    p.msg_guin.fill(0);
    p.msg_guin[0] = 5;
    p.msg_guin[4] = 3;
    p.msg_guin[1] = p.msg_guin[2] = p.msg_guin[3] = 1000000;
    M_MSG::loadFromProfile();
    ASSERT_TRUE(M_MSG::openOldestBeforePlay());
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_TRUE(g_opened[0].house);
    EXPECT_TRUE(g_opened[0].beforePlay);
    EXPECT_FALSE(M_MSG::slot(4).active);
    ASSERT_TRUE(M_MSG::openOldestBeforePlay());
    EXPECT_FALSE(g_opened[1].house);              // the barn's, guin 5
    EXPECT_FALSE(M_MSG::openOldestBeforePlay());  // the rest are never the oldest
    EXPECT_TRUE(M_MSG::anyActive());
}

TEST_F(MapMessagesTest, ABubbleOpensByItsOwnPlaceOrByItsBubble) {
    M_MSG::post("house", 1, "letter", false);
    M_MSG::post("build", 3, "news", false);
    M_MSG::frame();
    clickBoard(610, 610);  // house 1's own area
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_TRUE(g_opened[0].house);
    EXPECT_EQ(g_opened[0].number, 1);
    EXPECT_EQ(g_opened[0].name, "letter");
    EXPECT_FALSE(g_opened[0].beforePlay);
    clickBoard(310, 170);  // the bubble above the barn
    ASSERT_EQ(g_opened.size(), 2u);
    EXPECT_FALSE(g_opened[1].house);
    EXPECT_EQ(g_opened[1].number, 3);
    EXPECT_FALSE(M_MSG::anyActive());
}

TEST_F(MapMessagesTest, HoverTakesTheMouseFirstAndLetsGo) {
    M_MSG::post("build", 3, "news", false);
    M_MSG::frame();
    platform->mouseX = 300;
    platform->mouseY = 190;
    keys({});
    boardInput();
    EXPECT_TRUE(M_MSG::slot(0).hovered);
    EXPECT_TRUE(M_MAP::mouseTaken());
    // Something before it took the mouse: the bubble lets go.
    M_MAP::takeMouse();
    M_MSG::handleInput();
    EXPECT_FALSE(M_MSG::slot(0).hovered);
    platform->mouseX = 100;
    keys({});
    boardInput();
    EXPECT_FALSE(M_MAP::mouseTaken());
}

TEST_F(MapMessagesTest, UnderATipOnlyTheMessageTipsLetTheBubbleAnswer) {
    struct Case {
        int tip;
        bool answers;
    };
    for (const Case& c : {Case{74, true}, Case{76, true}, Case{70, false}}) {
        SCOPED_TRACE(c.tip);
        startAfresh();
        M_MSG::post("build", 3, "news", false);
        level_windows::showTip(c.tip);
        untilLive();
        clickBoard(300, 180);
        EXPECT_EQ(g_opened.size(), c.answers ? 1u : 0u);
        // The click that opens the message closes the tip pointing at it.
        EXPECT_EQ(level_windows::A8_TIPS::dialog().closing, c.answers);
    }
    // A tip the map would show now holds the bubbles too; one the map
    // shows only once a window over it has gone, or a tip of another
    // screen, holds nothing.
    struct Waiting {
        const char* what;
        level_windows::TipContext context;
        bool mapOpen;
        bool answers;
    };
    const Waiting waiting[] = {
        {"a map tip due", level_windows::TipContextCityMap, true, false},
        {"a map tip, a window over the map", level_windows::TipContextCityMap, false, true},
        {"a wall tip", level_windows::TipContextHeroWall, true, true},
    };
    for (const Waiting& w : waiting) {
        SCOPED_TRACE(w.what);
        startAfresh();
        M_MSG::post("build", 3, "news", false);
        level_windows::TipManager::offerTip(90, w.context);
        ASSERT_TRUE(level_windows::TipManager::hasPendingTip(w.context));
        mapOpenToTips = w.mapOpen;
        clickBoard(300, 180);
        EXPECT_EQ(g_opened.size(), w.answers ? 1u : 0u);
        level_windows::TipManager::clearQueue();
    }
}

TEST_F(MapMessagesTest, BubblesAreDrawnInTheFrontRowExceptOverTheShop) {
    M_MSG::post("build", 3, "news", false);
    constexpr int kFront = DepthDrawList::kRows - 1;
    const int before = depthDrawList().count(kFront);
    M_MSG::render();
    EXPECT_EQ(depthDrawList().count(kFront), before + 1);
    depthDrawList().flush();
    shopShown = true;
    M_MSG::render();
    EXPECT_EQ(depthDrawList().count(kFront), 0);
}

TEST_F(MapMessagesTest, PlacesOutsideTheCityAreRefusedAndClearedFromTheProfile) {
    struct Case {
        const char* kind;
        int number;
        bool kept;
    };
    const Case cases[] = {{"house", 19, true}, {"house", 20, false}, {"house", -1, false},
                          {"build", 27, true}, {"build", 28, false}, {"build", -3, false},
                          {"tower", 99, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.number));
        startAfresh();
        platform->logLines.clear();
        M_MSG::post(c.kind, c.number, "m", false);
        EXPECT_EQ(M_MSG::slot(0).active, c.kept);
        // The same in a profile from disk.
        startAfresh();
        shell::PlayerProfile& p = shell::playerProfile();
        p.is_msg[2] = true;
        p.msg_place_name[2] = c.kind;
        p.msg_place_num[2] = c.number;
        p.msg_name[2] = "m";
        M_MSG::loadFromProfile();
        EXPECT_EQ(M_MSG::slot(2).active, c.kept);
        EXPECT_EQ(p.is_msg[2], c.kept);
        EXPECT_EQ(platform->logged("which the city does not have"), !c.kept);
    }
    // Another kind of place opens no window but still clears its slot.
    startAfresh();
    M_MSG::post("tower", 1, "m", false);
    ASSERT_TRUE(M_MSG::openOldestBeforePlay());
    EXPECT_TRUE(g_opened.empty());
    EXPECT_FALSE(M_MSG::anyActive());
}

}  // namespace
}  // namespace city
