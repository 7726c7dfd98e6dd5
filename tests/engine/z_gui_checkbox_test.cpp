/*
 * Checks a check box built from two child buttons, one shown per state, and a text. Clicks go to
 * the box, which flips its state and swaps the visible button; setChecked() does the same without
 * the mouse. The second test takes both buttons away.
 */
#include "z_gui_checkbox.h"

#include <gtest/gtest.h>

#include "z_gui_fixture.h"

namespace zest {
namespace {

using testing_gui::GuiTest;
using testing_gui::make;

class GuiCheckBoxTest : public GuiTest {};

TEST_F(GuiCheckBoxTest, CheckBoxTogglesOnEachClick) {
    auto box = make<Gui::CheckBox>(kGuiCheckBox, "gt_check");
    ASSERT_TRUE(box);
    ASSERT_EQ(box->getChildCount(), 3);
    EXPECT_EQ(box->getChild(0), box->checkedButton());
    EXPECT_EQ(box->getChild(1), box->uncheckedButton());
    EXPECT_EQ(box->getChild(2), box->textNode());
    EXPECT_EQ(box->textNode()->getLocal().x, 60.0f);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(box->checkedButton()->isVisible());
    EXPECT_TRUE(box->uncheckedButton()->isVisible());

    click(box, 100, 50);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->checkedButton()->isVisible());
    EXPECT_FALSE(box->uncheckedButton()->isVisible());
    // The newly shown button is live from the next frame; press and release.
    frame(box, 100, 50);
    frame(box, 100, 50);
    frame(box, 100, 50, true);
    frame(box, 100, 50, false);
    EXPECT_FALSE(box->isChecked());

    box->setChecked(true);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->checkedButton()->isVisible());
}

TEST_F(GuiCheckBoxTest, CheckBoxWithMissingButtonsIsInert) {
    auto box = make<Gui::CheckBox>(kGuiCheckBox, "gt_broken_check");
    ASSERT_TRUE(box);
    // Two different failures, an unknown name and an element of the wrong type, are both logged
    // and both leave a null button.
    EXPECT_TRUE(platform_->logged("gui element [gt_missing] not found"));
    EXPECT_TRUE(platform_->logged("gui element [gt_text] has type 7, required type 1"));
    EXPECT_FALSE(box->checkedButton());
    EXPECT_FALSE(box->uncheckedButton());
    click(box, 100, 50);
    box->setChecked(true);
    // The state lives in the box, not in the visibility of its buttons, so it can be set without
    // them.
    EXPECT_TRUE(box->isChecked());
    // One child instead of three: the buttons that failed to load are not added.
    EXPECT_EQ(box->getChildCount(), 1);
}

}  // namespace
}  // namespace zest
