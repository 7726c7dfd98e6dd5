/*
 * Checks how a list steps through its captions, by direct calls and through its two side buttons,
 * and how it loads from incomplete tables. The fixture builds gt_list and notes in selected_ each
 * index the select callback gets, so a test can compare the whole history with the current index
 * and the text shown.
 */
#include "z_gui_list.h"

#include <gtest/gtest.h>

#include "z_gui_fixture.h"

namespace zest {
namespace {

using testing_gui::GuiTest;
using testing_gui::make;

class GuiListTest : public GuiTest {
protected:
    GuiListTest() {
        list_ = make<Gui::List>(kGuiList, "gt_list");
        list_->setSelectCallback([this](Gui::List* l, int i) {
            EXPECT_EQ(l, list_.get());
            selected_.push_back(i);
        });
    }
    std::string shown() const { return toNarrow(list_->textNode()->getWideText()); }

    std::shared_ptr<Gui::List> list_;
    std::vector<int> selected_;
};

TEST_F(GuiListTest, StartsOnTheFirstCaptionWithItsPartsInOrder) {
    EXPECT_EQ(list_->getCurrent(), 0);
    EXPECT_EQ(list_->getCount(), 3);
    EXPECT_EQ(shown(), "A");
    ASSERT_EQ(list_->getChildCount(), 4);
    EXPECT_EQ(list_->getChild(0), list_->background());
    EXPECT_EQ(list_->getChild(1), list_->textNode());
    EXPECT_EQ(list_->getChild(2), list_->leftButton());
    EXPECT_EQ(list_->getChild(3), list_->rightButton());
    EXPECT_FLOAT_EQ(list_->background()->getZ(), -0.1f);
    EXPECT_FLOAT_EQ(list_->leftButton()->getZ(), 0.1f);
    // The place comes from the list's own entry, at(-60, 0), not from gt_local_button, which
    // stands at (0, 0).
    EXPECT_EQ(list_->leftButton()->getLocal().x, -60.0f);
}

TEST_F(GuiListTest, StepsAndWrapsBothWays) {
    struct Step {
        void (Gui::List::*op)();
        int index;
        const char* caption;
    };
    const Step steps[] = {
        {&Gui::List::selectPrevious, 2, "AB"},
        {&Gui::List::selectNext, 0, "A"},
        {&Gui::List::selectNext, 1, "B"},
        {&Gui::List::selectPrevious, 0, "A"},
    };
    for (const Step& s : steps) {
        (list_.get()->*s.op)();
        EXPECT_EQ(list_->getCurrent(), s.index);
        EXPECT_EQ(shown(), s.caption);
    }
    EXPECT_EQ(selected_, (std::vector<int>{2, 0, 1, 0}));
}

TEST_F(GuiListTest, SelectTakesTheIndexModuloTheCount) {
    // The remainder in C++ takes the sign of the dividend, so below zero it needs the count added:
    // -4 % 3 is -1, and 3 more gives 2.
    const int cases[][2] = {{5, 2}, {3, 0}, {1, 1}, {-1, 2}, {-4, 2}};
    for (const auto& c : cases) {
        list_->select(c[0]);
        EXPECT_EQ(list_->getCurrent(), c[1]) << c[0];
    }
}

TEST_F(GuiListTest, ButtonsStepTheList) {
    // The right button sits at (160, 50), the left one at (40, 50).
    frame(list_, 0, 0);
    click(list_, 160, 50);
    EXPECT_EQ(selected_, std::vector<int>{1});
    // Two clicks to the left go from 1 to 0, then round to 2. The four frames of a click report
    // once.
    click(list_, 40, 50);
    click(list_, 40, 50);
    EXPECT_EQ(selected_, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(shown(), "AB");
}

TEST_F(GuiListTest, BackgroundOnlyFromATableAndNoCaptionsIsInert) {
    // gt_bare_list names its background as a plain string, so that part is not made and three
    // children remain.
    auto bare = make<Gui::List>(kGuiList, "gt_bare_list");
    EXPECT_FALSE(bare->background());
    EXPECT_EQ(bare->getChildCount(), 3);

    auto empty = make<Gui::List>(kGuiList, "gt_empty_list");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getCount(), 0);
    int calls = 0;
    empty->setSelectCallback([&](Gui::List*, int) { ++calls; });
    // With a count of 0 there is no index to wrap to, so the calls must return before any modulo
    // and before the callback.
    empty->selectNext();
    empty->selectPrevious();
    empty->select(4);
    EXPECT_EQ(calls, 0);
    // The text still shows what NODES.gt_text holds itself.
    EXPECT_EQ(toNarrow(empty->textNode()->getWideText()), "B");
}

}  // namespace
}  // namespace zest
