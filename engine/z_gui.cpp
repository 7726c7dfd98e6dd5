#include "z_gui.h"

#include "z_gui_button.h"
#include "z_gui_factory.h"
#include "z_input.h"
#include "z_node_factory.h"
#include "z_readers.h"
#include "z_sound.h"
#include "z_text_node.h"

namespace zest {
namespace Gui {

namespace {

void playIfNamed(const std::string& sound) {
    if (!sound.empty()) playSound(sound, kDefaultFade);
}
}  // namespace

Element::Element(const Lua::StackValue& table) {
    // The object is still an Element here, so the loadSpecific that runs is
    // the base one; each class reads its own keys in its own constructor.
    load(table);
    width_ = static_cast<float>(table["width"].toNumber());
    height_ = static_cast<float>(table["height"].toNumber());
    coverSound_ = luaToString(table["cover_sound"]);
    uncoverSound_ = luaToString(table["uncover_sound"]);
    downSound_ = luaToString(table["down_sound"]);
    upSound_ = luaToString(table["up_sound"]);
    name_ = luaToString(table["name"]);
}

Element::~Element() = default;

void Element::processInput() {
    // A callback may release the last handle held elsewhere (a click that
    // closes the dialog); this one keeps the element until the call ends.
    // Elements not owned by a shared handle have none to take.
    const std::shared_ptr<Element> self = weak_from_this().lock();

    const PointF m = mousePosition();
    if (hitRect_.testPoint(m.x, m.y)) {
        if (!covered_) cover();
        covered_ = true;
    } else {
        if (covered_) uncover();
        covered_ = false;
    }

    if (covered_) {
        if (wasKeyPressed(kLeftButton)) down();
        if (wasKeyReleased(kLeftButton)) up();
    }

    placeHitRect();

    process();
}

void Element::renderSelf() { placeHitRect(); }

void Element::placeHitRect() {
    hitRect_ = Rect(world_.x - width_ / 2, world_.y - height_ / 2, world_.x + width_ / 2,
                    world_.y + height_ / 2);
}

void Element::cover() {
    playIfNamed(coverSound_);
    if (onCover_) {
        // Held: the callback may replace itself.
        const ElementCallback callback = onCover_;
        callback(this);
    }
    onCover();
}

void Element::uncover() {
    playIfNamed(uncoverSound_);
    if (onUncover_) {
        const ElementCallback callback = onUncover_;
        callback(this);
    }
    onUncover();
}

void Element::down() {
    playIfNamed(downSound_);
    onDown();
}

void Element::up() {
    playIfNamed(upSound_);
    onUp();
}

NamedPart readNamedPart(const Lua::StackValue& pair) {
    NamedPart part;
    if (!pair.isTable()) return part;
    part.name = luaToString(pair[1]);
    Lua::StackValue data = pair[2];
    if (data.isTable()) {
        part.nodeData = readNodeData(data);
        part.hasNodeData = true;
    }
    return part;
}

void applyNodeData(const NodePtr& node, const NamedPart& part) {
    if (node && part.hasNodeData) node->setNodeData(part.nodeData);
}

NodePtr createPartNode(const NamedPart& part) {
    NodePtr node = createNode(part.name);
    applyNodeData(node, part);
    return node;
}

std::shared_ptr<TextNode> createPartText(const NamedPart& part) {
    std::shared_ptr<TextNode> node =
        std::dynamic_pointer_cast<TextNode>(createTypedNode(kNodeTypeText, part.name));
    applyNodeData(node, part);
    return node;
}

std::shared_ptr<Button> createPartButton(const NamedPart& part) {
    std::shared_ptr<Button> button =
        std::dynamic_pointer_cast<Button>(createTypedGuiElement(kGuiButton, part.name));
    applyNodeData(button, part);
    return button;
}

}  // namespace Gui
}  // namespace zest
