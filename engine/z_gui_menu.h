// Elements built from other nodes and elements: the menu that drives all the
// elements of one window with one call, the text label, the check box made
// of two buttons and the list that steps through fixed captions with a left
// and a right button.
#pragma once

#include <string>
#include <vector>

#include "z_gui.h"
#include "z_gui_button.h"
#include "z_text_node.h"

namespace zest {
namespace Gui {

// The descriptor's array part names the items' GUI entries.
class Menu : public Element {
public:
    explicit Menu(const Lua::StackValue& table);

    // The item of that name; the last one when several share it; empty when
    // none.
    ElementPtr getItem(const std::string& name) const;
    const std::vector<ElementPtr>& getItems() const { return items_; }

protected:
    // Drives every item, in list order.
    void process() override;

private:
    std::vector<ElementPtr> items_;
};

// `text_node` (a NODES text node) and `text`.
class Text : public Element {
public:
    explicit Text(const Lua::StackValue& table);

    const TextNodePtr& textNode() const { return textNode_; }

private:
    TextNodePtr textNode_;
};

// `button_checked`, `button_unchecked` (pairs: GUI button name, node data)
// and `text` (pair: NODES text node name, node data). Only the button that is
// shown is live, and its click swaps the state, so one click toggles.
class CheckBox : public Element {
public:
    explicit CheckBox(const Lua::StackValue& table);
    ~CheckBox() override;

    bool isChecked() const { return checked_; }
    void setChecked(bool checked);

    const ButtonPtr& checkedButton() const { return checkedButton_; }
    const ButtonPtr& uncheckedButton() const { return uncheckedButton_; }
    const TextNodePtr& textNode() const { return textNode_; }

protected:
    void process() override;

private:
    ButtonPtr uncheckedButton_;
    ButtonPtr checkedButton_;
    TextNodePtr textNode_;
    bool checked_ = false;
};

// `background` (optional pair), `button_left`, `button_right` (pairs: GUI
// button name, node data), `text` (pair: NODES text node name, node data)
// and `caption` (the items, UTF-8).
class List : public Element {
public:
    explicit List(const Lua::StackValue& table);
    ~List() override;

    // Shows items[index modulo count] and reports it to the select callback.
    // A negative index counts back from the end; a list without captions
    // ignores the call.
    void select(int index);
    void selectNext();
    void selectPrevious();
    void setSelectCallback(SelectCallback callback) { select_ = std::move(callback); }

    int getCurrent() const { return current_; }
    int getCount() const { return count_; }
    const std::vector<std::string>& getItems() const { return items_; }
    const NodePtr& background() const { return background_; }
    const ButtonPtr& leftButton() const { return leftButton_; }
    const ButtonPtr& rightButton() const { return rightButton_; }
    const TextNodePtr& textNode() const { return textNode_; }

protected:
    // The right button, then the left one.
    void process() override;

private:
    ButtonPtr rightButton_;
    ButtonPtr leftButton_;
    NodePtr background_;
    TextNodePtr textNode_;
    std::vector<std::string> items_;
    int count_ = 0;
    int current_ = 0;
    SelectCallback select_;
};

// A button of a composite element: GUI[name] when it is a button, else empty
// (the factory has logged why).
ButtonPtr createPartButton(const NamedPart& part);

}  // namespace Gui
}  // namespace zest
