// The treasures hall and the trophy window on the fake platform: nodes made
// by the test (counting their draws; the trophy window's appear and close
// and the fireworks' effects take 100 ms, two 50 ms frames), three trophy
// places and the wall area as hit areas, the two windows' passes run by hand
// in the shell's order.
#include "frontend/a25_treasures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/a37_trophy.h"
#include "frontend/trophy_book.h"
#include "game/level_windows/level_windows_fixture.h"
#include "game/shell/hover_fixture.h"
#include "shell/transitions.h"
#include "support/run_headless.h"
#include "support/temp_dir.h"
#include "wall/a21_wall.h"
#include "z_scene.h"

namespace frontend {
namespace {

namespace A25 = A25_TREASURES;
using K = shell::TransitionKind;
using W = shell::WindowId;

inline const char* const kHallDescriptors = R"(
for _, name in ipairs({ "a25_trophy_app", "noalpha" }) do
    FX[name] = { stopflags = 1, lifetime = 100 }
end
-- A rocket's trail arrives within 100 ms.
FX.a25_celeb_move = { stopflags = 3, lifetime = 100, motion = { type = 1 },
                      velocity = { type = 1, param = 0, data = { 0, 20000, 20000 } } }
local function button(name, x, y)
    GUI[name] = { type = 1, name = name, width = 80, height = 30,
                  node_data = { x = x, y = y, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
button("a25_ok", 100, 700)
button("a25_stat", 300, 700)
button("a37_ok", 500, 600)
texts = texts or {}
texts.a25_treasures = { new_trophy = "New!", your_trophy = "Yours", trophy_name_ship = "Ship",
                        trophy_desc_3 = "A ship" }
)";

// Trophy 0 "lyre", 1 "vase", 2 "ship"; the others keep the rest of the names.
inline const char* const kHallTables = R"(
local names = { "lyre", "vase", "ship", "picture", "horn", "apples", "medallion", "spearman",
    "gorgon", "horseman", "woman", "hydra", "swordman", "sphinx", "leo", "helmet", "redvase",
    "smalljug", "horse", "minotaur", "womanjug", "grape", "juggold", "fish", "fleece", "emerald",
    "fatlyre" }
a25_treasures = { trophy_param = {}, fw_time = { 100, 101 },
                  fw_start_rect_left = { 10, 700, 11, 701 }, fw_start_rect_right = { 900, 700, 901, 701 },
                  fw_end_rect = { 500, 100, 501, 101 }, fw_num_expl_nodes = 1 }
for i, name in ipairs(names) do
    a25_treasures.trophy_param[i] = { name = name, add_pos = { 10 * i, 20 * i } }
end
)";

// The ship (unowned in most tests) overlaps the lyre's left half; the vase
// stands alone; the wall area is at the top.
inline const char* const kHallAreas = R"(
local function rect(x, y, w, h) return { nr = 1, nc = 0, np = 0, sx = 0, sy = 0, rect = { { x, y, w, h } } } end
a25_treasures = { wall = rect(400, 0, 200, 100), trophy_ship = rect(100, 200, 100, 100),
                  trophy_lyre = rect(150, 200, 100, 100), trophy_vase = rect(400, 200, 100, 100) }
)";

class HallTest : public level_windows::testing_windows::LevelWindowsTest {
protected:
    void SetUp() override {
        LevelWindowsTest::SetUp();
        useTexts(kHallDescriptors);
        useTables(kHallTables);
        areas.write("intersects.lua", kHallAreas);
        hover_testing::useHoverAreas(areas.path() + "/");
        appearFx.insert("a37_win");
        appearFx.insert("a25_fw_1");
        // The content's bursts die with their effect, which frees their slot.
        shell::setSceneNodeMaker([this](const std::string& name) {
            zest::NodePtr n = std::make_shared<testing_support::CountingNode>(&draws[name]);
            if (appearFx.count(name)) n->setFx("test_fx");
            n->setDieWithFxStop(name == "a25_fw_1");
            return n;
        });
    }
    void TearDown() override {
        hover_testing::clearSharedConfigDir();
        shell::loadIntersectAreas();
        LevelWindowsTest::TearDown();
    }

    // One frame of both windows' passes, in the shell's order, after the
    // engine's scene has moved the pools' effects on.
    void passes() {
        zest::updateScene();
        const shell::DialogHandlers card = shell::dialogHandlers(W::A37_TROPHY);
        const bool hall = shell::isWindowOpen(W::A25_TREASURES);
        if (hall) A25::update();
        if (shell::isWindowOpen(W::A37_TROPHY)) card.update();
        if (hall) A25::frame();
        if (shell::isWindowOpen(W::A37_TROPHY)) card.frame();
        if (hall) A25::render();
        if (shell::isWindowOpen(W::A37_TROPHY)) card.render();
    }
    void idle(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            keys({});
            passes();
        }
    }
    template <class Done>
    int idleUntil(Done done, int limit = 400) {
        int n = 0;
        while (!done() && n < limit) {
            idle();
            ++n;
        }
        return n;
    }
    void escapeKey() {
        keys({27});
        keys({});
        passes();
    }
    void clickAt(float x, float y) {
        platform->mouseX = x;
        platform->mouseY = y;
        // A button knows where it stands once drawn: two frames of rest.
        idle(2);
        keys({1});
        passes();
        keys({});
        passes();
    }
    // The hall opened from `entry` with the book bringing `award` (-1: none).
    void openHall(HallEntrance entry, int award = -1) {
        TrophyBook::book().current = award;
        A25::open();
        A25::HallEntry() = entry;
    }
    void closeCard() {
        idleUntil([] { return shell::takesInput(A37_TROPHY::dialog()); });
        escapeKey();
        idleUntil([] { return shell::isWindowClosed(W::A37_TROPHY); });
    }
    static int rocketsInUse() {
        int n = 0;
        for (const A25::Rocket& r : A25::hall().fireworks.rockets) n += r.used;
        return n;
    }
    int played(const std::string& sound) {
        int n = 0;
        for (const std::string& line : platform->logLines)
            if (line.find("sound not found [" + sound + "]") != std::string::npos) ++n;
        return n;
    }

    testing_support::TempDir areas;
};

TEST_F(HallTest, EscapeAndOkLeadBackByWhereTheHallWasEnteredFrom) {
    struct Case {
        HallEntrance entry;
        bool overWall;
        K wayBack;
    };
    const Case cases[] = {
        {HallEntrance::MainMenu, false, K::TreasuresToMainMenu},
        {HallEntrance::CityMap, false, K::TreasuresToMap},
        {HallEntrance::Level, false, K::TreasuresToLevel},
        {HallEntrance::InGameMenu, false, K::TreasuresToInGameMenu},
        {HallEntrance::Castle, false, K::TreasuresToCastle},
        {HallEntrance::HeroWall, false, K::TreasuresBackToWall},
        {HallEntrance::MainMenu, true, K::TreasuresLinkBackToWall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.entry));
        for (bool byButton : {false, true}) {
            SCOPED_TRACE(byButton ? "ok button" : "Escape");
            startAfresh();
            openHall(c.entry);
            A25::hallOverWall() = c.overWall;
            if (byButton)
                clickAt(100, 700);
            else
                escapeKey();
            EXPECT_TRUE(shell::isTransitionRunning());
            EXPECT_EQ(shell::sceneTransition().kind, c.wayBack);
        }
    }
}

TEST_F(HallTest, NothingAnswersUnderAWindowOrBeforeTheAwardsCardHasClosed) {
    const char* const gates[] = {"covered", "card due", "card open"};
    for (const char* gate : gates) {
        SCOPED_TRACE(gate);
        startAfresh();
        openHall(HallEntrance::MainMenu);
        if (std::string(gate) == "covered") {
            A25::setHallCovered(true);
        } else {
            A25::hall().awardRunning = true;
            A25::hall().awardStage = std::string(gate) == "card due" ? 0 : 1;
            A25::hall().awardTimer.start(1000000);
        }
        escapeKey();
        clickAt(100, 700);
        clickAt(500, 50);  // the wall area
        EXPECT_FALSE(shell::isTransitionRunning());
        EXPECT_TRUE(shell::isWindowClosed(W::A37_TROPHY));
    }
}

// The award goes on for 4.5 s after its card has closed, with the hall's
// buttons in view: a click or Escape in that time plays the rest of it at
// once and is answered as in a hall at rest.
TEST_F(HallTest, AClickOrEscapeAfterTheCardPlaysTheAwardOutAndIsAnswered) {
    struct Case {
        const char* what;
        float x, y;  // where the click goes; none for Escape
        bool escape;
    };
    const Case cases[] = {{"Escape", 0, 0, true},
                          {"the ok button", 100, 700, false},
                          {"the statistics button", 300, 700, false},
                          {"the wall area", 500, 50, false}};
    for (const Case& c : cases) {
        for (int stage : {3, 4}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(stage);
            startAfresh();
            openHall(HallEntrance::MainMenu, 2);  // the ship
            idle();
            closeCard();
            idleUntil([stage] { return A25::hall().awardStage == stage; });
            ASSERT_TRUE(A25::hall().awardRunning);
            if (c.escape) {
                escapeKey();
            } else {
                platform->mouseX = c.x;
                platform->mouseY = c.y;
                keys({1});
                passes();
                keys({});
                passes();
            }
            EXPECT_FALSE(A25::hall().awardRunning);
            EXPECT_TRUE(shell::playerProfile().is_trophy[2]);
            EXPECT_GT(draws["a25_trophy_flash_ship"], 0);
            if (c.x == 300) {
                EXPECT_TRUE(shell::isWindowOpen(W::A24_STATISTICS));
            } else {
                EXPECT_TRUE(shell::isTransitionRunning());
                EXPECT_EQ(shell::sceneTransition().kind,
                          c.y == 50 ? K::TreasuresToWall : K::TreasuresToMainMenu);
            }
        }
    }
}

TEST_F(HallTest, AClickWhileTheAwardOfAllWaitsBringsItOnAtOnce) {
    for (bool fromAnAward : {false, true}) {
        SCOPED_TRACE(fromAnAward ? "the last award hurried" : "the last award played out");
        startAfresh();
        for (int id = 0; id < shell::kTrophyCount; ++id)
            shell::playerProfile().is_trophy[id] = id != 2 && id != 24;
        openHall(HallEntrance::MainMenu, 2);
        idle();
        closeCard();
        if (!fromAnAward) {
            idleUntil([] { return !A25::hall().awardRunning; });
            ASSERT_TRUE(TrophyBook::isQueued(shell::TrophyId::EveryTrophy));
            idle(10);  // of the 2000 ms the award of all waits
        }
        clickAt(700, 400);  // nowhere in particular
        EXPECT_TRUE(A25::hall().awardRunning);
        EXPECT_EQ(A25::hall().awardId, 24);
        EXPECT_FALSE(shell::isTransitionRunning());
        idle();
        EXPECT_TRUE(shell::isWindowOpen(W::A37_TROPHY));
    }
}

TEST_F(HallTest, TheFirstTrophyUnderTheMouseEndsTheScanAndAnOwnedOneShowsItsCard) {
    shell::playerProfile().is_trophy[0] = true;  // the lyre
    openHall(HallEntrance::MainMenu);
    // Where the unowned ship lies over the lyre, the ship takes the click.
    clickAt(170, 250);
    EXPECT_TRUE(shell::isWindowClosed(W::A37_TROPHY));
    // The lyre alone.
    clickAt(230, 250);
    ASSERT_TRUE(shell::isWindowOpen(W::A37_TROPHY));
    EXPECT_EQ(A37_TROPHY::shownId(), 0);
    EXPECT_FALSE(A37_TROPHY::isAward());
    EXPECT_EQ(textOf(A37_TROPHY::title()), "Yours");
    EXPECT_EQ(played("treasures_win_app"), 1);
    EXPECT_EQ(played("treasures_win_new"), 0);
    EXPECT_TRUE(A25::hallCovered());
    // Escape closes the card, not the hall; the award stage stays.
    const int stage = A25::hall().awardStage;
    closeCard();
    EXPECT_FALSE(shell::isTransitionRunning());
    EXPECT_FALSE(A25::hallCovered());
    EXPECT_EQ(A25::hall().awardStage, stage);
    // An unowned trophy alone does nothing either.
    clickAt(450, 250);
    EXPECT_TRUE(shell::isWindowClosed(W::A37_TROPHY));
}

TEST_F(HallTest, TheWallAreaLeadsToTheHeroWallByHowTheHallStands) {
    struct Case {
        HallEntrance entry;
        bool overWall;
        K kind;
    };
    const Case cases[] = {{HallEntrance::MainMenu, false, K::TreasuresToWall},
                          {HallEntrance::MainMenu, true, K::TreasuresLinkBackToWall},
                          {HallEntrance::HeroWall, false, K::TreasuresBackToWall}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        startAfresh();
        openHall(c.entry);
        A25::hallOverWall() = c.overWall;
        platform->mouseX = 500;
        platform->mouseY = 50;
        idle();
        EXPECT_TRUE(A25::hall().wallHover);
        clickAt(500, 50);
        EXPECT_EQ(shell::sceneTransition().kind, c.kind);
    }
}

TEST_F(HallTest, AnAwardShowsItsCardAndFireworksThenMakesTheTrophyThePlayers) {
    openHall(HallEntrance::Level, 2);  // the ship
    EXPECT_EQ(TrophyBook::book().current, -1);
    EXPECT_TRUE(A25::hall().awardRunning);
    idle();  // 50 ms: past the 10 ms before the card
    ASSERT_TRUE(shell::isWindowOpen(W::A37_TROPHY));
    EXPECT_TRUE(A37_TROPHY::isAward());
    EXPECT_EQ(textOf(A37_TROPHY::title()), "New!");
    EXPECT_EQ(textOf(A37_TROPHY::name()), "Ship");
    EXPECT_EQ(textOf(A37_TROPHY::description()), "A ship");
    EXPECT_EQ(played("treasures_win_new"), 1);
    EXPECT_TRUE(A25::hall().fireworks.on);
    idle(20);
    EXPECT_EQ(A25::hall().awardStage, 1);  // waits for the card
    EXPECT_FALSE(shell::playerProfile().is_trophy[2]);
    EXPECT_GT(rocketsInUse(), 0);
    closeCard();
    idle();
    EXPECT_TRUE(shell::playerProfile().is_trophy[2]);
    EXPECT_EQ(A25::hall().awardStage, 3);
    EXPECT_EQ(played("treasures_trophy_app"), 1);
    EXPECT_GT(draws["a25_lightbolt"], 0);
    // The bolt strikes the ship's award point (its add_pos).
    const zest::NodePtr bolt = A25::hall().awardPool.nodeAt(0);
    ASSERT_TRUE(bolt);
    EXPECT_EQ(bolt->getPosition().x, 30);
    EXPECT_EQ(bolt->getPosition().y, 60);
    // 1500 ms, then 3000 ms, and the hall takes input again.
    EXPECT_NEAR(idleUntil([] { return A25::hall().awardStage == 4; }), 30, 1);
    EXPECT_GT(draws["a25_trophy_flash_ship"], 0);
    EXPECT_NEAR(idleUntil([] { return !A25::hall().awardRunning; }), 60, 1);
    // No launch from 2000 ms after the card closed on; the last bursts end.
    idle(40);
    const A25::Fireworks& fw = A25::hall().fireworks;
    EXPECT_TRUE(fw.stopped);
    EXPECT_EQ(rocketsInUse(), 0);
    escapeKey();
    EXPECT_EQ(shell::sceneTransition().kind, K::TreasuresToLevel);
}

TEST_F(HallTest, AnOwnedTrophyBroughtAgainPlaysNoAward) {
    shell::playerProfile().is_trophy[2] = true;
    openHall(HallEntrance::CityMap, 2);
    EXPECT_FALSE(A25::hall().awardRunning);
    EXPECT_EQ(TrophyBook::book().current, -1);
    idle(3);
    EXPECT_TRUE(shell::isWindowClosed(W::A37_TROPHY));
}

// The tests' content has no hover popups: each trophy's is skipped with its
// log line, and the hall goes on.
TEST_F(HallTest, ATrophyWithoutItsPopupIsLoggedAndTheHallGoesOn) {
    shell::playerProfile().is_trophy[0] = true;
    openHall(HallEntrance::MainMenu);
    int logged = 0;
    for (const std::string& line : platform->logLines)
        logged += line.find("no popup for [a25_treasures.trophy_lyre]") != std::string::npos;
    EXPECT_EQ(logged, 1);
    clickAt(230, 250);
    EXPECT_TRUE(shell::isWindowOpen(W::A37_TROPHY));
}

TEST_F(HallTest, TheLastTrophyOfTheSetBringsTheAwardOfAllInTheSameHall) {
    for (int id = 0; id < shell::kTrophyCount; ++id)
        shell::playerProfile().is_trophy[id] = id != 2 && id != 24;
    openHall(HallEntrance::MainMenu, 2);
    idle();
    closeCard();
    idleUntil([] { return !A25::hall().awardRunning; });
    EXPECT_TRUE(TrophyBook::isQueued(shell::TrophyId::EveryTrophy));
    // 2000 ms later, in the hall's own frames.
    const int frames = idleUntil([] { return A25::hall().awardRunning; });
    EXPECT_GE(frames, 39);
    EXPECT_LE(frames, 42);
    EXPECT_EQ(A25::hall().awardId, 24);
    idle();
    EXPECT_TRUE(shell::isWindowOpen(W::A37_TROPHY));
    closeCard();
    idleUntil([] { return !A25::hall().awardRunning; });
    EXPECT_TRUE(shell::playerProfile().is_trophy[24]);
}

TEST_F(HallTest, FireworksFlyTenAtMostAndEachBurstsWhereItsTrailEnds) {
    openHall(HallEntrance::MainMenu);
    A25::startFireworks();
    int most = 0;
    for (int i = 0; i < 60; ++i) {
        idle();
        most = std::max(most, rocketsInUse());
        for (const A25::Rocket& r : A25::hall().fireworks.rockets)
            if (r.used && r.phase == 2) {
                const int slot = A25::hall().fireworksPool.slotOfKey(r.explosionKey);
                if (slot < 0) continue;
                const auto p = A25::hall().fireworksPool.nodeAt(slot)->getPosition();
                EXPECT_EQ(p.x, 500);
                EXPECT_EQ(p.y, 100);
            }
    }
    EXPECT_GT(most, 0);
    EXPECT_LE(most, A25::kRockets);
    EXPECT_GT(played("city_celeb_fw_fire_1") + played("city_celeb_fw_fire_2") +
                  played("city_celeb_fw_fire_3"),
              0);
}

TEST_F(HallTest, TheMusicDipsToAQuarterOfItsVolumeAndAtLeastThree) {
    const int cases[][2] = {{40, 10}, {100, 25}, {4, 1}, {1, 3}, {2, 3}, {3, 3}, {0, -1}};
    for (const auto& c : cases) EXPECT_EQ(A25::awardMusicDip(c[0]), c[1]) << c[0];
}

TEST_F(HallTest, TheCardGivesTheModalFlagBackAndClosesWithoutASound) {
    shell::playerProfile().is_trophy[0] = true;
    openHall(HallEntrance::MainMenu);
    clickAt(230, 250);
    ASSERT_TRUE(shell::isWindowOpen(W::A37_TROPHY));
    EXPECT_TRUE(shell::isModalDialogOpen());
    closeCard();
    EXPECT_FALSE(shell::isModalDialogOpen());
    EXPECT_EQ(played("win_normal_dis"), 0);  // no close sound
}

// The hall over the wall it was entered from: a wall trophy shows the same
// hall again with its award, ok returns to that wall, the wall's back button
// returns to the hall, whose ok then leads to the main menu.
TEST_F(HallTest, TheHallAndTheWallItLeadsToComeBackToEachOther) {
    runTransition(K::MainMenuToTreasures);
    ASSERT_TRUE(shell::isWindowOpen(W::A25_TREASURES));
    runTransition(K::TreasuresToWall);
    EXPECT_TRUE(A25::hallCovered());
    EXPECT_TRUE(shell::isWindowOpen(W::A21_WALL));
    TrophyBook::book().current = 1;
    runTransition(K::WallTrophyBackToTreasures);
    EXPECT_TRUE(shell::isWindowOpen(W::A25_TREASURES));
    EXPECT_FALSE(A25::hallCovered());
    EXPECT_TRUE(A25::hallOverWall());
    EXPECT_TRUE(A25::hall().awardRunning);
    idle();
    closeCard();
    idleUntil([] { return !A25::hall().awardRunning; });
    EXPECT_TRUE(shell::playerProfile().is_trophy[1]);
    escapeKey();
    EXPECT_EQ(shell::sceneTransition().kind, K::TreasuresLinkBackToWall);
    for (int i = 0; i < 10 && shell::isTransitionRunning(); ++i) shell::stepTransition();
    EXPECT_TRUE(shell::isWindowOpen(W::A21_WALL));
    EXPECT_FALSE(A25::hallOverWall());
    runTransition(K::WallBackToTreasures);
    EXPECT_TRUE(shell::isWindowOpen(W::A25_TREASURES));
    escapeKey();
    EXPECT_EQ(shell::sceneTransition().kind, K::TreasuresToMainMenu);
}

TEST_F(HallTest, ALevelHiddenForAnAwardComesBackAsItWas) {
    shell::openWindow(W::LEVEL_SCREEN);
    TrophyBook::book().current = 3;
    runTransition(K::LevelToTreasures);
    EXPECT_TRUE(shell::isWindowClosed(W::LEVEL_SCREEN));
    EXPECT_EQ(A25::HallEntry(), HallEntrance::Level);
    runTransition(K::TreasuresToLevel);
    EXPECT_TRUE(shell::isWindowOpen(W::LEVEL_SCREEN));
    EXPECT_TRUE(shell::isWindowClosed(W::A25_TREASURES));
}

}  // namespace
}  // namespace frontend
