// The push button: a normal look (visual and caption) that cover effects
// change while the mouse is over it, a pressed look while the left button is
// held on it, a press reported at once and a click reported when the button
// is released over it without the mouse having left in between.
#pragma once

#include <cstdint>
#include <string>

#include "z_gui.h"
#include "z_text_node.h"

namespace zest {
namespace Gui {

class Button : public Element {
public:
    // The Element keys, then `constant_node`, `normal_visual`,
    // `cover_visual`, `normal_text`, `cover_text`, `pressed_visual`,
    // `pressed_text`, the eight effect names and `text`.
    explicit Button(const Lua::StackValue& table);

    // UTF-8; sets all three captions, also to the empty text.
    void setText(const std::string& text);
    void setPressCallback(ButtonCallback callback) { press_ = std::move(callback); }
    void setClickCallback(ButtonCallback callback) { click_ = std::move(callback); }

    // True while the button is not held down.
    bool isReleased() const { return released_; }
    bool coverEffectsPlaying() const { return coverEffectsPlaying_; }
    const NodePtr& releasedGroup() const { return releasedGroup_; }
    const NodePtr& pressedGroup() const { return pressedGroup_; }
    const NodePtr& normalVisualHolder() const { return normalVisualHolder_; }
    const NodePtr& normalTextHolder() const { return normalTextHolder_; }
    const NodePtr& coverVisualHolder() const { return coverVisualHolder_; }
    const NodePtr& coverTextHolder() const { return coverTextHolder_; }
    const TextNodePtr& normalText() const { return normalText_; }
    const TextNodePtr& coverText() const { return coverText_; }
    const TextNodePtr& pressedText() const { return pressedText_; }

protected:
    void process() override;
    void onCover() override;
    void onUncover() override;
    void onDown() override;
    void onUp() override;

private:
    // The left button is still in the press this button saw go down: held
    // since, or let go this frame.
    bool samePress() const;
    void showPressed(bool pressed);
    // The four effects on the four holders, in holder order.
    void startEffects(const std::string& normal, const std::string& normalText,
                      const std::string& cover, const std::string& coverText);

    bool released_ = true;
    bool coverEffectsPlaying_ = false;
    std::uint32_t pressCount_ = 0;  // keyPressCount at the press it saw
    NodePtr releasedGroup_;
    NodePtr pressedGroup_;
    NodePtr normalVisualHolder_;
    NodePtr normalTextHolder_;
    NodePtr coverVisualHolder_;
    NodePtr coverTextHolder_;
    TextNodePtr normalText_;
    TextNodePtr coverText_;
    TextNodePtr pressedText_;
    std::string fxNormalCover_, fxTxtNormalCover_, fxCoverCover_, fxTxtCoverCover_;
    std::string fxNormalUncover_, fxTxtNormalUncover_, fxCoverUncover_, fxTxtCoverUncover_;
    ButtonCallback press_;
    ButtonCallback click_;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace Gui
}  // namespace zest
