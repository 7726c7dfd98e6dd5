/*
 * Steps through a fixed set of captions with two buttons. Input goes from process() to the
 * buttons, a click runs selectNext or selectPrevious, and both end in select, which updates the
 * index and the text before it reports. The captions are read once, in the constructor, so the
 * count never changes afterwards.
 */
#include "z_gui_list.h"

#include "z_readers.h"

namespace zest {
namespace Gui {

List::List(const Lua::StackValue& table) : Element(table) {
    Lua::StackValue backgroundKey = table["background"];
    if (backgroundKey.isTable()) background_ = createPartNode(readNamedPart(backgroundKey));
    leftButton_ = createPartButton(readNamedPart(table["button_left"]));
    rightButton_ = createPartButton(readNamedPart(table["button_right"]));
    textNode_ = createPartText(readNamedPart(table["text"]));
    if (rightButton_) rightButton_->setClickCallback([this](Button*) { selectNext(); });
    if (leftButton_) leftButton_->setClickCallback([this](Button*) { selectPrevious(); });

    Lua::StackValue captions = table["caption"];
    if (captions.isTable()) {
        const int n = captions.length();
        // Lua arrays count from 1 and items_ from 0, so caption[1] becomes item 0.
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
    // The click callbacks hold a plain `this`; a button kept alive by another handle would
    // otherwise call into a destroyed list.
    if (rightButton_) rightButton_->setClickCallback(nullptr);
    if (leftButton_) leftButton_->setClickCallback(nullptr);
}

void List::select(int index) {
    // Nothing to show; callers pass indices from 0, but a negative one
    // counts back from the end instead of indexing before the list.
    if (count_ <= 0) return;
    // The sign of % follows the dividend, hence the second step: with 3 items, -1 gives -1, then
    // 2, and 4 gives 1, then 4, then 1.
    current_ = ((index % count_) + count_) % count_;
    if (textNode_) textNode_->setText(items_[static_cast<std::size_t>(current_)]);
    if (select_) {
        // The copy keeps the running function alive if the callback replaces select_.
        const SelectCallback callback = select_;
        callback(this, current_);
    }
}

void List::selectNext() {
    if (count_ > 0) select((current_ + 1) % count_);
}

void List::selectPrevious() {
    // Adding count_ first keeps the dividend from going negative: from item 0 of 3, (0 + 3 - 1) %
    // 3 is 2.
    if (count_ > 0) select((current_ + count_ - 1) % count_);
}

void List::process() {
    // The list holds copies of the handles: each button stays alive through
    // its own click.
    for (const ButtonPtr& button : {rightButton_, leftButton_})
        if (button) button->processInput();
}

}  // namespace Gui
}  // namespace zest
