// The whole game, headless, in the first level: the help button opens the
// illustrated book over the paused level on the modes' first page, the
// elements' tab shows the six elements the level brought, next leafs to
// the second, a picture of the page is taken, and ok closes the book and
// play goes on.
#include <gtest/gtest.h>

#include <fstream>

#include "game/app/game_run_fixture.h"
#include "level/level_context.h"
#include "level/menu_panels.h"
#include "level_windows/a44_game_help.h"
#include "shell/content_folder.h"

namespace shell {
namespace {

using game_run_testing::GameRunTest;
using game_run_testing::kOnePlayer;
using zest::platform::Platform;
namespace book = level_windows::A44_GAME_HELP;

// An open book may still be appearing and not take clicks yet, so being open is not enough for the
// steps that press its buttons.
bool bookLive() {
    return isWindowOpen(WindowId::A44_GAME_HELP) && shell::takesInput(book::dialog());
}

TEST_F(GameRunTest, TheHelpButtonOpensTheBookWhichLeafsAndClosesIntoPlay) {
    // Must come first: the script is later run from the current folder, which this makes the
    // content folder.
    ASSERT_FALSE(enterContentFolder().empty());
    writeUserFile("profile_list.lua", kOnePlayer);
    game_run_testing::LevelEntry entry;
    game_run_testing::StartCardClick cardClick;
    game_run_testing::TipDismiss tips;
    game_run_testing::ButtonClick click;
    const level::LevelContext& c = level::levelContext();
    const std::string shot = home.path() + "/help_page.png";
    // What the steps see is kept here, because by the time the script ends the book is closed and
    // the level runs again.
    bool pausedUnder = false;
    int drawn = 0;
    std::string firstPage, secondPage, counter;
    // A step is called again until it returns true, and only then does the next begin. A step that
    // waits therefore just returns false.
    game_run_testing::StepScript script{
        {"into the level", [&](Platform& p) { return entry.step(p); }},
        {"the start card's ok button", [&](Platform& p) { return cardClick.step(p); }},
        {"play, with the mentor's tips sent away",
         [&](Platform& p) { return !tips.inTheWay(p) && c.levelRunning && !c.levelPaused; }},
        {"the help button",
         [&](Platform& p) { return click.step(p, level::G_INT_MENU::panel().helpButton); }},
        {"the book is up over the paused level",
         [&](Platform&) {
             if (!bookLive()) return false;
             pausedUnder = c.levelPaused;
             firstPage = book::pages().empty() ? "" : book::pages()[0].key;
             return true;
         }},
        {"the elements' tab", [&](Platform& p) { return click.step(p, book::button(book::Tab2)); }},
        {"next", [&](Platform& p) { return click.step(p, book::button(book::Next)); }},
        {"the second page, drawn and taken",
         [&](Platform& p) {
             // Drawing is on only for this step. The first two calls return false, so frames are
             // drawn with it on before the third reads the page and takes the picture.
             drawQuads = true;
             if (++drawn < 3) return false;
             secondPage = book::pages()[static_cast<std::size_t>(book::currentPage())].key;
             counter = book::counterText();
             p.snapshot(shot);
             drawQuads = false;
             return true;
         }},
        {"ok", [&](Platform& p) { return click.step(p, book::button(book::Ok)); }},
        {"the book closes and play goes on",
         [&](Platform&) {
             return !isWindowOpen(WindowId::A44_GAME_HELP) && c.levelRunning && !c.levelPaused;
         }},
    };
    // The limit of 3000 ends a run whose step never comes true, and `where` then tells which step
    // it stood at.
    EXPECT_TRUE(runScript(zest::platform::currentDir(), script, 3000)) << script.where();
    EXPECT_TRUE(pausedUnder);
    EXPECT_EQ(firstPage, "mode_normal");
    EXPECT_EQ(secondPage, "el_tile");
    EXPECT_EQ(counter, "2/5");
    // Opened at its end, so `tellg` gives the file's size. If the picture was never written it
    // gives -1, which fails the check as well.
    std::ifstream picture(shot, std::ios::binary | std::ios::ate);
    EXPECT_GT(static_cast<long>(picture.tellg()), 1000L);
    // The log covers the whole run, so an error in any step fails the test even when the book
    // behaved.
    const std::string log = readUserFile("game.log");
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
}

}  // namespace
}  // namespace shell
