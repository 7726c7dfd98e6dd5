#include "z_gui_checkbox.h"

namespace zest {
namespace Gui {

CheckBox::CheckBox(const Lua::StackValue& table) : Element(table) {
    checkedButton_ = createPartButton(readNamedPart(table["button_checked"]));
    uncheckedButton_ = createPartButton(readNamedPart(table["button_unchecked"]));
    textNode_ = createPartText(readNamedPart(table["text"]));
    if (checkedButton_) checkedButton_->setClickCallback([this](Button*) { setChecked(false); });
    if (uncheckedButton_) uncheckedButton_->setClickCallback([this](Button*) { setChecked(true); });
    addChild(checkedButton_, true);
    addChild(uncheckedButton_, true);
    setChecked(false);
    addChild(textNode_, true);
}

CheckBox::~CheckBox() {
    // The buttons may outlive the check box through other handles; their
    // callbacks point here.
    if (checkedButton_) checkedButton_->setClickCallback(nullptr);
    if (uncheckedButton_) uncheckedButton_->setClickCallback(nullptr);
}

void CheckBox::setChecked(bool checked) {
    checked_ = checked;
    if (checkedButton_) checkedButton_->setVisible(checked);
    if (uncheckedButton_) uncheckedButton_->setVisible(!checked);
}

void CheckBox::process() {
    // A local handle: the button stays alive through its own click, which
    // swaps the button that is live.
    const ButtonPtr shown = checked_ ? checkedButton_ : uncheckedButton_;
    if (shown) shown->processInput();
}

}  // namespace Gui
}  // namespace zest
