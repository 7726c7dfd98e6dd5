/*
 * Checks the exchange of the map's two panel sets, the info set and the shop set, and the button
 * lights, play lock and resource warnings that go with them. A switch starts by sliding the
 * current set out; panelMode changes and the other set slides in after that hide has ended, and
 * panelSwitchPending marks the time between. Tests start a switch by a click or by calling onBuild
 * and onBack, then run frames until the mode changes. Effects are compared by name to tell which
 * way a panel last moved.
 */
#include <algorithm>

#include "city_windows/a3_map.h"
#include "map_fixture.h"
#include "shell/game_config.h"
#include "shell/transitions.h"
#include "support/run_headless.h"

namespace city_windows {
namespace {

using testing_map::kButtonsY;
using testing_map::MapTest;
using Mode = A3_MAP::PanelMode;

// Offers building `id` in the shop, affordable or not: its price is set
// within or beyond the player's 100 gold.
void offerInShop(int id, bool affordable) {
    shell::PlayerProfile& p = shell::playerProfile();
    // A price of exactly 100 can still be paid with 100 gold and 101 is one too many, so the
    // helper also tests the limit. Each call sets the gold again.
    p.gold = 100;
    p.is_build_open[id] = true;
    p.build_need_res_gold[id] = affordable ? 100 : 101;
}

TEST_F(MapTest, BuildSlidesTheMapPanelsOutAndTheShopInAfterTheInfoPanel) {
    openMap();
    // Opening the map may already have played this sound, so the check further down counts from
    // here.
    const int downApp = soundsPlayed("map_down_app");
    click(300, kButtonsY);
    EXPECT_TRUE(map().panelSwitchPending);
    EXPECT_EQ(soundsPlayed("map_down_dis"), 1);
    EXPECT_EQ(fxOf(nodes().view), "a3_hide_view");
    EXPECT_EQ(fxOf(nodes().menu), "a3_hide_menu");
    EXPECT_EQ(fxOf(nodes().up.node), "a3_hide_up");
    // The click has only started the hides: the mode is still Map and the shop has had no effect
    // yet.
    EXPECT_EQ(A3_MAP::panelMode(), Mode::Map);
    EXPECT_EQ(fxOf(nodes().shop.node), "");
    // The info panel's hide decides: the others have ended, it has not.
    const int frames = framesUntil([] { return A3_MAP::panelMode() == Mode::Shop; });
    EXPECT_GT(frames, 0);
    EXPECT_FALSE(map().panelSwitchPending);
    EXPECT_EQ(fxOf(nodes().shop.node), "a3_show_shop");
    EXPECT_EQ(fxOf(nodes().gold.node), "a3_show_gold");
    EXPECT_EQ(fxOf(nodes().buy), "a3_show_buy");
    EXPECT_EQ(textOf(nodes().goldText), std::to_string(shell::playerProfile().gold));
    runFor(300);
    EXPECT_EQ(soundsPlayed("map_down_app"), downApp + 1);
    EXPECT_EQ(A3_MAP::panelMode(), Mode::Shop);
    // Only the shop set is drawn now.
    draws["a3_info_main"] = draws["a3_shop_main"] = 0;
    // A run of 50 ms draws a single frame, which is why the shop's picture is counted exactly
    // once.
    runFor(50);
    EXPECT_EQ(draws["a3_info_main"], 0);
    EXPECT_EQ(draws["a3_shop_main"], 1);
}

TEST_F(MapTest, TheMapButtonsStillAnswerWhileTheySlideOut) {
    openMap();
    // The handler is called directly, so the click that follows falls on Play while the old
    // buttons are still leaving.
    A3_MAP::onBuild();
    click(100, kButtonsY);  // play, within the info panel's 200 ms hide
    EXPECT_EQ(A3_MAP::panelMode(), Mode::Map);
    EXPECT_EQ(shell::sceneTransition().kind, shell::TransitionKind::MapToLevel);
}

TEST_F(MapTest, AWindowOverTheShopHidesAndBringsBackTheShopSet) {
    openMap();
    A3_MAP::onBuild();
    framesUntil([] { return A3_MAP::panelMode() == Mode::Shop; });
    runFor(200);
    // The gold changes without the panel being told, so the later check for "1234" proves that
    // showPanels writes the purse anew.
    shell::playerProfile().gold = 1234;
    A3_MAP::hidePanels();
    EXPECT_EQ(fxOf(nodes().shop.node), "a3_hide_shop");
    EXPECT_EQ(fxOf(nodes().gold.node), "a3_hide_gold");
    EXPECT_EQ(fxOf(nodes().buy), "a3_hide_buy");
    EXPECT_EQ(fxOf(nodes().info), "a3_hide_info");  // from the switch: untouched
    EXPECT_EQ(fxOf(nodes().view), "a3_hide_view");
    EXPECT_EQ(soundsPlayed("menu_hide"), 1);
    A3_MAP::showPanels();
    EXPECT_EQ(fxOf(nodes().shop.node), "a3_show_shop");
    EXPECT_EQ(fxOf(nodes().gold.node), "a3_show_gold");
    EXPECT_EQ(fxOf(nodes().buy), "a3_show_buy");
    EXPECT_EQ(fxOf(nodes().info), "a3_hide_info");
    EXPECT_EQ(textOf(nodes().goldText), "1234");
    EXPECT_EQ(A3_MAP::panelMode(), Mode::Shop);
}

TEST_F(MapTest, PlayWaitsForAPurchaseOnlyBeforeAnExtraLevelWithNoMedallionLevel) {
    struct Case {
        int levelType;
        bool medallionWaiting, affordable;
        bool blocked;
    };
    // Play is locked when three things meet: level type 2, no medallion level waiting and a
    // building the player can afford. The other rows each break at least one of them.
    const Case cases[] = {
        {0, false, true, false}, {1, false, true, false},  {2, false, true, true},
        {2, true, true, false},  {2, false, false, false}, {2, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level type " << c.levelType << ", medallion "
                                        << c.medallionWaiting << ", affordable " << c.affordable);
        testing_support::freshStart();
        SetUp();
        shell::PlayerProfile& p = shell::playerProfile();
        p.chapter = 1;
        shell::gameConfig().chapters[1].med_parts = 3;
        p.level_type = c.levelType;
        // A medallion level counts only among the chapter's parts.
        p.chapter_med = {2, 0, c.medallionWaiting ? 1 : 0, 0, 1};
        openMap();
        offerInShop(6, c.affordable);
        // A second building beyond reach shows that one affordable building is enough, and that a
        // dear one alone does not light Build.
        offerInShop(8, false);
        A3_MAP::refreshButtonLights();  // refreshes the shop first
        A3_MAP::refreshPlayButton();
        EXPECT_EQ(map().playBlocked, c.blocked);
        EXPECT_EQ(nodes().playButton->getColor().r, c.blocked ? 0.f : 1.f);
        // The lights follow affordability alone, so Build can be lit while Play is still open, as
        // with level type 0.
        EXPECT_EQ(nodes().buildLight->isVisible(), c.affordable);
        EXPECT_EQ(nodes().buildLight2->isVisible(), c.affordable);
        EXPECT_EQ(nodes().playLight->isVisible(), !c.affordable);
        click(100, kButtonsY);
        EXPECT_EQ(shell::isTransitionRunning(), !c.blocked);
        TearDown();
    }
}

TEST_F(MapTest, APoorResourceShowsItsWarningForm) {
    struct Case {
        int level;
        bool warning;
    };
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{4, false}}) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(A3_MAP::open());
        for (int r = 0; r < kResourceCount; ++r) {
            // The other two resources are put back to 2, the lowest level without a warning. All
            // three refreshes then run, so a warning shown on the wrong resource is caught.
            map().shownLevels = {2, 2, 2};
            map().shownLevels[r] = c.level;
            A3_MAP::refreshFoodWarning();
            A3_MAP::refreshDefenceWarning();
            A3_MAP::refreshCultureWarning();
            for (int other = 0; other < kResourceCount; ++other) {
                const bool warn = other == r && c.warning;
                EXPECT_EQ(nodes().warnMarks[other]->isVisible(), warn) << other;
                EXPECT_EQ(nodes().warnTexts[other]->isVisible(), warn) << other;
                EXPECT_EQ(nodes().plainTexts[other]->isVisible(), !warn) << other;
            }
        }
    }
}

TEST_F(MapTest, TheHoverLightsPlayOnTheSecondLightAndLeaveItsVisibility) {
    openMap();
    EXPECT_TRUE(nodes().playLight2->isVisible());
    EXPECT_FALSE(nodes().buildLight2->isVisible());
    platform->mouseX = 100;
    platform->mouseY = kButtonsY;
    runFor(50);
    // Entering a button plays the "dis" effect on its second light and leaving it plays "app". The
    // move to x 300 does both in one frame, one on each button.
    EXPECT_EQ(fxOf(nodes().playLight2), "a3_but_cover_light2_dis");
    platform->mouseX = 300;
    runFor(50);
    EXPECT_EQ(fxOf(nodes().playLight2), "a3_but_cover_light2_app");
    EXPECT_EQ(fxOf(nodes().buildLight2), "a3_but_cover_light2_dis");
    // The effect was set on a light that stays hidden, since no building is affordable here.
    EXPECT_FALSE(nodes().buildLight2->isVisible());
}

TEST_F(MapTest, BackDuringTheSwitchToTheShopRestartsTheHideAndKeepsItPending) {
    openMap();
    A3_MAP::onBuild();
    runFor(50);
    // A second onBuild in the middle of the hide must neither cancel the switch nor finish it
    // early.
    A3_MAP::onBuild();
    EXPECT_TRUE(map().panelSwitchPending);
    EXPECT_EQ(A3_MAP::panelMode(), Mode::Map);
    framesUntil([] { return A3_MAP::panelMode() == Mode::Shop; });
    EXPECT_FALSE(map().panelSwitchPending);
    // And back: the map set slides in once the shop's hide has ended.
    A3_MAP::onBack();
    EXPECT_EQ(A3_MAP::panelMode(), Mode::Shop);
    framesUntil([] { return A3_MAP::panelMode() == Mode::Map; });
    EXPECT_EQ(fxOf(nodes().view), "a3_show_view");
    EXPECT_EQ(fxOf(nodes().up.node), "a3_show_up");
}

}  // namespace
}  // namespace city_windows
