// The slider: chooses an integer between two bounds by dragging a button
// along a track, and shows the value as the visible share of a foreground
// picture.
#pragma once

#include <memory>

#include "z_gui.h"
#include "z_gui_button.h"
#include "z_image_node.h"

namespace zest {
namespace Gui {

// `button` (a GUI button), `background` and `foreground` (NODES image
// nodes), `width` (the track's length, which is also the hit width),
// `min_value` and `max_value`. A range with max_value not above min_value is
// logged and held at min_value.
class Slider : public Element {
public:
    explicit Slider(const Lua::StackValue& table);
    ~Slider() override;

    // Clamps to the range, moves the button and the foreground's visible
    // share, and reports the value to the change callback.
    void setValue(int value);
    int getValue() const { return value_; }
    void setChangeCallback(ChangeCallback callback) { change_ = std::move(callback); }

    int getMinValue() const { return minValue_; }
    int getMaxValue() const { return maxValue_; }
    bool isDragging() const { return dragging_; }
    const ButtonPtr& button() const { return button_; }
    const std::shared_ptr<ImageNode>& background() const { return background_; }
    const std::shared_ptr<ImageNode>& foreground() const { return foreground_; }
    const Rect& fullRect() const { return fullRect_; }

protected:
    // Drags while the left button is held after a press on the slider's
    // button; otherwise the button takes the input.
    void process() override;

private:
    // The value's share of the range, 0 to 1; 0 for an empty range.
    float share(int value) const;
    bool emptyRange() const { return maxValue_ <= minValue_; }

    std::shared_ptr<ImageNode> background_;
    std::shared_ptr<ImageNode> foreground_;
    Rect fullRect_;
    ButtonPtr button_;
    int minValue_ = 0;
    int maxValue_ = 0;
    int value_ = 0;
    bool dragging_ = false;
    ChangeCallback change_;
};

}  // namespace Gui
}  // namespace zest
