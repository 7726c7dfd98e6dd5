// The base of every GUI element: a node with a hit rectangle centred on its
// world position that reads the mouse once per frame when its owner calls
// processInput. It tracks whether the mouse is over it (covered), plays the
// cover, uncover, down and up sounds, calls the cover callbacks and hands
// the events to the five hooks the element classes fill in.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "z_lua.h"
#include "z_node.h"
#include "z_vector.h"

namespace zest {

class TextNode;

namespace Gui {

class Element;
class Button;
class List;
class Slider;
class CheckBox;
class Edit;
class Menu;
class Text;

// The callbacks elements report through; an empty one is not called.
using ElementCallback = std::function<void(Element*)>;
using ButtonCallback = std::function<void(Button*)>;
using EnterCallback = std::function<void(Edit*, const std::string&)>;
using Validator = std::function<bool(Edit*, const std::string&, char)>;
using ChangeCallback = std::function<void(Slider*, int)>;
using SelectCallback = std::function<void(List*, int)>;

// Hooks are called from inside processInput, with the element kept alive
// by the call itself: a callback may drop the last outside handle to the
// element (closing its dialog) and the element goes only when the call
// returns.
class Element : public Node, public std::enable_shared_from_this<Element> {
public:
    // Loads the node keys of the GUI descriptor, then `width`, `height`,
    // the four sound names and `name`.
    explicit Element(const Lua::StackValue& table);
    ~Element() override;

    // One frame of mouse handling: cover or uncover, then down and up while
    // covered, then the hit rectangle is moved to the node's world position,
    // then process. The test uses the place the element was last drawn at:
    // drawing places the rectangle too, so an element its owner did not ask
    // for a while (a window that waited for its award, its appear or a tip)
    // answers at once where the player sees it. One never drawn nor asked
    // before is not hit in its first call.
    void processInput();

    // Moves the hit rectangle to where the element stands now (its world
    // record, as last transformed): for an owner that moved the element
    // inside its own update pass (a panel that arrives at once), so that the
    // next processInput tests the new place rather than the drawn one.
    void placeHitRect();

    bool isCovered() const { return covered_; }
    void setCoverCallback(ElementCallback callback) { onCover_ = std::move(callback); }
    void setUncoverCallback(ElementCallback callback) { onUncover_ = std::move(callback); }
    // The name inside its menu; not the node id.
    const std::string& getName() const { return name_; }
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }
    const Rect& getHitRect() const { return hitRect_; }

protected:
    // Places the hit rectangle where the element is drawn.
    void renderSelf() override;
    // The class's per-frame work, at the end of every processInput.
    virtual void process() {}
    // The mouse entered or left the hit rectangle.
    virtual void onCover() {}
    virtual void onUncover() {}
    // The left button went down or up this frame while covered.
    virtual void onDown() {}
    virtual void onUp() {}

    bool covered_ = false;
    float width_ = 0;
    float height_ = 0;
    Rect hitRect_;
    std::string coverSound_;
    std::string uncoverSound_;
    std::string downSound_;
    std::string upSound_;
    ElementCallback onCover_;
    ElementCallback onUncover_;
    std::string name_;

private:
    void cover();
    void uncover();
    void down();
    void up();
};

}  // namespace Gui

using ElementPtr = std::shared_ptr<Gui::Element>;

// The number in GUI[name].type.
using GuiType = int;

enum : GuiType {
    kGuiButton = 1,
    kGuiList = 2,
    kGuiSlider = 3,
    kGuiCheckBox = 4,
    kGuiEdit = 5,
    kGuiMenu = 6,
    kGuiText = 7,
};

namespace Gui {

// A pair {name, node data} of a composite element's descriptor. A value
// that is not a table gives an empty name and no node data.
struct NamedPart {
    std::string name;
    bool hasNodeData = false;
    NodeData nodeData;
};
NamedPart readNamedPart(const Lua::StackValue& pair);
// Replaces the node's local record with the part's node data, when it has
// any and the node exists.
void applyNodeData(const NodePtr& node, const NamedPart& part);

// The parts of composite elements, each made from its name and then given
// the part's node data. A node (createNode) is never empty; a text node
// (createTypedNode) is always of its class, loaded or not; a button is
// GUI[name] when that is a button, else empty (the factory has logged why).
NodePtr createPartNode(const NamedPart& part);
std::shared_ptr<TextNode> createPartText(const NamedPart& part);
std::shared_ptr<Button> createPartButton(const NamedPart& part);

}  // namespace Gui
}  // namespace zest
