/*
 * Checks a dialog's life from opening to closing against a fake platform and small Lua tables
 * instead of the game's content. The menu tests build a menu from a GUI table and look its items
 * up by name. The dialog tests open a record, give it nodes that count their draws, and drive its
 * update, frame and render handlers by hand in 50 ms frames, so effect lengths turn into exact
 * frame counts. The Lua state and the step counters outlive a single test, so the fixtures set
 * them up again before each one.
 */
#include "shell/dialog.h"

#include <gtest/gtest.h>
#include <lauxlib.h>

#include <map>
#include <string>

#include "shell/window_table.h"
#include "support/counting_node.h"
#include "support/fake_platform.h"
#include "z_gui_button.h"
#include "z_gui_checkbox.h"
#include "z_input.h"
#include "z_lua.h"

namespace shell {
namespace {

// The menu lists its items by table name, while the tests find them by their name field: the table
// t_ok is the item ok. Here type 1 makes a button, 4 a check box and 6 a menu. t_missing has no
// table, which stands for a menu naming an item that does not exist.
const char* const kGui = R"(
GUI = {
    t_ok = { type = 1, name = "ok", width = 10, height = 10,
             node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
    t_box = { type = 4, name = "box", width = 10, height = 10,
              node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
    t_menu = { type = 6, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } },
               "t_ok", "t_box", "t_missing" },
}
)";

// The Lua state is a single shared instance, so the GUI table is set anew before each test and
// stays behind after it.
class DialogMenuTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), kGui), 0); }
    testing_support::ScopedFakePlatform platform;
};

// Three names are listed and two items come out: a name without a table costs the menu that one
// item, not the whole menu.
TEST_F(DialogMenuTest, AMenuIsMadeWithItsItemsByName) {
    const MenuPtr menu = createDialogMenu("t_menu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getItems().size(), 2u);  // the missing item is left out
    EXPECT_TRUE(shell::getMenuItem<zest::Gui::Button>(menu, "ok"));
    EXPECT_TRUE(shell::getMenuItem<zest::Gui::CheckBox>(menu, "box"));
}

// t_nothing has no table and t_ok describes a button, so an absent name and one of another type
// give the same empty handle.
TEST_F(DialogMenuTest, AMissingOrMistypedMenuGivesAnEmptyHandle) {
    for (const char* name : {"t_nothing", "t_ok"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(createDialogMenu(name));
    }
}

// The box exists but is a check box, so asking for it as a button gives the same empty handle as
// an unknown name. An empty menu is accepted as well, so a caller can look up items without
// testing the menu first.
TEST_F(DialogMenuTest, AnItemIsEmptyWhenMissingOfAnotherClassOrWithoutAMenu) {
    const MenuPtr menu = createDialogMenu("t_menu");
    EXPECT_FALSE(shell::getMenuItem<zest::Gui::Button>(menu, "nothing"));
    EXPECT_FALSE(shell::getMenuItem<zest::Gui::Button>(menu, "box"));
    EXPECT_FALSE(shell::getMenuItem<zest::Gui::Button>(MenuPtr(), "ok"));
}

// The shared steps on a dialog made by the test: its window node carries a
// 100 ms appear effect (or none), frames are 50 ms, and the dialog's own
// steps count their calls.
const char* const kEffects = R"(
FX = {}
for _, name in ipairs({ "test_fx", "win_app_scrool2", "win_dis_scale", "win_dis_angle", "own_dis",
                        "windows_shadow_disappear_normal" }) do
    FX[name] = { stopflags = 1, lifetime = 100 }
end
)";

using W = WindowId;

struct StepCalls {
    int escape = 0, input = 0, update = 0, render = 0, closed = 0, release = 0;
};
// The step lambdas capture nothing, so they count into a global. SetUp clears it, and a test that
// loops over cases has to clear it again if it expects absolute counts.
StepCalls g_dialogCalls;

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), kEffects), 0);
        platform->frameDelta = 0.05f;
        g_dialogCalls = StepCalls();
        // Passes an input update with every key up, so a key held at the end of an earlier test is
        // not taken for one held now.
        keys({});
    }

    // A dialog of that id and form with counted close steps; its nodes are
    // made by open().
    static Dialog counted(WindowId id, DialogForm form = DialogForm::Normal) {
        Dialog d(id, form);
        d.steps.closed = [] { ++g_dialogCalls.closed; };
        d.steps.release = [] { ++g_dialogCalls.release; };
        return d;
    }
    // Opens in the order the dialog code expects: the record is registered, its nodes are put in
    // place, and only then is it marked as opened. Without the effect the window has nothing to
    // wait for and goes live on its first frame.
    void open(Dialog& d, bool effect = true) {
        openDialog(d);
        d.window = node(windowName(d) + "_win");
        if (effect) d.window->setFx("test_fx");
        d.shadow = node(windowName(d) + "_shadow");
        markOpened(d);
    }
    // The node keeps a pointer to its counter inside the map. Map entries stay where they are when
    // others are added, but not when they are erased, so tests set the counts to zero and do not
    // clear the map. Two dialogs of one id share a counter.
    zest::NodePtr node(const std::string& name) {
        return std::make_shared<testing_support::CountingNode>(&draws[name]);
    }
    static std::string windowName(const Dialog& d) { return std::to_string(windowNumber(d.id)); }

    // Replaces the whole set of held keys and then runs an input update. Each call is therefore
    // one step of input time, and a press and its release need two calls.
    void keys(std::initializer_list<int> held) {
        for (bool& k : platform->keys) k = false;
        for (int k : held) platform->keys[k] = true;
        zest::updateInput();
    }
    // One frame of the dialog's three handlers while its window is open.
    void frame(const Dialog& d) {
        // A handler may close the window, so openness is asked again before each one: after a
        // close in update, neither frame nor render may run on the dialog.
        const DialogHandlers h = dialogHandlers(d.id);
        if (isWindowOpen(d.id)) h.update();
        if (isWindowOpen(d.id)) h.frame();
        if (isWindowOpen(d.id)) h.render();
    }
    // The condition is tested before each frame, so 0 means it held already. Reaching the limit
    // does not fail the test; it returns 20 by default, and the caller's own expectation has to
    // catch that.
    template <class Done>
    int framesUntil(const Dialog& d, Done done, int limit = 20) {
        int n = 0;
        while (!done() && n < limit) {
            keys({});
            frame(d);
            ++n;
        }
        return n;
    }
    int untilLive(const Dialog& d) {
        return framesUntil(d, [&d] { return takesInput(d); });
    }
    int untilClosed(const Dialog& d) {
        return framesUntil(d, [&d] { return !isWindowOpen(d.id); });
    }
    // Escape goes down and up again in two input updates before the single frame runs, so the
    // dialog meets the key already released.
    void escape(const Dialog& d) {
        keys({27});
        keys({});
        frame(d);
    }
    // The fake platform has no sound files, so each attempt to play one leaves a "sound not found"
    // line, and counting those lines counts the plays. The brackets make the name match as a
    // whole.
    int played(const std::string& sound) {
        int n = 0;
        for (const std::string& line : platform->logLines)
            n += line.find("sound not found [" + sound + "]") != std::string::npos;
        return n;
    }

    testing_support::ScopedFakePlatform platform;
    std::map<std::string, int> draws;
};

TEST_F(DialogTest, OpeningMakesItAppearAndModalUnlessItOnlyShowsSomething) {
    struct Case {
        const char* what;
        DialogForm form;
        const char* ownSound;
        bool modal;
        const char* sound;
    };
    // A null sound falls back to the one of the form, while a sound of its own replaces it.
    const Case cases[] = {
        {"normal", DialogForm::Normal, nullptr, true, "win_normal_app"},
        {"small", DialogForm::Small, nullptr, true, "win_small_app"},
        {"its own sound, showing only", DialogForm::Normal, "tip", false, "tip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialog d = counted(W::A40_MESSAGE, c.form);
        d.openSound = c.ownSound;
        d.modal = c.modal;
        // The log grows over all the cases, so the sound is counted as a difference from before
        // the opening.
        const int before = played(c.sound);
        open(d);
        EXPECT_TRUE(isWindowOpen(d.id));
        EXPECT_TRUE(d.appearing);
        EXPECT_FALSE(d.closing);
        EXPECT_FALSE(takesInput(d));
        EXPECT_EQ(played(c.sound), before + 1);
        EXPECT_EQ(isModalDialogOpen(), c.modal);
        closeNow(d);
        EXPECT_FALSE(isModalDialogOpen());
        EXPECT_FALSE(isWindowOpen(d.id));
    }
}

// In two steps, frames 1 and 2 draw the first effect to its end. Frame 3 starts the second and
// draws its first 50 ms, frame 4 draws the rest, and frame 5 finds it finished, hence 5 and not 6.
TEST_F(DialogTest, InputWaitsForTheAppearInOneOrTwoSteps) {
    struct Case {
        const char* what;
        DialogAppear appear;
        bool effect;
        int frames;
    };
    // The 100 ms effect has run after two drawn 50 ms frames; the third
    // frame step sees it finished. Two steps run two effects.
    const Case cases[] = {{"one step", DialogAppear::OneStep, true, 3},
                          {"one step, no effect", DialogAppear::OneStep, false, 1},
                          {"two steps", DialogAppear::TwoStep, true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialog d = counted(W::A40_MESSAGE);
        d.appear = c.appear;
        open(d, c.effect);
        EXPECT_EQ(untilLive(d), c.frames);
        const zest::FxPtr fx = d.window->getFx();
        // The window without an effect has a null handle here, so the handle is tested before its
        // name is read.
        EXPECT_EQ(c.appear == DialogAppear::TwoStep, fx && fx->name() == "win_app_scrool2");
        closeNow(d);
    }
}

// The appear lasts as long as its effect and no longer: the frame after the
// one whose drawing ran the effect out takes the player's input, before its
// own frame step has looked at the effect.
TEST_F(DialogTest, TheFrameAfterTheAppearEffectRanOutTakesInput) {
    for (DialogAppear appear : {DialogAppear::OneStep, DialogAppear::TwoStep}) {
        SCOPED_TRACE(appear == DialogAppear::OneStep ? "one step" : "two steps");
        Dialog d = counted(W::A40_MESSAGE);
        d.appear = appear;
        open(d);
        const char* last = appear == DialogAppear::OneStep ? "test_fx" : "win_app_scrool2";
        // The name has to be checked along with the end: in two steps the first effect finishes
        // too, and stopping there would send the Escape while the second is still to come.
        framesUntil(d, [&d, last] {
            const zest::FxPtr fx = d.window->getFx();
            return fx->name() == last && fx->isFinished();
        });
        escape(d);
        EXPECT_TRUE(d.closing);
        closeNow(d);
    }
}

// Presses Escape in each frame of a two-step appear, then waits, then presses it once more. Only
// the last press may close the dialog, and further attempts during the close must change nothing.
TEST_F(DialogTest, EscapeWhileAppearingOrClosingIsIgnoredAndNotQueued) {
    Dialog d = counted(W::A40_MESSAGE);
    d.appear = DialogAppear::TwoStep;
    open(d);
    // Escape in every frame until the drawing has run the last appear
    // effect out: from the next frame on the window takes it.
    const auto appearRunning = [&d] {
        const zest::FxPtr fx = d.window->getFx();
        return !(fx && fx->name() == "win_app_scrool2" && fx->isFinished());
    };
    int frames = 0;
    // The bound keeps the loop from running forever should the last effect never finish.
    while (appearRunning() && frames < 20) {
        escape(d);
        EXPECT_FALSE(d.closing) << frames;
        ++frames;
    }
    // Five frames without a key give a remembered Escape the chance to show itself.
    for (int i = 0; i < 5; ++i) {
        keys({});
        frame(d);
    }
    EXPECT_FALSE(d.closing);  // the early Escapes did not wait
    EXPECT_TRUE(isWindowOpen(d.id));

    escape(d);
    ASSERT_TRUE(d.closing);
    const int sounds = played("win_normal_dis");
    escape(d);  // closing
    beginClose(d);
    EXPECT_EQ(played("win_normal_dis"), sounds);  // it closes once
    untilClosed(d);
    EXPECT_FALSE(isWindowOpen(d.id));
    EXPECT_EQ(g_dialogCalls.closed, 1);
}

// Follows one close per case: beginClose puts effects on both the window and the shadow, one frame
// plays 50 of the 100 ms with the window still open, and at the end the closed and release steps
// run once each. The modal state and the cover over the main menu are given back then as well.
TEST_F(DialogTest, AClosingEffectEndsOnceAndGivesEverythingBack) {
    struct Case {
        const char* what;
        DialogForm form;
        const char* ownFx;
        const char* fx;
        const char* sound;
    };
    const Case cases[] = {
        {"normal", DialogForm::Normal, nullptr, "win_dis_scale", "win_normal_dis"},
        {"small", DialogForm::Small, nullptr, "win_dis_angle", "win_small_dis"},
        {"its own effect", DialogForm::Normal, "own_dis", "own_dis", "win_normal_dis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_dialogCalls = StepCalls();
        Dialog d = counted(W::A40_MESSAGE, c.form);
        // Null leaves the choice to the form: win_dis_scale for a normal dialog, win_dis_angle for
        // a small one. An effect of its own changes only the effect; the sound still comes from
        // the form.
        d.closeFx = c.ownFx;
        d.covers = W::A2_MAIN_MENU;
        open(d);
        EXPECT_TRUE(isCovered(W::A2_MAIN_MENU));
        untilLive(d);
        const int sounds = played(c.sound);
        beginClose(d);
        EXPECT_TRUE(d.closing);
        EXPECT_EQ(d.window->getFx()->name(), c.fx);
        EXPECT_EQ(d.shadow->getFx()->name(), "windows_shadow_disappear_normal");
        EXPECT_EQ(played(c.sound), sounds + 1);
        frame(d);
        EXPECT_TRUE(isWindowOpen(d.id));  // the effect still runs
        EXPECT_EQ(g_dialogCalls.closed, 0);
        untilClosed(d);
        EXPECT_FALSE(isWindowOpen(d.id));
        EXPECT_FALSE(d.closing);
        EXPECT_EQ(g_dialogCalls.closed, 1);
        EXPECT_EQ(g_dialogCalls.release, 1);
        EXPECT_FALSE(isModalDialogOpen());
        EXPECT_FALSE(isCovered(W::A2_MAIN_MENU));
    }
}

TEST_F(DialogTest, ASilentCloseHasNoSoundAndAClosingDialogWithoutEffectEndsAtOnce) {
    Dialog d = counted(W::A40_MESSAGE);
    d.closeFx = "";
    d.closeSound = "";
    open(d, false);
    untilLive(d);
    // Any sound would add a log line, so an unchanged line count proves the silence whatever its
    // name.
    const size_t lines = platform->logLines.size();
    beginClose(d);
    EXPECT_FALSE(d.window->getFx());
    EXPECT_EQ(platform->logLines.size(), lines);
    EXPECT_EQ(untilClosed(d), 1);
    EXPECT_EQ(g_dialogCalls.closed, 1);
}

// closeNow gives back the modal state and the cover and runs the release step, but not the closed
// step. It leaves the record's flags and nodes untouched, so resetting them is the work of the
// next opening.
TEST_F(DialogTest, CloseNowWhileAppearingGivesBackWithoutItsCloseStepAndTheNextOpenStartsAfresh) {
    Dialog d = counted(W::A40_MESSAGE);
    d.covers = W::A2_MAIN_MENU;
    open(d);
    const zest::NodePtr first = d.window;
    const size_t lines = platform->logLines.size();
    closeNow(d);
    EXPECT_FALSE(isWindowOpen(d.id));
    EXPECT_TRUE(d.appearing);  // left as it was
    EXPECT_EQ(d.window, first);
    EXPECT_EQ(platform->logLines.size(), lines);  // no sound
    EXPECT_FALSE(isModalDialogOpen());
    EXPECT_FALSE(isCovered(W::A2_MAIN_MENU));
    EXPECT_EQ(g_dialogCalls.release, 1);
    EXPECT_EQ(g_dialogCalls.closed, 0);

    // The window is already closed here. The call must leave nothing behind that would make the
    // next opening start out as closing.
    beginClose(d);
    open(d);
    EXPECT_NE(d.window, first);
    EXPECT_TRUE(d.appearing);
    EXPECT_FALSE(d.closing);
    EXPECT_TRUE(drawsShadow(d));
    // Three frames again, as for any first opening, so the interrupted appear was not continued.
    EXPECT_EQ(untilLive(d), 3);
}

TEST_F(DialogTest, TheFirstDialogDrawsItsShadowAndASmallOneAlways) {
    struct Case {
        const char* what;
        DialogForm form;
        bool overAnother;
        int shadows;
    };
    const Case cases[] = {{"normal, alone", DialogForm::Normal, false, 1},
                          {"normal, over another", DialogForm::Normal, true, 0},
                          {"small, over another", DialogForm::Small, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialog below(W::A43_MAP_HELP);
        if (c.overAnother) open(below);
        Dialog d(W::A40_MESSAGE, c.form);
        open(d);
        // The counters are shared by all the cases of the loop, so they start from zero before the
        // one render that is measured.
        draws["40_shadow"] = draws["40_win"] = 0;
        dialogHandlers(d.id).render();
        EXPECT_EQ(draws["40_shadow"], c.shadows);
        EXPECT_EQ(draws["40_win"], 1);
        closeNow(d);
        if (c.overAnother) closeNow(below);
    }
}

// Two dialogs, the upper one opened while the lower one was open: the upper
// draws no shadow, whichever comes first in the render order, and what is
// open follows the windows as they close.
TEST_F(DialogTest, StackedDialogsDrawOneShadowWhateverTheirRenderOrder) {
    // The two ids swap roles between the passes, so the shadow must follow the order of opening
    // and not the window number.
    for (const bool lowerRendersFirst : {true, false}) {
        SCOPED_TRACE(lowerRendersFirst ? "the lower drawn first" : "the upper drawn first");
        Dialog lower(lowerRendersFirst ? W::A40_MESSAGE : W::A43_MAP_HELP);
        Dialog upper(lowerRendersFirst ? W::A43_MAP_HELP : W::A40_MESSAGE);
        for (Dialog* d : {&lower, &upper}) open(*d);
        EXPECT_FALSE(standsOverAnother(lower));
        EXPECT_TRUE(standsOverAnother(upper));
        for (auto& d : draws) d.second = 0;
        drawDialog(lower);
        drawDialog(upper);
        EXPECT_EQ(draws[windowName(lower) + "_shadow"], 1);
        EXPECT_EQ(draws[windowName(upper) + "_shadow"], 0);
        closeNow(upper);
        EXPECT_TRUE(isModalDialogOpen());
        closeNow(lower);
        EXPECT_FALSE(isModalDialogOpen());
    }
}

// The castle's choice opens while the festival still plays its close: the
// two close in the order they opened. Nothing of them stays behind: the
// choice darkens the screen once the festival fades its own shadow out, and
// every dialog opened after both have gone draws its shadow; a dialog that
// only shows something (a tip) is no dialog to stand over.
TEST_F(DialogTest, DialogsThatCloseInTheOrderTheyOpenedLeaveEveryLaterShadow) {
    Dialog tip(W::A8_TIPS);
    tip.modal = false;
    open(tip);
    Dialog festival(W::A38_FESTIVAL);
    open(festival);
    EXPECT_TRUE(drawsShadow(festival));
    untilLive(festival);
    // Opened over the live festival, the choice draws no shadow. That answer changes as soon as
    // the festival begins to close, while its window is still open, so drawsShadow has to be asked
    // anew each time and not stored at opening.
    Dialog choice(W::A27_CASTLE_UPGRADE);
    open(choice);
    EXPECT_FALSE(drawsShadow(choice));
    beginClose(festival);
    EXPECT_TRUE(drawsShadow(choice));
    untilClosed(festival);
    EXPECT_TRUE(isModalDialogOpen());
    closeNow(choice);
    EXPECT_FALSE(isModalDialogOpen());

    Dialog question(W::A10_EXIT);
    open(question);
    // The tip is still open at this point, and the question draws its shadow all the same because
    // the tip is not modal.
    for (auto& d : draws) d.second = 0;
    dialogHandlers(question.id).render();
    EXPECT_EQ(draws["10_shadow"], 1);
    closeNow(question);
    closeNow(tip);
}

TEST_F(DialogTest, ACoveredDialogTakesNoInputUntilItsCoverCloses) {
    Dialog lower = counted(W::A40_MESSAGE);
    open(lower);
    untilLive(lower);
    Dialog upper(W::A43_MAP_HELP);
    // The cover is named before opening, since it takes effect with the opening and is lifted when
    // the upper dialog closes.
    upper.covers = lower.id;
    open(upper);
    EXPECT_TRUE(isCovered(lower.id));
    EXPECT_FALSE(takesInput(lower));
    escape(lower);
    EXPECT_FALSE(lower.closing);
    closeNow(upper);
    EXPECT_TRUE(takesInput(lower));
    // A dialog opening again is no longer covered by what covered it before.
    setCovered(lower.id, true);
    closeNow(lower);
    open(lower, false);
    EXPECT_FALSE(isCovered(lower.id));
}

// An escape step replaces the shared closing, and the input step is skipped in the frame that
// handles Escape. An update step replaces more: once it is set, Escape reaches neither the escape
// step nor the shared code.
TEST_F(DialogTest, ItsOwnStepsReplaceOrFollowTheSharedOnes) {
    Dialog d = counted(W::A40_MESSAGE);
    d.steps.escape = [] { ++g_dialogCalls.escape; };
    d.steps.input = [] { ++g_dialogCalls.input; };
    d.steps.render = [] { ++g_dialogCalls.render; };
    open(d, false);
    untilLive(d);
    EXPECT_EQ(g_dialogCalls.input, 0);  // not while appearing
    frame(d);
    EXPECT_EQ(g_dialogCalls.input, 1);
    EXPECT_GT(g_dialogCalls.render, 0);
    escape(d);
    EXPECT_EQ(g_dialogCalls.escape, 1);
    EXPECT_FALSE(d.closing);  // its own Escape does not close it
    EXPECT_EQ(g_dialogCalls.input, 1);

    d.steps.update = [] { ++g_dialogCalls.update; };
    escape(d);
    EXPECT_EQ(g_dialogCalls.update, 1);
    EXPECT_EQ(g_dialogCalls.escape, 1);
    closeNow(d);
}

// The table holds one record per window id, so opening a second dialog of the same id takes the
// place of the first. Both draw into the same counter: a count of 1 shows that one of them was
// drawn, and the appearing flags show which one the handlers run.
TEST_F(DialogTest, TheHandlersRunTheRecordLastRegisteredAndNothingOutsideTheTable) {
    Dialog first(W::A40_MESSAGE);
    Dialog second(W::A40_MESSAGE);
    open(first, false);
    open(second, false);
    draws["40_win"] = 0;
    dialogHandlers(W::A40_MESSAGE).render();
    EXPECT_EQ(draws["40_win"], 1);  // one record drawn, the second's
    EXPECT_TRUE(first.appearing);
    frame(second);
    EXPECT_TRUE(first.appearing);
    EXPECT_FALSE(second.appearing);
    closeNow(second);

    // The table size is the first id past the end. The handlers come back null for it, so they
    // must be tested before being called when an id may lie outside the table.
    const DialogHandlers none = dialogHandlers(static_cast<WindowId>(kWindowTableSize));
    EXPECT_EQ(none.update, nullptr);
    EXPECT_FALSE(isCovered(static_cast<WindowId>(kWindowTableSize)));
    setCovered(static_cast<WindowId>(-1), true);  // ignored
}

TEST_F(DialogTest, AMissingButtonIsLoggedByNameAndTheOthersAreBound) {
    // This fixture loads only the effects, so the GUI table is loaded here and removed again at
    // the end of the test.
    ASSERT_EQ(luaL_dostring(zest::Lua::State::instance().raw(), kGui), 0);
    Dialog d(W::A40_MESSAGE);
    d.menu = createDialogMenu("t_menu");
    int clicks = 0;
    EXPECT_TRUE(bindMenuButton(d, "ok", [&clicks] { ++clicks; }));
    EXPECT_FALSE(bindMenuButton(d, "box", [&clicks] { ++clicks; }));  // a check box
    EXPECT_FALSE(bindMenuButton(d, "nothing", [&clicks] { ++clicks; }));
    EXPECT_TRUE(platform->logged("window 40 has no button [nothing]"));
    luaL_dostring(zest::Lua::State::instance().raw(), "GUI = nil");
}

}  // namespace
}  // namespace shell
