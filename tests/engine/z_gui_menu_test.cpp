/*
 * Checks how a menu loads the entries it lists, finds them by name and passes input on to them.
 * Loading has to cope with an entry that does not exist and with a menu that lists itself; input
 * has to cope with a callback that drops the last owner of the menu while the menu is still
 * working through its items.
 */
#include "z_gui_menu.h"

#include <gtest/gtest.h>

#include "z_gui_button.h"
#include "z_gui_fixture.h"
#include "z_node_nesting.h"

namespace zest {
namespace {

using testing_gui::GuiTest;
using testing_gui::make;

class GuiMenuTest : public GuiTest {};

TEST_F(GuiMenuTest, MenuSkipsMissingItemsAndFindsTheLastOfAName) {
    auto menu = make<Gui::Menu>(kGuiMenu, "gt_menu");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(platform_->logged("gui element [gt_missing] not found"));
    ASSERT_EQ(menu->getItems().size(), 3u);
    EXPECT_EQ(menu->getChildCount(), 3);
    // The missing entry leaves no gap, so the two buttons named ok are items 0 and 2, and the
    // later one wins.
    EXPECT_EQ(menu->getItem("ok"), menu->getItems()[2]);
    EXPECT_EQ(menu->getItem("label"), menu->getItems()[1]);
    EXPECT_FALSE(menu->getItem("nothing"));
}

TEST_F(GuiMenuTest, MenuNamingItselfLoadsUpToTheDepthLimitWithOneError) {
    // The helper at() is local to the fixture's chunk, so node_data is written out here.
    run("GUI.gt_self_menu = { type = 6, node_data = { hscale = 1, vscale = 1 },\n"
        "  'gt_self_menu', 'gt_button' }");
    std::shared_ptr<Gui::Menu> menu;
    ASSERT_NO_THROW(menu = make<Gui::Menu>(kGuiMenu, "gt_self_menu"));
    ASSERT_TRUE(menu);
    int level = 1;
    for (auto m = menu; m; ++level) {
        SCOPED_TRACE(level);
        // Level 32 is the last menu made. Both of its items would lie 33 deep and are dropped, yet
        // only one error is logged.
        if (level == kMaxDescriptorNesting) {
            EXPECT_TRUE(m->getItems().empty());
            break;
        }
        ASSERT_EQ(m->getItems().size(), 2u);
        EXPECT_EQ(m->getItems()[1]->getName(), "ok");
        m = std::dynamic_pointer_cast<Gui::Menu>(m->getItems()[0]);
    }
    EXPECT_EQ(level, kMaxDescriptorNesting);
    int nestingErrors = 0;
    for (const std::string& line : platform_->logLines)
        if (line.find("entries deep") != std::string::npos) ++nestingErrors;
    EXPECT_EQ(nestingErrors, 1);
    EXPECT_TRUE(platform_->logged("gui element [gt_self_menu] lies more than 32 entries deep"));

    // The game goes on driving it.
    frame(menu, 100, 50);
    frame(menu, 100, 50, true);
}

TEST_F(GuiMenuTest, MenuDrivesItsItemsAndSurvivesACallbackThatClosesIt) {
    ElementPtr dialog = createTypedGuiElement(kGuiMenu, "gt_menu");
    auto menu = std::dynamic_pointer_cast<Gui::Menu>(dialog);
    std::weak_ptr<Gui::Menu> watch = menu;
    auto first = std::dynamic_pointer_cast<Gui::Button>(menu->getItems()[0]);
    auto last = std::dynamic_pointer_cast<Gui::Button>(menu->getItems()[2]);
    int clicks = 0;
    first->setClickCallback([&](Gui::Button*) { ++clicks; });
    // The later item of the same place closes the dialog.
    last->setClickCallback([&](Gui::Button*) {
        ++clicks;
        // frame() holds dialog by reference, so this empties the very pointer it is calling
        // through; the menu has to stay alive until its own call is done.
        dialog.reset();
    });
    // dialog must be the only owner left, or the reset in the callback would not destroy the menu.
    menu.reset();
    first.reset();
    last.reset();
    frame(dialog, 100, 50);
    frame(dialog, 100, 50);
    EXPECT_TRUE(watch.lock()->getItems()[0]->isCovered());
    frame(dialog, 100, 50, true);
    frame(dialog, 100, 50, false);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace zest
