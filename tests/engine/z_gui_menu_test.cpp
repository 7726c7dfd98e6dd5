#include "z_gui_menu.h"

#include <gtest/gtest.h>

#include "z_gui_factory.h"
#include "z_gui_fixture.h"
#include "z_node_nesting.h"

namespace zest {
namespace {

using testing_gui::GuiTest;

class GuiMenuTest : public GuiTest {};

template <class T>
std::shared_ptr<T> make(GuiType type, const std::string& name) {
    return std::dynamic_pointer_cast<T>(createTypedGuiElement(type, name));
}

TEST_F(GuiMenuTest, MenuSkipsMissingItemsAndFindsTheLastOfAName) {
    auto menu = make<Gui::Menu>(kGuiMenu, "gt_menu");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(platform_->logged("gui element [gt_missing] not found"));
    ASSERT_EQ(menu->getItems().size(), 3u);
    EXPECT_EQ(menu->getChildCount(), 3);
    EXPECT_EQ(menu->getItem("ok"), menu->getItems()[2]);
    EXPECT_EQ(menu->getItem("label"), menu->getItems()[1]);
    EXPECT_FALSE(menu->getItem("nothing"));
}

TEST_F(GuiMenuTest, MenuNamingItselfLoadsUpToTheDepthLimitWithOneError) {
    run("GUI.gt_self_menu = { type = 6, node_data = { hscale = 1, vscale = 1 },\n"
        "  'gt_self_menu', 'gt_button' }");
    std::shared_ptr<Gui::Menu> menu;
    ASSERT_NO_THROW(menu = make<Gui::Menu>(kGuiMenu, "gt_self_menu"));
    ASSERT_TRUE(menu);
    int level = 1;
    for (auto m = menu; m; ++level) {
        SCOPED_TRACE(level);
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
        dialog.reset();
    });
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

TEST_F(GuiMenuTest, TextLabelKeepsItsNodesTextWhenEmpty) {
    auto label = make<Gui::Text>(kGuiText, "gt_text");
    ASSERT_TRUE(label);
    EXPECT_EQ(toNarrow(label->textNode()->getWideText()), "AA");
    EXPECT_EQ(label->getChild(0), label->textNode());
    auto blank = make<Gui::Text>(kGuiText, "gt_blank_text");
    EXPECT_EQ(toNarrow(blank->textNode()->getWideText()), "B");
}

TEST_F(GuiMenuTest, CheckBoxTogglesOnEachClick) {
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

TEST_F(GuiMenuTest, CheckBoxWithMissingButtonsIsInert) {
    auto box = make<Gui::CheckBox>(kGuiCheckBox, "gt_broken_check");
    ASSERT_TRUE(box);
    EXPECT_TRUE(platform_->logged("gui element [gt_missing] not found"));
    EXPECT_TRUE(platform_->logged("gui element [gt_text] has type 7, required type 1"));
    EXPECT_FALSE(box->checkedButton());
    EXPECT_FALSE(box->uncheckedButton());
    click(box, 100, 50);
    box->setChecked(true);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->getChildCount(), 1);
}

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
    click(list_, 40, 50);
    click(list_, 40, 50);
    EXPECT_EQ(selected_, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(shown(), "AB");
}

TEST_F(GuiListTest, BackgroundOnlyFromATableAndNoCaptionsIsInert) {
    auto bare = make<Gui::List>(kGuiList, "gt_bare_list");
    EXPECT_FALSE(bare->background());
    EXPECT_EQ(bare->getChildCount(), 3);

    auto empty = make<Gui::List>(kGuiList, "gt_empty_list");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getCount(), 0);
    int calls = 0;
    empty->setSelectCallback([&](Gui::List*, int) { ++calls; });
    empty->selectNext();
    empty->selectPrevious();
    empty->select(4);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(toNarrow(empty->textNode()->getWideText()), "B");
}

}  // namespace
}  // namespace zest
