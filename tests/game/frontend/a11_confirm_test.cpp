#include "frontend/a11_confirm.h"

#include "../city/map_message_board.h"
#include "city/building_slots.h"
#include "game/shell/dialog_below.h"
#include "questions_fixture.h"
#include "support/scoped_env.h"
#include "z_text_node.h"
#include "z_unicode.h"
#include "z_userdir.h"

namespace frontend {
namespace {

using testing_front::QuestionsTest;
using W = shell::WindowId;
using K = shell::TransitionKind;

TEST_F(QuestionsTest, TheBuyingKindCallsItsThreeServicesInOrderWithNoWindowAndNoSound) {
    // The city's input going off drops each person's hover: one person notes
    // it, and whether the map's panels had begun to slide out by then (their
    // sound asked for).
    city::SceneState& scene = city::M_MAP::state();
    const int people = scene.peopleCount;
    scene.peopleCount = 1;
    std::vector<std::string> noted;
    city::M_MAP::peopleHooks().clearHover = [this, &noted](int) {
        noted.push_back(soundsPlayed("menu_hide") == 1
                            ? "M_MAP::disableInput after the panels' hide"
                            : "M_MAP::disableInput");
    };
    city::M_MAP::enableInput();
    const int soundsBefore = anySoundPlayed();
    // Building 7 brings the chapter's one medallion level at once.
    useTables(
        "g_interface = {} levels_build_msg = {} for c = 0, 7 do\n"
        "g_interface['chapter_' .. c] = { build_open = { 7 } }\n"
        "levels_build_msg['chapter_' .. c] = { 0 } end\n"
        "m_common = m_common or {} m_common.msg_pause_add = 1500");
    for (shell::ChapterInfo& c : shell::gameConfig().chapters) c.med_parts = 1;
    city::buildingSlot(7).buildingId = 7;

    EXPECT_TRUE(A11_CONFIRM::open(ConfirmKind::BuyBuilding, 7));

    scene.peopleCount = people;
    // The purchase posts its build message.
    const std::vector<std::string> want = {"M_MAP::disableInput after the panels' hide"};
    EXPECT_EQ(noted, want);
    EXPECT_EQ(testing_city::mapMessages(), std::vector<std::string>{"build 7 med 1"});
    EXPECT_FALSE(scene.inputEnabled);
    EXPECT_TRUE(shell::isWindowClosed(W::A11_CONFIRM));
    EXPECT_FALSE(shell::isModalDialogOpen());
    // The map's slide and the building's own sound: the window plays none of
    // its own.
    EXPECT_EQ(anySoundPlayed(), soundsBefore + 2);
    // A dialog kind plays its sound: the count above would have seen it.
    A11_CONFIRM::open(ConfirmKind::CastleAtMax, 0);
    EXPECT_EQ(soundsPlayed("win_normal_app"), 1);
}

TEST_F(QuestionsTest, NoOrEscapeOnTheNewGameQuestionGivesTheContinueQuestionItsInputBack) {
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "No");
        openContinueLive();
        click(0);  // new game
        ASSERT_TRUE(shell::isWindowOpen(W::A11_CONFIRM));
        EXPECT_EQ(A11_CONFIRM::kind(), ConfirmKind::NewGame);
        EXPECT_TRUE(shell::isCovered(W::A15_CONTINUE));
        untilLive(A11_CONFIRM::dialog());
        if (byEscape)
            pressEscape();
        else
            click(1);
        untilClosed(W::A11_CONFIRM);
        EXPECT_TRUE(shell::isWindowClosed(W::A11_CONFIRM));
        EXPECT_FALSE(shell::isCovered(W::A15_CONTINUE));
        EXPECT_TRUE(shell::takesInput(A15_CONTINUE::dialog()));
        EXPECT_TRUE(shell::isModalDialogOpen());  // the continue question is still up
        EXPECT_EQ(cityResets, 0);
        EXPECT_FALSE(shell::isTransitionRunning());
        A15_CONTINUE::closeNow();
    }
}

TEST_F(QuestionsTest, YesOpensTheDifficultyOverItAndAChoiceStartsANewGame) {
    shell::playerProfile().is_play = true;
    shell::playerProfile().level_common = 4;
    openContinueLive();
    click(0);
    untilLive(A11_CONFIRM::dialog());
    click(0);  // yes
    ASSERT_TRUE(shell::isWindowOpen(W::A20_DIFFICULTY));
    EXPECT_TRUE(A11_CONFIRM::confirmed());
    // The question stays open but deaf under the difficulty, and neither it
    // nor the continue question below it shows around the difficulty's edges.
    EXPECT_TRUE(shell::isCovered(W::A11_CONFIRM));
    EXPECT_TRUE(shell::isWindowOpen(W::A11_CONFIRM));
    const int question = draws["a11_win_continue_newgame"];
    const int continueQuestion = draws["a15_win"];
    const int difficulty = draws["a20_win"];
    untilLive(A20_DIFFICULTY::dialog());
    passUntil([] { return false; }, 3);
    EXPECT_EQ(draws["a11_win_continue_newgame"], question);
    EXPECT_EQ(draws["a15_win"], continueQuestion);
    EXPECT_GT(draws["a20_win"], difficulty);
    EXPECT_FALSE(A11_CONFIRM::dialog().closing);

    click(2);  // hard
    untilClosed(W::A20_DIFFICULTY);
    EXPECT_EQ(cityResets, 1);  // the confirmation's close end, once
    for (W id : {W::A11_CONFIRM, W::A15_CONTINUE, W::A20_DIFFICULTY})
        EXPECT_TRUE(shell::isWindowClosed(id)) << shell::windowNumber(id);
    EXPECT_FALSE(shell::isModalDialogOpen());
    EXPECT_EQ(shell::sceneTransition().kind, K::MainMenuToLevel);
    EXPECT_EQ(shell::playerProfile().dif, 2);
    EXPECT_EQ(shell::playerProfile().level_common, 0);  // a new game
    passUntil([] { return false; }, 4);
    EXPECT_EQ(cityResets, 1);
}

TEST_F(QuestionsTest, OnlyTheSmallKindsDarkenAnotherDialogBelowThem) {
    struct Case {
        ConfirmKind kind;
        bool shadow;
    };
    const Case cases[] = {{ConfirmKind::RestartNeeded, true},
                          {ConfirmKind::NewGame, true},
                          {ConfirmKind::WallpaperSet, false},
                          {ConfirmKind::CastleAtMax, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const testing_shell::DialogBelow below;
        A11_CONFIRM::open(c.kind, 0);
        draws["windows_shadow"] = 0;
        shell::dialogHandlers(shell::WindowId::A11_CONFIRM).render();
        EXPECT_EQ(draws["windows_shadow"], c.shadow ? 1 : 0);
        A11_CONFIRM::onClosed();
        EXPECT_TRUE(shell::isModalDialogOpen());  // the one below stays
    }
}

TEST_F(QuestionsTest, EachOpenerTakesInputAgainWhenTheDialogHasClosed) {
    struct Case {
        ConfirmKind kind;
        W held;
    };
    const Case cases[] = {{ConfirmKind::RestartNeeded, W::A5_OPTIONS},
                          {ConfirmKind::WallpaperSet, W::A21_WALL},
                          {ConfirmKind::CastleAtMax, W::A26_CASTLE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        A11_CONFIRM::open(c.kind, 0);
        EXPECT_TRUE(shell::isCovered(c.held));
        untilLive(A11_CONFIRM::dialog());
        click(0);  // ok
        untilClosed(W::A11_CONFIRM);
        EXPECT_TRUE(shell::isWindowClosed(W::A11_CONFIRM));
        EXPECT_FALSE(shell::isCovered(c.held));
        EXPECT_FALSE(shell::isModalDialogOpen());
    }
}

// Here the hero tube has no finished slot selected and the content no
// picture, so a yes ends in the message that the wallpaper could not be set.
TEST_F(QuestionsTest, TheWallpaperIsSetOnlyByYesAndOnlyOnceTheDialogHasClosed) {
    for (bool byYes : {false, true}) {
        SCOPED_TRACE(byYes ? "yes" : "Escape");
        A11_CONFIRM::open(ConfirmKind::WallpaperConfirm, 0);
        untilLive(A11_CONFIRM::dialog());
        if (byYes)
            click(0);
        else
            pressEscape();
        EXPECT_EQ(A11_CONFIRM::kind(), ConfirmKind::WallpaperConfirm);  // still closing
        passUntil([] {
            return A11_CONFIRM::kind() != ConfirmKind::WallpaperConfirm ||
                   shell::isWindowClosed(W::A11_CONFIRM);
        });
        EXPECT_EQ(shell::isWindowOpen(W::A11_CONFIRM), byYes);
        EXPECT_EQ(A11_CONFIRM::kind(),
                  byYes ? ConfirmKind::WallpaperUnavailable : ConfirmKind::WallpaperConfirm);
        EXPECT_EQ(shell::isCovered(shell::WindowId::A21_WALL), byYes);
        EXPECT_EQ(logged("names no picture file"), byYes ? 1 : 0);
        if (byYes) {
            untilLive(A11_CONFIRM::dialog());
            pressEscape();
            untilClosed(W::A11_CONFIRM);
        }
    }
}

// Where the desktop keeps its own wallpaper the message says where the
// picture was saved, the home folder written as "~"; the plain "could not be
// set" names no place.
TEST_F(QuestionsTest, TheWallpaperNotTakenSaysWhereThePictureWasSaved) {
    useTexts(
        "NODES = NODES or {}\n"
        "NODES.nt_a11_wallpaper_unavailable_1 = { type = 4, text = 'keeps its own' }\n"
        "NODES.nt_a11_wallpaper_unavailable_2 = { type = 4, text = 'saved as' }\n"
        "NODES.nt_a11_wallpaper_kept_as = { type = 4, text = '' }");
    testing_support::ScopedEnv home("HOME", "/home/player");
    struct Case {
        const char* folder;
        int argument;
        const char* shown;  // the place named after the reason, "" for none
    };
    const Case cases[] = {
        {"/home/player/.local/share/Q/G", kWallpaperPictureKept, "~/.local/share/Q/G/tavo.bmp"},
        {"/data/player home/G", kWallpaperPictureKept, "/data/player home/G/tavo.bmp"},
        {"/home/player/.local/share/Q/G", kWallpaperCouldNotBeSet, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        zest::setUserFolder(c.folder);
        A11_CONFIRM::open(ConfirmKind::WallpaperUnavailable, c.argument);
        // The reason's text node, then the place's when there is one.
        std::vector<std::string> texts;
        for (const zest::NodePtr& child : A11_CONFIRM::dialog().window->getChildren())
            if (auto text = std::dynamic_pointer_cast<zest::TextNode>(child))
                texts.push_back(zest::toNarrow(text->getWideText()));
        ASSERT_EQ(texts.size(), *c.shown ? 2u : 1u);
        if (*c.shown) {
            EXPECT_EQ(texts[1], c.shown);
        }
        untilLive(A11_CONFIRM::dialog());
        pressEscape();
        untilClosed(W::A11_CONFIRM);
    }
    zest::setUserFolder("");
}

}  // namespace
}  // namespace frontend
