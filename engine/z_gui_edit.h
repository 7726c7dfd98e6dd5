// The one-line text entry: takes the characters typed this frame that its
// font shows and its rules allow, keeps the text within a width in pixels
// and reports Enter.
#pragma once

#include <string>

#include "z_gui.h"
#include "z_text_node.h"
#include "z_unicode.h"

namespace zest {
namespace Gui {

// `max_width`, `background` (pair), `cursor` (a NODES name), `text` (pair:
// NODES text node name, node data).
class Edit : public Element {
public:
    explicit Edit(const Lua::StackValue& table);

    // UTF-8.
    std::string getText() const { return toNarrow(text_); }
    void setText(const std::string& text);
    void setEnterCallback(EnterCallback callback) { enter_ = std::move(callback); }
    // Asked first for every typed character, Backspace and Enter included;
    // false drops the character.
    void setValidator(Validator validator) { validator_ = std::move(validator); }

    const WideString& getWideText() const { return text_; }
    // The character being taken while the validator is asked about it, whole
    // (the validator itself gets only its low byte); 0 otherwise.
    char16_t takingCharacter() const { return taking_; }
    float getMaxWidth() const { return maxWidth_; }
    const NodePtr& background() const { return background_; }
    const NodePtr& cursor() const { return cursor_; }
    const TextNodePtr& textNode() const { return textNode_; }

protected:
    // Takes every character typed this frame, in order.
    void process() override;

private:
    // One typed character: the validator, then Backspace, Enter or the text.
    void take(char16_t c);
    // Shows the text and puts the caret after it.
    void refresh(const WideString& text);

    NodePtr background_;
    NodePtr cursor_;
    TextNodePtr textNode_;
    WideString text_;
    float maxWidth_ = 0;
    EnterCallback enter_;
    Validator validator_;
    char16_t taking_ = 0;
};

}  // namespace Gui
}  // namespace zest
