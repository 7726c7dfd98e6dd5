// The map's build and level messages, and the message window that shows one.
#include "city_windows/a40_message.h"

#include <algorithm>
#include <boost/format.hpp>
#include <string>
#include <vector>

#include "after_level_fixture.h"
#include "city/building_catalogue.h"
#include "city/celebrations.h"
#include "city_windows/a31_view.h"
#include "city_windows/a3_map.h"
#include "level_windows/tip_manager.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "support/run_headless.h"

namespace city_windows {
namespace {

using testing_after_level::AfterLevelTest;
using testing_after_level::kWindowOkX;
using testing_after_level::kWindowOkY;
using K = shell::TransitionKind;
using W = shell::WindowId;

// Chapter 0 opens the mill (0) and the stadium (10); the first message may
// come from level 2, the second from level 5; two medallion levels.
TEST_F(AfterLevelTest, BuildMessagesComeOneAtATimeAtTheirLevelsWhileNoMedallionLevelWaits) {
    shell::PlayerProfile& p = shell::playerProfile();
    p.level_common = 1;
    p.is_map_build[0] = true;
    postChapterBuildMessage(true);  // the mill bought at level 1
    EXPECT_EQ(posts(), 0);
    p.level_common = 2;
    A3_MAP::postLevelMessages();
    ASSERT_EQ(posts(), 1);
    EXPECT_TRUE(testing_city::mapMessagePosted("build 0 med 0"));
    EXPECT_EQ(p.chapter_med[0], 1);
    EXPECT_TRUE(p.is_build_msg[0]);
    // While the message is on the board nothing more is posted.
    p.is_map_build[10] = true;
    p.level_common = 5;
    postChapterBuildMessage(true);
    EXPECT_EQ(posts(), 1);
    // Taken off the board: the medallion level still waits.
    ASSERT_TRUE(city::M_MSG::openOldestBeforePlay());
    EXPECT_EQ(posts(), 0);
    postChapterBuildMessage(true);
    EXPECT_EQ(posts(), 0);
    // Played: the stadium's message, from level 5 on only.
    p.chapter_med[0] = 2;
    p.level_common = 4;
    postChapterBuildMessage(true);
    EXPECT_EQ(posts(), 0);
    p.level_common = 5;
    postChapterBuildMessage(true);
    EXPECT_TRUE(testing_city::mapMessagePosted("build 10 med 1"));
    EXPECT_EQ(p.chapter_med[1], 1);
    EXPECT_TRUE(p.is_build_msg[10]);
}

TEST_F(AfterLevelTest, ALevelsOwnMessageComesFirstAndNotAfterAnExtraLevel) {
    useTables(R"(levels_custom_msg = {
        level_test = { is_msg = true, place_name = "house", place_num = 3, msg_name = "hello" },
        level_far = { is_msg = true, place_name = "build", place_num = 40, msg_name = "far" },
        level_off = { is_msg = false, place_name = "house", place_num = 1, msg_name = "off" } })");
    shell::PlayerProfile& p = shell::playerProfile();
    p.level_common = 2;
    p.is_map_build[0] = true;
    struct Case {
        const char* level;
        int levelType;
        const char* first;   // the first post, or null
        const char* posted;  // the level kept as the one whose letter was posted
    };
    const Case cases[] = {
        {"level_test", 0, "house 3 hello 0", "level_test"},
        {"level_test", 2, "build 0 med 0", ""},  // extra level: the build message
        {"level_off", 0, "build 0 med 0", ""},
        {"level_far", 0, "build 0 med 0", ""},  // no building 40: not posted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        testing_support::freshStart();
        SetUp();
        useTables(R"(levels_custom_msg = {
            level_test = { is_msg = true, place_name = "house", place_num = 3, msg_name = "hello" },
            level_far = { is_msg = true, place_name = "build", place_num = 40, msg_name = "far" },
            level_off = { is_msg = false, place_name = "house", place_num = 1, msg_name = "off" } })");
        shell::playerProfile().level_common = 2;
        shell::playerProfile().is_map_build[0] = true;
        shell::playerProfile().level_type = c.levelType;
        shell::playerProfile().msg_level_due = c.level;
        A3_MAP::postLevelMessages();
        // One post only: a level's message leaves no empty board behind it.
        ASSERT_EQ(posts(), 1);
        EXPECT_EQ(testing_city::mapMessages().front(), c.first);
        EXPECT_EQ(shell::playerProfile().msg_level_due, "");
        EXPECT_EQ(shell::playerProfile().msg_level_posted, c.posted);
        TearDown();
    }
}

// Every way back to the map after a level posts the level's messages: the
// level's own comes on the first only, whether it still stands or has been
// read by then. The level due is the profile's, so a game started afresh,
// which has entered no level, still posts one that never came.
TEST_F(AfterLevelTest, ALevelsOwnMessageIsPostedOnceNotAgainWhileItStandsOrOnceRead) {
    const char* const kHello = R"(levels_custom_msg = {
        level_test = { is_msg = true, place_name = "house", place_num = 3, msg_name = "hello" } })";
    shell::PlayerProfile& p = shell::playerProfile();
    for (const bool readFirst : {false, true}) {
        SCOPED_TRACE(readFirst ? "read before the next way back" : "still standing");
        testing_support::freshStart();
        SetUp();
        useTables(kHello);
        A3_MAP::postLevelMessages();
        ASSERT_EQ(testing_city::mapMessages(), std::vector<std::string>{"house 3 hello 0"});
        EXPECT_EQ(p.msg_level_due, "");
        EXPECT_EQ(p.msg_level_posted, "level_test");
        if (readFirst) {
            ASSERT_TRUE(city::M_MSG::openOldestBeforePlay());
        }
        A3_MAP::postLevelMessages();
        A3_MAP::postLevelMessages();
        EXPECT_EQ(posts(), readFirst ? 0 : 1);
        EXPECT_EQ(p.msg_last_guin, 1);
        TearDown();
    }
    testing_support::freshStart();
    SetUp();
    useTables(kHello);
    level::levelContext().levelName.clear();  // nothing entered since the start
    A3_MAP::postLevelMessages();
    EXPECT_TRUE(testing_city::mapMessagePosted("house 3 hello 0"));
}

TEST_F(AfterLevelTest, BrokenChapterTablesPostNothingAndEndNothing) {
    shell::PlayerProfile& p = shell::playerProfile();
    p.level_common = 9;
    for (bool& b : p.is_map_build) b = true;
    useTables("g_interface.chapter_0.build_open = { -1, 99, 0 }");
    postChapterBuildMessage(false);
    EXPECT_TRUE(testing_city::mapMessagePosted("build 0 med 0"));  // the bad ids skipped
    city::M_MSG::openOldestBeforePlay();
    p.chapter = 3;                                  // no table for chapter 3
    shell::gameConfig().chapters[3].med_parts = 9;  // limited to five slots
    EXPECT_NO_THROW(postChapterBuildMessage(false));
    EXPECT_EQ(posts(), 0);
    p.chapter = 0;
    shell::gameConfig().chapters[0].med_parts = 9;
    p.chapter_med = {2, 2, 2, 2, 2};
    p.is_build_msg = {};
    postChapterBuildMessage(false);
    EXPECT_EQ(posts(), 0);  // every slot played: no sixth
}

TEST_F(AfterLevelTest, PlayWithAWaitingMessageShowsItsPlayButtonAndItsCloseStartsTheLevel) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "the play button");
        testing_support::freshStart();
        SetUp();
        made.clear();
        nameSceneNodes();
        openMap();
        city::M_MSG::post("build", 0, "med", false);
        click(100, testing_map::kButtonsY);  // play
        ASSERT_TRUE(shell::isWindowOpen(W::A40_MESSAGE));
        const A40_MESSAGE::MessageWindow& w = A40_MESSAGE::window();
        EXPECT_TRUE(w.beforePlay);
        EXPECT_EQ(w.contentKey, "med_mill_1");
        EXPECT_EQ(nameOf(w.content), "a40_data_med_mill_1");
        EXPECT_EQ(posts(), 0);
        EXPECT_TRUE(shell::isCovered(W::A3_MAP));
        EXPECT_FALSE(shell::isTransitionRunning());
        EXPECT_NE(gameplayLog().find("+++ MSG OPEN: is_before_play = 1 +++"), std::string::npos);
        untilLive(W::A40_MESSAGE, A40_MESSAGE::dialog());
        useTables("g_interface.city_celeb = { kite_rect = { {}, {} }, ribbon_rect = { {}, {} } }");
        city::M_MAP::startFestival();
        ASSERT_TRUE(city::M_MAP::festival().on);
        if (escape)
            LevelWindowsTest::escape(shell::dialogHandlers(W::A40_MESSAGE));
        else
            clickAt(kWindowOkX, kWindowOkY, shell::dialogHandlers(W::A40_MESSAGE));
        LevelWindowsTest::framesUntil(shell::dialogHandlers(W::A40_MESSAGE),
                                      [] { return !shell::isWindowOpen(W::A40_MESSAGE); });
        EXPECT_FALSE(shell::isWindowOpen(W::A40_MESSAGE));
        // The festival ends as the city is left for the level.
        EXPECT_FALSE(city::M_MAP::festival().on);
        ASSERT_TRUE(shell::isTransitionRunning());
        EXPECT_EQ(shell::sceneTransition().kind, K::MapToLevel);
        EXPECT_FALSE(shell::isCovered(W::A3_MAP));
        TearDown();
    }
}

TEST_F(AfterLevelTest, OnlyTheStadiumsBubbleOffersTheMedalTip) {
    const int stadium = city::buildingIndexFromName("stadium_1");
    struct Case {
        int place;
        bool beforePlay, tip;
    };
    for (const Case& c :
         {Case{stadium, false, true}, Case{stadium, true, false}, Case{0, false, false}}) {
        SCOPED_TRACE(c.place);
        testing_support::freshStart();
        SetUp();
        made.clear();
        nameSceneNodes();
        openMap();
        ASSERT_TRUE(A40_MESSAGE::open(false, c.place, "med", c.beforePlay));
        EXPECT_EQ(A40_MESSAGE::window().medalTip, c.tip);
        EXPECT_EQ(nameOf(A40_MESSAGE::dialog().shadow), "a40_shadow_center");
        EXPECT_EQ(A40_MESSAGE::window().button != nullptr, true);
        untilLive(W::A40_MESSAGE, A40_MESSAGE::dialog());
        useTables((boost::format(
                       "a8_tips = { common = { win = { w = { win_node = 'a8_win' } } } }\n"
                       "a8_tips.%1% = { win_name = 'w', show_pause = 100, pos_win = { 1, 1 } }") %
                   level_windows::TipManager::tipName(A40_MESSAGE::kTipMedComplete))
                      .str());
        shell::playerProfile().is_show_tips = true;
        shell::playerProfile().is_tip.fill(true);
        level_windows::TipManager::setTipCondition([](int, int&, int&) { return true; });
        level_windows::TipManager::loadConfig();
        LevelWindowsTest::escape(shell::dialogHandlers(W::A40_MESSAGE));
        LevelWindowsTest::framesUntil(shell::dialogHandlers(W::A40_MESSAGE),
                                      [] { return !shell::isWindowOpen(W::A40_MESSAGE); });
        const bool queued =
            level_windows::TipManager::queueCount() == 1 &&
            level_windows::TipManager::queueEntry(0).id == A40_MESSAGE::kTipMedComplete;
        EXPECT_EQ(queued, c.tip);
        level_windows::TipManager::setTipCondition(nullptr);
        // Without play the map's panels come back and nothing is left.
        EXPECT_EQ(shell::isTransitionRunning(), c.beforePlay);
        TearDown();
    }
}

TEST_F(AfterLevelTest, OverTheViewOnlyItsSmallPanelMoves) {
    openMap();
    ASSERT_TRUE(A31_VIEW::open(ViewEntrance::CityMap));
    const int menuSlides = soundsPlayed("menu_show") + soundsPlayed("menu_hide");
    ASSERT_TRUE(A40_MESSAGE::open(true, 2, "hello", false));
    EXPECT_EQ(A40_MESSAGE::window().contentKey, "hello");
    EXPECT_TRUE(A31_VIEW::viewCovered());
    EXPECT_FALSE(A31_VIEW::state().panelShown);
    untilLive(W::A40_MESSAGE, A40_MESSAGE::dialog());
    LevelWindowsTest::escape(shell::dialogHandlers(W::A40_MESSAGE));
    LevelWindowsTest::framesUntil(shell::dialogHandlers(W::A40_MESSAGE),
                                  [] { return !shell::isWindowOpen(W::A40_MESSAGE); });
    EXPECT_FALSE(A31_VIEW::viewCovered());
    EXPECT_TRUE(A31_VIEW::state().panelShown);
    // The map's panels neither came back nor went again.
    EXPECT_EQ(soundsPlayed("menu_show") + soundsPlayed("menu_hide"), menuSlides);
    EXPECT_FALSE(shell::isTransitionRunning());
}

}  // namespace
}  // namespace city_windows
