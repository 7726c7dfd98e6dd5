// The check box: an on/off switch made of two buttons, one shown while
// checked and one while unchecked, and a caption.
#pragma once

#include "z_gui.h"
#include "z_gui_button.h"
#include "z_text_node.h"

namespace zest {
namespace Gui {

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

}  // namespace Gui
}  // namespace zest
