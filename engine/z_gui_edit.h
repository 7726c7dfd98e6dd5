// The one-line text entry: takes the characters typed this frame that its
// font can draw and its rules allow, keeps the text within a width in pixels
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
    float getMaxWidth() const { return maxWidth_; }
    const NodePtr& background() const { return background_; }
    const NodePtr& cursor() const { return cursor_; }
    const TextNodePtr& textNode() const { return textNode_; }

protected:
    // Takes this frame's typed character.
    void process() override;

private:
    // Shows the text and puts the caret after it.
    void refresh(const WideString& text);

    NodePtr background_;
    NodePtr cursor_;
    TextNodePtr textNode_;
    WideString text_;
    float maxWidth_ = 0;
    EnterCallback enter_;
    Validator validator_;
};

}  // namespace Gui
}  // namespace zest
