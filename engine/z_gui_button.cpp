#include "z_gui_button.h"

#include "z_input.h"
#include "z_node_factory.h"
#include "z_readers.h"

namespace zest {
namespace Gui {

namespace {
// A text node of the factory; createTypedNode always makes one, loaded or not.
TextNodePtr makeText(const std::string& name) {
    return std::dynamic_pointer_cast<TextNode>(createTypedNode(kNodeTypeText, name));
}

void startEffect(const NodePtr& holder, const std::string& name) {
    if (FxPtr fx = holder->getFx())
        fx->startNamed(name, Fx::kDescriptorPos, Fx::kDescriptorPos, Fx::kDescriptorPos,
                       Fx::kDescriptorPos);
}
}  // namespace

Button::Button(const Lua::StackValue& table) : Element(table) {
    releasedGroup_ = createEmptyNode();
    pressedGroup_ = createEmptyNode();
    normalVisualHolder_ = createNodeOfType(kNodeTypePlain);
    normalTextHolder_ = createNodeOfType(kNodeTypePlain);
    coverVisualHolder_ = createNodeOfType(kNodeTypePlain);
    coverTextHolder_ = createNodeOfType(kNodeTypePlain);
    // From the bottom: normal visual, cover visual, normal text, cover text.
    normalVisualHolder_->setZ(0.0f);
    normalTextHolder_->setZ(1.0f);
    coverVisualHolder_->setZ(0.5f);
    coverTextHolder_->setZ(1.5f);
    releasedGroup_->addChild(normalVisualHolder_, true);
    releasedGroup_->addChild(normalTextHolder_, true);
    releasedGroup_->addChild(coverVisualHolder_, true);
    releasedGroup_->addChild(coverTextHolder_, true);

    const std::string constantNode = luaToString(table["constant_node"]);
    if (!constantNode.empty()) addChild(createNode(constantNode), true);

    normalVisualHolder_->addChild(createNode(luaToString(table["normal_visual"])), true);
    coverVisualHolder_->addChild(createNode(luaToString(table["cover_visual"])), true);
    normalText_ = makeText(luaToString(table["normal_text"]));
    normalTextHolder_->addChild(normalText_, true);
    coverText_ = makeText(luaToString(table["cover_text"]));
    coverTextHolder_->addChild(coverText_, true);

    // The pressed look lies above everything of the released one.
    NodePtr pressedVisual = createNode(luaToString(table["pressed_visual"]));
    pressedVisual->setZ(2.0f);
    pressedGroup_->addChild(pressedVisual, true);
    pressedText_ = makeText(luaToString(table["pressed_text"]));
    if (pressedText_) {
        pressedText_->setZ(2.5f);
        pressedGroup_->addChild(pressedText_, true);
    }

    fxNormalCover_ = luaToString(table["fx_normal_cover"]);
    fxTxtNormalCover_ = luaToString(table["fx_txt_normal_cover"]);
    fxCoverCover_ = luaToString(table["fx_cover_cover"]);
    fxTxtCoverCover_ = luaToString(table["fx_txt_cover_cover"]);
    fxNormalUncover_ = luaToString(table["fx_normal_uncover"]);
    fxTxtNormalUncover_ = luaToString(table["fx_txt_normal_uncover"]);
    fxCoverUncover_ = luaToString(table["fx_cover_uncover"]);
    fxTxtCoverUncover_ = luaToString(table["fx_txt_cover_uncover"]);

    setText(luaToString(table["text"]));

    addChild(pressedGroup_, true);
    addChild(releasedGroup_, true);

    // Each holder shows its cover effect's first state until the first cover.
    normalVisualHolder_->setFx(fxNormalCover_);
    normalTextHolder_->setFx(fxTxtNormalCover_);
    coverVisualHolder_->setFx(fxCoverCover_);
    coverTextHolder_->setFx(fxTxtCoverCover_);
    for (const NodePtr& holder :
         {normalVisualHolder_, normalTextHolder_, coverVisualHolder_, coverTextHolder_})
        holder->getFx()->stop();
    released_ = true;
    coverEffectsPlaying_ = false;
    showPressed(false);
}

void Button::setText(const std::string& text) {
    for (const TextNodePtr& caption : {normalText_, coverText_, pressedText_})
        if (caption) caption->setText(text);
}

void Button::process() {
    // The press this button saw is over once the button went up or down
    // again in frames its owner did not ask it: no later release clicks.
    if (!released_ && !samePress()) {
        showPressed(false);
        released_ = true;
    }
    // The uncover effects start in the frame the mouse leaves, wherever the
    // cover effects have got to.
    if (!covered_ && coverEffectsPlaying_) {
        startEffects(fxNormalUncover_, fxTxtNormalUncover_, fxCoverUncover_, fxTxtCoverUncover_);
        coverEffectsPlaying_ = false;
    }
}

void Button::onCover() {
    startEffects(fxNormalCover_, fxTxtNormalCover_, fxCoverCover_, fxTxtCoverCover_);
    coverEffectsPlaying_ = true;
}

void Button::onUncover() {
    // Leaving while held cancels the press: no click follows.
    if (!released_) showPressed(false);
    released_ = true;
}

void Button::onDown() {
    released_ = false;
    pressCount_ = keyPressCount(kLeftButton);
    if (press_) {
        const ButtonCallback callback = press_;
        callback(this);
    }
    showPressed(true);
}

void Button::onUp() {
    if (!released_ && samePress()) {
        showPressed(false);
        // The click sees the button still held: released is raised after it.
        if (click_) {
            const ButtonCallback callback = click_;
            callback(this);
        }
    }
    released_ = true;
}

bool Button::samePress() const {
    return keyPressCount(kLeftButton) == pressCount_ &&
           (isKeyDown(kLeftButton) || wasKeyReleased(kLeftButton));
}

void Button::showPressed(bool pressed) {
    pressedGroup_->setVisible(pressed);
    releasedGroup_->setVisible(!pressed);
}

void Button::startEffects(const std::string& normal, const std::string& normalText,
                          const std::string& cover, const std::string& coverText) {
    startEffect(normalVisualHolder_, normal);
    startEffect(normalTextHolder_, normalText);
    startEffect(coverVisualHolder_, cover);
    startEffect(coverTextHolder_, coverText);
}

}  // namespace Gui
}  // namespace zest
