#include "z_gui_edit.h"

#include <locale>
#include <stdexcept>

#include "z_input.h"
#include "z_node_factory.h"
#include "z_readers.h"

namespace zest {
namespace Gui {

namespace {
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;

// The character classes of the whole of Unicode, as players type names in
// their own letters; the plain "C" classes know only ASCII here, so they are
// the last resort.
const std::ctype<wchar_t>& characterClasses() {
    static const std::locale classes = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            try {
                return std::locale(name);
            } catch (const std::runtime_error&) {
            }
        }
        return std::locale::classic();
    }();
    return std::use_facet<std::ctype<wchar_t>>(classes);
}

// Letters, digits, white space and punctuation; never the apostrophe or the
// double quote.
bool acceptable(char16_t c) {
    if (c == u'\'' || c == u'"') return false;
    const auto mask = std::ctype_base::alpha | std::ctype_base::digit | std::ctype_base::space |
                      std::ctype_base::punct;
    return characterClasses().is(mask, static_cast<wchar_t>(c));
}
}  // namespace

Edit::Edit(const Lua::StackValue& table) : Element(table) {
    maxWidth_ = static_cast<float>(table["max_width"].toNumber());
    background_ = createPartNode(readNamedPart(table["background"]));
    cursor_ = createNode(luaToString(table["cursor"]));
    textNode_ = createPartText(readNamedPart(table["text"]));

    background_->setZ(-0.1f);
    if (textNode_) textNode_->setZ(0.0f);
    cursor_->setZ(0.1f);
    addChild(background_, true);
    addChild(textNode_, true);
    addChild(cursor_, true);
    setText("");
}

void Edit::setText(const std::string& text) { refresh(toWide(text)); }

void Edit::refresh(const WideString& text) {
    text_ = text;
    if (!textNode_) return;
    textNode_->setWideText(text_);
    // With a text centred on its position this is the right end of the text.
    const NodeData& local = textNode_->getLocal();
    cursor_->setPosition(local.x + textNode_->getWidth() / 2, local.y, true);
}

void Edit::process() {
    // A copy: a callback may read the input again.
    const std::u16string typed = typedText();
    for (char16_t c : typed) take(c);
}

void Edit::take(char16_t c) {
    if (validator_) {
        const Validator validator = validator_;
        taking_ = c;
        const bool allowed = validator(this, toNarrow(text_), static_cast<char>(c & 0xff));
        taking_ = 0;
        if (!allowed) return;
    }
    WideString text = text_;
    if (c == kBackspace) {
        if (!text.empty()) text.pop_back();
    } else if (c == kEnter) {
        if (enter_) {
            const EnterCallback enter = enter_;
            enter(this, toNarrow(text_));
        }
    } else if (textNode_ && textNode_->getFont() && textNode_->getFont()->shows(c)) {
        if (acceptable(c)) text.push_back(c);
        // Also a text that was already too wide (from setText) gives up its
        // last unit here, whether or not the character went in.
        if (maxWidth_ > 0 && textNode_->measureLine(text, 0, false) > maxWidth_ && !text.empty())
            text.pop_back();
    }
    refresh(text);
}

}  // namespace Gui
}  // namespace zest
