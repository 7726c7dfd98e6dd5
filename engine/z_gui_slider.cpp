/*
 * Turns the mouse's horizontal position into an integer and shows it by the button's place and a
 * cropped picture. A press on the button sets dragging_, and from then on process() follows the
 * mouse instead of passing input to the button, until the left button is released. Each change of
 * value goes through setValue, which clamps, redraws and then reports.
 */
#include "z_gui_slider.h"

#include <algorithm>
#include <boost/format.hpp>

#include "z_gui_factory.h"
#include "z_input.h"
#include "z_log.h"
#include "z_node_factory.h"
#include "z_random.h"
#include "z_readers.h"

namespace zest {
namespace Gui {

namespace {

std::shared_ptr<ImageNode> makeImage(const std::string& name) {
    return std::dynamic_pointer_cast<ImageNode>(createTypedNode(kNodeTypeImage, name));
}
}  // namespace

Slider::Slider(const Lua::StackValue& table) : Element(table) {
    button_ = std::dynamic_pointer_cast<Button>(
        createTypedGuiElement(kGuiButton, luaToString(table["button"])));
    // Only the flag is set here; process() tests it right after the button's input, so a press
    // reported there starts the drag in the same call.
    if (button_) button_->setPressCallback([this](Button*) { dragging_ = true; });

    background_ = makeImage(luaToString(table["background"]));
    foreground_ = makeImage(luaToString(table["foreground"]));
    if (foreground_) {
        float x = 0, y = 0, w = 0, h = 0;
        foreground_->image().textureRect(x, y, w, h);
        // The uncropped rectangle, saved as corners before setValue first overwrites it in the
        // image. Each crop is taken from this one; cropping the current rectangle would shrink it
        // further with every call.
        fullRect_ = Rect(x, y, x + w, y + h);
    }

    minValue_ = table["min_value"].toInt();
    maxValue_ = table["max_value"].toInt();
    if (emptyRange()) {
        ZLOGF(kLogError,
              boost::format(
                  "slider [%1%]: min_value %2% is not below max_value %3%, the range is empty") %
                  (name_.empty() ? id_ : name_) % minValue_ % maxValue_);
    }

    if (background_) background_->setZ(0.0f);
    if (foreground_) foreground_->setZ(0.1f);
    if (button_) button_->setZ(0.2f);
    addChild(background_, true);
    addChild(foreground_, true);
    addChild(button_, true);
    // Comes last because it uses the range, the saved rectangle and the button. No change callback
    // can be set yet, so nothing is reported.
    setValue(minValue_);
}

Slider::~Slider() {
    // The button may outlive the slider through another handle.
    if (button_) button_->setPressCallback(nullptr);
}

float Slider::share(int value) const {
    // Also keeps equal bounds from dividing by zero. In a range of 20 to 60, the value 30 has the
    // share 0.25.
    if (emptyRange()) return 0.0f;
    return static_cast<float>(value - minValue_) / static_cast<float>(maxValue_ - minValue_);
}

void Slider::setValue(int value) {
    // An empty range holds the slider at its minimum.
    value_ = emptyRange() ? minValue_ : std::min(std::max(value, minValue_), maxValue_);
    const float s = share(value_);
    if (button_) {
        // Positions count from the middle of the track: with a width of 200, a share of 0.25 puts
        // the button at 50 - 100 = -50.
        button_->setPosition(s * width_ - width_ / 2, button_->getLocal().y, true);
        button_->updateTransform(true);
    }
    if (foreground_) {
        // The left part of the picture, in proportion to the value.
        foreground_->image().setTextureRect(fullRect_.x1, fullRect_.y1,
                                            s * (fullRect_.x2 - fullRect_.x1),
                                            fullRect_.y2 - fullRect_.y1, true);
    }
    // The old value is not compared, so during a drag the callback runs on every process() call,
    // even while the mouse rests.
    if (change_) {
        const ChangeCallback change = change_;
        change(this, value_);
    }
}

void Slider::process() {
    // Tested before the button's turn, so the button, which gets no input during a drag, gets it
    // again in this same call.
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
        // The inverse of share(): with a width of 200 and a range of 20 to 60, dx = -50 gives
        // along = 0.25, then 10 + 20 = 30. Since setValue places the button from the rounded
        // value, it moves in whole steps and not exactly with the mouse.
        setValue(roundHalfUpInt(along * static_cast<float>(maxValue_ - minValue_)) + minValue_);
    }
}

}  // namespace Gui
}  // namespace zest
