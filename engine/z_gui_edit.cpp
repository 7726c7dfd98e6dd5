#include "z_gui_edit.h"

#include <algorithm>
#include <boost/format.hpp>
#include <locale>
#include <stdexcept>

#include "z_gui_factory.h"
#include "z_gui_menu.h"
#include "z_input.h"
#include "z_log.h"
#include "z_node_factory.h"
#include "z_random.h"
#include "z_readers.h"

namespace zest {
namespace Gui {

namespace {
constexpr int kLeftButton = 1;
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

template <class T>
std::shared_ptr<T> makeNode(NodeType type, const std::string& name) {
    return std::dynamic_pointer_cast<T>(createTypedNode(type, name));
}
}  // namespace

// --- Edit --------------------------------------------------------------------

Edit::Edit(const Lua::StackValue& table) : Element(table) {
    maxWidth_ = static_cast<float>(table["max_width"].toNumber());
    const NamedPart backgroundPart = readNamedPart(table["background"]);
    background_ = createNode(backgroundPart.name);
    applyNodeData(background_, backgroundPart);
    cursor_ = createNode(luaToString(table["cursor"]));
    const NamedPart textPart = readNamedPart(table["text"]);
    textNode_ = makeNode<TextNode>(kNodeTypeText, textPart.name);
    applyNodeData(textNode_, textPart);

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
    const char16_t c = typedChar();
    if (c == 0) return;
    if (validator_) {
        const Validator validator = validator_;
        if (!validator(this, toNarrow(text_), static_cast<char>(c & 0xff))) return;
    }
    WideString text = text_;
    if (c == kBackspace) {
        if (!text.empty()) text.pop_back();
    } else if (c == kEnter) {
        if (enter_) {
            const EnterCallback enter = enter_;
            enter(this, toNarrow(text_));
        }
    } else if (textNode_ && textNode_->getFont() && textNode_->getFont()->glyphIndex(c) > 0) {
        if (acceptable(c)) text.push_back(c);
        // Also a text that was already too wide (from setText) gives up its
        // last unit here, whether or not the character went in.
        if (maxWidth_ > 0 && textNode_->measureLine(text, 0, false) > maxWidth_ && !text.empty())
            text.pop_back();
    }
    refresh(text);
}

// --- Slider ------------------------------------------------------------------

Slider::Slider(const Lua::StackValue& table) : Element(table) {
    button_ = std::dynamic_pointer_cast<Button>(
        createTypedGuiElement(kGuiButton, luaToString(table["button"])));
    if (button_) button_->setPressCallback([this](Button*) { dragging_ = true; });

    background_ = makeNode<ImageNode>(kNodeTypeImage, luaToString(table["background"]));
    foreground_ = makeNode<ImageNode>(kNodeTypeImage, luaToString(table["foreground"]));
    if (foreground_) {
        float x = 0, y = 0, w = 0, h = 0;
        foreground_->image().textureRect(x, y, w, h);
        fullRect_ = Rect(x, y, x + w, y + h);
    }

    minValue_ = table["min_value"].toInt();
    maxValue_ = table["max_value"].toInt();
    if (emptyRange()) {
        ZLOGF(kLogError,
              boost::format("slider [%1%]: min_value %2% is not below max_value %3%, the range is empty") %
                  (name_.empty() ? id_ : name_) % minValue_ % maxValue_);
    }

    if (background_) background_->setZ(0.0f);
    if (foreground_) foreground_->setZ(0.1f);
    if (button_) button_->setZ(0.2f);
    addChild(background_, true);
    addChild(foreground_, true);
    addChild(button_, true);
    setValue(minValue_);
}

Slider::~Slider() {
    // The button may outlive the slider through another handle.
    if (button_) button_->setPressCallback(nullptr);
}

float Slider::share(int value) const {
    if (emptyRange()) return 0.0f;
    return static_cast<float>(value - minValue_) / static_cast<float>(maxValue_ - minValue_);
}

void Slider::setValue(int value) {
    // An empty range holds the slider at its minimum.
    value_ = emptyRange() ? minValue_ : std::min(std::max(value, minValue_), maxValue_);
    const float s = share(value_);
    if (button_) {
        button_->setPosition(s * width_ - width_ / 2, button_->getLocal().y, true);
        button_->updateTransform(true);
    }
    if (foreground_) {
        // The left part of the picture, in proportion to the value.
        foreground_->image().setTextureRect(fullRect_.x1, fullRect_.y1,
                                            s * (fullRect_.x2 - fullRect_.x1),
                                            fullRect_.y2 - fullRect_.y1, true);
    }
    if (change_) {
        const ChangeCallback change = change_;
        change(this, value_);
    }
}

void Slider::process() {
    if (wasKeyReleased(kLeftButton)) dragging_ = false;
    if (!dragging_ && button_) {
        // Held: a press callback may be replaced from inside.
        const ButtonPtr button = button_;
        button->processInput();
    }
    if (dragging_) {
        const float half = width_ / 2;
        const float dx = std::min(std::max(mousePosition().x - world_.x, -half), half);
        // A track of no length leaves the slider at its minimum.
        const float along = width_ > 0 ? (dx + half) / width_ : 0.0f;
        setValue(roundHalfUpInt(along * static_cast<float>(maxValue_ - minValue_)) + minValue_);
    }
}

}  // namespace Gui
}  // namespace zest
