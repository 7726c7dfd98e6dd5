#include "z_node.h"

namespace zest {

NodeData readNodeData(const Lua::StackValue&) { return NodeData(); }

Node::Node() = default;
Node::~Node() {
    for (const NodePtr& child : children_)
        if (child && child->parent_ == this) child->parent_ = nullptr;
}

NodePtr Node::clone() const { return NodePtr(new Node(*this)); }
void Node::loadSpecific(const Lua::StackValue&) {}
void Node::stop() { alive_ = false; }
void Node::updateSelf() {}
void Node::renderSelf() {}

void Node::load(const Lua::StackValue&) {}
NodePtr Node::copy(bool) const { return clone(); }

void Node::setPosition(float x, float y, bool) {
    local_.x = x;
    local_.y = y;
}
hgeVector Node::getPosition() const { return hgeVector(local_.x, local_.y); }
void Node::setAngle(float radians) { local_.angle = radians; }
float Node::getAngle() const { return local_.angle; }
void Node::setZ(float z) { local_.z = z; }
float Node::getZ() const { return local_.z; }
void Node::setColor(const Color& color) { local_.color = color; }
Color Node::getColor() const { return local_.color; }
void Node::setNodeData(const NodeData& data) { local_ = data; }
void Node::setLayer(int layer, bool) { layer_ = layer; }
int Node::getLayer() const { return layer_; }
void Node::setVisible(bool visible) { visible_ = visible; }
bool Node::isVisible() const { return visible_; }
void Node::setPixelSnap(bool snap) { pixelSnap_ = snap; }
bool Node::isPixelSnapped() const { return pixelSnap_; }
bool Node::isAlive() const { return alive_; }
bool Node::isExpired() const { return leavingScene_ || !alive_; }
bool Node::hasParent() const { return parent_ != nullptr; }
void Node::setParent(Node* parent) { parent_ = parent; }
NodePtr Node::getChild(int index) const {
    if (index < 0 || index >= getChildCount()) return NodePtr();
    return children_[static_cast<size_t>(index)];
}
FxPtr Node::getFx() const { return fx_; }

void Node::addChild(const NodePtr& child, bool) {
    if (!child) return;
    children_.push_back(child);
    child->parent_ = this;
}
void Node::removeChild(const NodePtr&, bool) {}
void Node::removeChildren(bool) {}
void Node::kill(bool) { stop(); }
void Node::setFx(const std::string&) {}

void Node::update(bool) {}
void Node::updateTransform(bool) {}
void Node::render(bool) {}

void drawNode(NodePtr node) {
    if (!node) return;
    node->update(true);
    node->updateTransform(true);
    node->render(true);
}

}  // namespace zest
