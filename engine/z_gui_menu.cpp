#include "z_gui_menu.h"

#include "z_gui_factory.h"
#include "z_node_factory.h"
#include "z_readers.h"

namespace zest {
namespace Gui {

namespace {
TextNodePtr makeText(const NamedPart& part) {
    TextNodePtr node =
        std::dynamic_pointer_cast<TextNode>(createTypedNode(kNodeTypeText, part.name));
    applyNodeData(node, part);
    return node;
}

// Called with a local handle: the button stays alive through its own
// callbacks even when they change which button is live.
void drive(ButtonPtr button) {
    if (button) button->processInput();
}
}  // namespace

ButtonPtr createPartButton(const NamedPart& part) {
    ButtonPtr button =
        std::dynamic_pointer_cast<Button>(createTypedGuiElement(kGuiButton, part.name));
    applyNodeData(button, part);
    return button;
}

// --- Menu --------------------------------------------------------------------

Menu::Menu(const Lua::StackValue& table) : Element(table) {
    const int n = table.length();
    for (int i = 1; i <= n; ++i) {
        // A missing item has been logged by the factory; the menu goes on
        // without it.
        ElementPtr item = createGuiElement(luaToString(table[i]));
        if (!item) continue;
        items_.push_back(item);
        addChild(item, true);
    }
}

ElementPtr Menu::getItem(const std::string& name) const {
    ElementPtr found;
    for (const ElementPtr& item : items_)
        if (item->getName() == name) found = item;
    return found;
}

void Menu::process() {
    for (const ElementPtr& item : items_) item->processInput();
}

// --- Text --------------------------------------------------------------------

Text::Text(const Lua::StackValue& table) : Element(table) {
    textNode_ = std::dynamic_pointer_cast<TextNode>(
        createTypedNode(kNodeTypeText, luaToString(table["text_node"])));
    const std::string text = luaToString(table["text"]);
    if (textNode_ && !text.empty()) textNode_->setText(text);
    addChild(textNode_, true);
}

// --- CheckBox ----------------------------------------------------------------

CheckBox::CheckBox(const Lua::StackValue& table) : Element(table) {
    checkedButton_ = createPartButton(readNamedPart(table["button_checked"]));
    uncheckedButton_ = createPartButton(readNamedPart(table["button_unchecked"]));
    textNode_ = makeText(readNamedPart(table["text"]));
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

void CheckBox::process() { drive(checked_ ? checkedButton_ : uncheckedButton_); }

// --- List --------------------------------------------------------------------

List::List(const Lua::StackValue& table) : Element(table) {
    Lua::StackValue backgroundKey = table["background"];
    if (backgroundKey.isTable()) {
        const NamedPart part = readNamedPart(backgroundKey);
        background_ = createNode(part.name);
        applyNodeData(background_, part);
    }
    leftButton_ = createPartButton(readNamedPart(table["button_left"]));
    rightButton_ = createPartButton(readNamedPart(table["button_right"]));
    textNode_ = makeText(readNamedPart(table["text"]));
    if (rightButton_) rightButton_->setClickCallback([this](Button*) { selectNext(); });
    if (leftButton_) leftButton_->setClickCallback([this](Button*) { selectPrevious(); });

    Lua::StackValue captions = table["caption"];
    if (captions.isTable()) {
        const int n = captions.length();
        for (int i = 1; i <= n; ++i) items_.push_back(luaToString(captions[i]));
    }
    count_ = static_cast<int>(items_.size());
    current_ = 0;
    if (textNode_ && count_ > 0) textNode_->setText(items_[0]);

    if (background_) background_->setZ(-0.1f);
    if (textNode_) textNode_->setZ(0.0f);
    if (leftButton_) leftButton_->setZ(0.1f);
    if (rightButton_) rightButton_->setZ(0.1f);
    addChild(background_, true);
    addChild(textNode_, true);
    addChild(leftButton_, true);
    addChild(rightButton_, true);
}

List::~List() {
    if (rightButton_) rightButton_->setClickCallback(nullptr);
    if (leftButton_) leftButton_->setClickCallback(nullptr);
}

void List::select(int index) {
    // Nothing to show; callers pass indices from 0, but a negative one
    // counts back from the end instead of indexing before the list.
    if (count_ <= 0) return;
    current_ = ((index % count_) + count_) % count_;
    if (textNode_) textNode_->setText(items_[static_cast<std::size_t>(current_)]);
    if (select_) {
        const SelectCallback callback = select_;
        callback(this, current_);
    }
}

void List::selectNext() {
    if (count_ > 0) select((current_ + 1) % count_);
}

void List::selectPrevious() {
    if (count_ > 0) select((current_ + count_ - 1) % count_);
}

void List::process() {
    drive(rightButton_);
    drive(leftButton_);
}

}  // namespace Gui
}  // namespace zest
