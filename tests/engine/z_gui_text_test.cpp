/*
 * Builds two text labels by name through the shared GUI fixture and checks the string each one's
 * text node holds, and that this node is the first label's child 0.
 */
#include "z_gui_text.h"

#include <gtest/gtest.h>

#include "z_gui_fixture.h"

namespace zest {
namespace {

using testing_gui::GuiTest;
using testing_gui::make;

class GuiTextTest : public GuiTest {};

TEST_F(GuiTextTest, TextLabelKeepsItsNodesTextWhenEmpty) {
    auto label = make<Gui::Text>(kGuiText, "gt_text");
    ASSERT_TRUE(label);
    EXPECT_EQ(toNarrow(label->textNode()->getWideText()), "AA");
    EXPECT_EQ(label->getChild(0), label->textNode());
    auto blank = make<Gui::Text>(kGuiText, "gt_blank_text");
    EXPECT_EQ(toNarrow(blank->textNode()->getWideText()), "B");
}

}  // namespace
}  // namespace zest
