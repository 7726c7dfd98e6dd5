/*
 * Checks what the GUI elements have in common: reading their keys, hit testing, the cover, press
 * and release events, and the factory that turns an entry of the GUI table into an element. A
 * frame tests the mouse against the rectangle placed earlier and only then places it anew, so a
 * new element needs one frame first, unless it was drawn or placed by hand. A failure in the
 * factory shows as an empty pointer and a log line; the fixture clears the log before each test,
 * so the lines can be counted.
 */
#include "z_gui.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "support/class_of.h"
#include "z_gui_button.h"
#include "z_gui_checkbox.h"
#include "z_gui_edit.h"
#include "z_gui_factory.h"
#include "z_gui_fixture.h"
#include "z_gui_list.h"
#include "z_gui_menu.h"
#include "z_gui_slider.h"
#include "z_gui_text.h"

namespace zest {
namespace {

using testing_gui::GuiTest;

class GuiElementTest : public GuiTest {};

TEST_F(GuiElementTest, ReadsTheBaseKeys) {
    ElementPtr e = createGuiElement("gt_button");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getName(), "ok");
    EXPECT_EQ(e->getWidth(), 40.0f);
    EXPECT_EQ(e->getHeight(), 20.0f);
    EXPECT_FALSE(e->isCovered());
    // No frame and no draw has placed the rectangle yet, so its clean flag is still set.
    EXPECT_TRUE(e->getHitRect().clean);
    EXPECT_EQ(e->getLocal().x, 100.0f);
}

TEST_F(GuiElementTest, FirstFrameNeverCoversThenEdgesCountLeftAndTopOnly) {
    ElementPtr e = createGuiElement("gt_button");
    ASSERT_TRUE(e);
    frame(e, 100, 50);
    EXPECT_FALSE(e->isCovered()) << "the rectangle is placed only at the end of the first frame";
    EXPECT_TRUE(sounds().empty());

    struct Case {
        float x, y;
        bool inside;
    };
    // The ranges are half open: x runs from 80 up to but not including 120, y from 40 up to but
    // not including 60. So 119.9 is inside and 120 is not.
    const Case cases[] = {
        {100, 50, true},  {80, 40, true},     {119.9f, 59.9f, true}, {120, 50, false},
        {100, 60, false}, {79.9f, 50, false}, {100, 39.9f, false},
    };
    for (const Case& c : cases) {
        frame(e, c.x, c.y);
        EXPECT_EQ(e->isCovered(), c.inside) << c.x << ", " << c.y;
        // Moves the mouse away, so that the next case starts uncovered and cannot pass on the
        // result of the last one.
        frame(e, 0, 0);
    }
}

TEST_F(GuiElementTest, MovedElementIsTestedAtItsPreviousPlace) {
    ElementPtr e = createGuiElement("gt_button");
    frame(e, 0, 0);
    // The rectangle goes from x 80..120 to x 280..320, one frame late: the mouse at 100 covers the
    // button once more, then no longer.
    e->setPosition(300, 50);
    // This frame still tests the old rectangle, then moves it.
    frame(e, 100, 50);
    EXPECT_TRUE(e->isCovered());
    frame(e, 100, 50);
    EXPECT_FALSE(e->isCovered());
    frame(e, 300, 50);
    EXPECT_TRUE(e->isCovered());
}

// An owner that moves the element in its update pass (a panel that arrives
// at once) places the rectangle anew before asking: the press is tested
// where the element now stands.
TEST_F(GuiElementTest, AMovedElementPlacedAnewIsTestedAtItsNewPlace) {
    ElementPtr e = createGuiElement("gt_button");
    frame(e, 0, 0);
    e->setPosition(300, 50);
    // setPosition alone leaves the old rectangle in force. The transform is brought up to date
    // first, so that the rectangle is placed at x 280..320.
    e->updateTransform(true);
    e->placeHitRect();
    frame(e, 300, 50);
    EXPECT_TRUE(e->isCovered());
}

// Drawing places the hit rectangle where the element is drawn: one its owner
// has not asked for a while (a window waiting out its appear or an award),
// or never, is hit at once where the player sees it, even after it moved.
// Never drawn nor asked, it is not hit in its first frame.
TEST_F(GuiElementTest, AnElementIsHitWhereItWasLastDrawn) {
    ElementPtr e = createGuiElement("gt_button");
    auto button = std::dynamic_pointer_cast<Gui::Button>(e);
    int clicks = 0;
    button->setClickCallback([&](Gui::Button*) { ++clicks; });
    // Unlike frame(), this neither updates nor transforms the element, so the first hit depends on
    // drawNode alone having placed the rectangle.
    const auto ask = [&](float x, float y, bool left) {
        platform_->mouseX = x;
        platform_->mouseY = y;
        platform_->keys[1] = left;
        updateInput();
        e->processInput();
    };
    drawNode(e);
    // Cover and press fall into this one call; a click needs no hovering frame before it.
    ask(100, 50, true);
    ask(100, 50, false);
    EXPECT_EQ(clicks, 1) << "drawn once, then pressed and let go";

    e->setPosition(300, 50);
    // Several draws with no processInput between them, as when an owner does not ask. The
    // rectangle has to follow the element to x 280..320 all the same.
    for (int i = 0; i < 3; ++i) drawNode(e);
    ask(300, 50, true);
    ask(300, 50, false);
    EXPECT_EQ(clicks, 2) << "moved while not asked";
}

TEST_F(GuiElementTest, CoverThenDownInOneFrameAndUncoverWithSounds) {
    ElementPtr e = createGuiElement("gt_button");
    auto button = std::dynamic_pointer_cast<Gui::Button>(e);
    std::vector<std::string> events;
    e->setCoverCallback([&](Gui::Element* el) {
        EXPECT_EQ(el, e.get());
        events.push_back("cover");
    });
    e->setUncoverCallback([&](Gui::Element*) { events.push_back("uncover"); });
    button->setPressCallback([&](Gui::Button*) { events.push_back("press"); });
    // Places the rectangle with the mouse away, so that the next frame is the one that enters it.
    frame(e, 0, 0);
    sounds();
    // Entering with the button going down in the same frame.
    frame(e, 100, 50, true);
    EXPECT_EQ(events, (std::vector<std::string>{"cover", "press"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"gt_cover", "gt_down"}));
    frame(e, 100, 50, true);
    EXPECT_TRUE(sounds().empty()) << "cover and down happen once";
    // The left button is still held as the mouse leaves, so the uncover comes alone, without an up
    // sound.
    frame(e, 0, 0, true);
    EXPECT_EQ(events.back(), "uncover");
    EXPECT_EQ(sounds(), std::vector<std::string>{"gt_uncover"});
    // Released elsewhere: no up.
    frame(e, 0, 0, false);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(GuiElementTest, ReleaseOverAnElementNotCoveredAtThePressStillGivesUp) {
    ElementPtr e = createGuiElement("gt_button");
    frame(e, 0, 0);
    // Pressed outside at (0, 0), moved in while held, then released inside. The up sound depends
    // on the element being covered at the release, not at the press.
    frame(e, 0, 0, true);
    frame(e, 100, 50, true);
    // Drops the sounds made on entering, so that only those of the release are compared.
    sounds();
    frame(e, 100, 50, false);
    EXPECT_EQ(sounds(), std::vector<std::string>{"gt_up"});
}

TEST_F(GuiElementTest, EmptyCallbacksAreSkipped) {
    ElementPtr e = createGuiElement("gt_button");
    e->setCoverCallback(nullptr);
    frame(e, 0, 0);
    frame(e, 100, 50);
    EXPECT_TRUE(e->isCovered());
}

// --- factory -----------------------------------------------------------------

TEST_F(GuiElementTest, FactoryMakesTheClassOfEachType) {
    struct Case {
        const char* name;
        // A std::type_info cannot be copied, so the table holds references; the objects typeid
        // refers to last until the program ends.
        const std::type_info& type;
        GuiType number;
    };
    const Case cases[] = {
        {"gt_button", typeid(Gui::Button), kGuiButton},
        {"gt_list", typeid(Gui::List), kGuiList},
        {"gt_slider", typeid(Gui::Slider), kGuiSlider},
        {"gt_check", typeid(Gui::CheckBox), kGuiCheckBox},
        {"gt_edit", typeid(Gui::Edit), kGuiEdit},
        {"gt_menu", typeid(Gui::Menu), kGuiMenu},
        {"gt_text", typeid(Gui::Text), kGuiText},
    };
    for (const Case& c : cases) {
        ElementPtr e = createGuiElement(c.name);
        ASSERT_TRUE(e) << c.name;
        // Compares the exact class, where a dynamic cast would also accept a class derived from
        // it.
        EXPECT_EQ(classOf(*e), c.type) << c.name;
        ElementPtr typed = createTypedGuiElement(c.number, c.name);
        ASSERT_TRUE(typed) << c.name;
        EXPECT_EQ(classOf(*typed), c.type) << c.name;
        // Usable as a node handle.
        NodePtr node = typed;
        EXPECT_EQ(node.get(), typed.get());
    }
}

TEST_F(GuiElementTest, MismatchedTypeIsLoggedAndEmpty) {
    // The entry exists and could be made, but it says type 6 while the caller asks for 1, so
    // neither a menu nor a button comes back.
    ElementPtr e = createTypedGuiElement(kGuiButton, "gt_menu");
    EXPECT_FALSE(e);
    ASSERT_EQ(platform_->logLines.size(), 1u);
    EXPECT_TRUE(platform_->logged("Error"));
    EXPECT_TRUE(platform_->logged("gui element [gt_menu] has type 6, required type 1"));
    EXPECT_TRUE(platform_->logged("z_gui_factory"));
}

TEST_F(GuiElementTest, UnregisteredTypeIsCritical) {
    // The number 9 is read from the entry itself and has no class behind it. It is logged as
    // Critical, whereas the mismatch above is an Error.
    EXPECT_FALSE(createGuiElement("gt_wrong_type"));
    ASSERT_EQ(platform_->logLines.size(), 1u);
    EXPECT_TRUE(platform_->logged("Critical"));
    EXPECT_TRUE(platform_->logged("gui element with id 9 not registered in factory"));
}

TEST_F(GuiElementTest, MissingEntryOrMissingTableIsLoggedAndEmpty) {
    EXPECT_FALSE(createGuiElement("gt_nowhere"));
    EXPECT_TRUE(platform_->logged("gui element [gt_nowhere] not found"));
    platform_->logLines.clear();
    EXPECT_FALSE(createTypedGuiElement(kGuiButton, "gt_nowhere"));
    EXPECT_TRUE(platform_->logged("gui element [gt_nowhere] not found"));

    // Takes away the whole table, so the lookup fails one level higher yet has to end in the same
    // message. SAVED_GUI keeps the table from being collected until it is put back.
    run("SAVED_GUI = GUI; GUI = nil");
    platform_->logLines.clear();
    EXPECT_FALSE(createGuiElement("gt_button"));
    EXPECT_TRUE(platform_->logged("gui element [gt_button] not found"));
    run("GUI = SAVED_GUI");
}

TEST_F(GuiElementTest, EntryWithoutANodeDataTableIsLoggedAndSkipped) {
    // Two ways to lack the table: gt_placeless has no node_data key, and gt_numbered holds the
    // number 3 there. In the menu they stand before and after gt_button, so loading has to go on
    // past a failure.
    run("GUI.gt_placeless = { type = 1, name = 'placeless', width = 40, height = 20 }\n"
        "GUI.gt_numbered = { type = 7, node_data = 3, text_node = 'gt_text' }\n"
        "GUI.gt_placeless_menu = { type = 6, node_data = { hscale = 1, vscale = 1 },\n"
        "  'gt_placeless', 'gt_button', 'gt_numbered' }");
    struct Case {
        const char* name;
        GuiType type;  // 0: by name alone
    };
    const Case cases[] = {
        {"gt_placeless", 0}, {"gt_placeless", kGuiButton}, {"gt_numbered", kGuiText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform_->logLines.clear();
        ElementPtr e;
        // Both ways into the factory are tried: one takes the type from the entry, the other
        // compares it with the type given. Each has to stop at node_data with one log line and no
        // exception.
        ASSERT_NO_THROW(e = c.type ? createTypedGuiElement(c.type, c.name)
                                   : createGuiElement(c.name));
        EXPECT_FALSE(e);
        ASSERT_EQ(platform_->logLines.size(), 1u);
        EXPECT_TRUE(platform_->logged("Error"));
        EXPECT_TRUE(
            platform_->logged(std::string("gui element [") + c.name + "] has no node_data table"));
    }

    // A menu goes on with the items that can be made.
    platform_->logLines.clear();
    auto menu = std::dynamic_pointer_cast<Gui::Menu>(createGuiElement("gt_placeless_menu"));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->getItems().size(), 1u);
    EXPECT_EQ(menu->getItems()[0]->getName(), "ok");
    EXPECT_TRUE(platform_->logged("gui element [gt_placeless] has no node_data table"));
    EXPECT_TRUE(platform_->logged("gui element [gt_numbered] has no node_data table"));
    // A frame runs through the whole menu, which would trip over an empty item left behind by a
    // skipped entry.
    frame(menu, 100, 50);
}

TEST_F(GuiElementTest, CopyOfAnElementIsAPlainNode) {
    ElementPtr e = createGuiElement("gt_button");
    NodePtr copy = e->copy(true);
    // The copy is exactly a Node, no longer a button; its place and its number of children carry
    // over.
    EXPECT_EQ(classOf(*copy), typeid(Node));
    EXPECT_EQ(copy->getLocal().x, 100.0f);
    EXPECT_EQ(copy->getChildCount(), e->getChildCount());
}

}  // namespace
}  // namespace zest
