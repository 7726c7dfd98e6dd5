// The list: shows one caption out of a fixed list and steps through it with
// a left and a right button.
#pragma once

#include <string>
#include <vector>

#include "z_gui.h"
#include "z_gui_button.h"
#include "z_text_node.h"

namespace zest {
namespace Gui {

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

}  // namespace Gui
}  // namespace zest
