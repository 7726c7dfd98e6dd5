#include "z_node.h"

#include <algorithm>
#include <boost/format.hpp>
#include <cmath>

#include "z_core.h"
#include "z_draw_bounds.h"
#include "z_log.h"
#include "z_node_factory.h"
#include "z_node_nesting.h"
#include "z_readers.h"
#include "z_scene.h"

namespace zest {

namespace {

// Child lists are walked over a copy of their handles, so that a child's
// update may kill itself or a sibling, or hand children to its parent,
// without pulling the list out from under the walk. The copies share one
// stack: each walk pushes its handles on top and pops them when done, so a
// steady frame allocates nothing.
std::vector<NodePtr>& walkStack() {
    static std::vector<NodePtr> stack;
    return stack;
}

class ChildWalk {
public:
    explicit ChildWalk(const std::vector<NodePtr>& children)
        : stack_(walkStack()), base_(stack_.size()) {
        stack_.insert(stack_.end(), children.begin(), children.end());
        end_ = stack_.size();
    }
    ~ChildWalk() { stack_.resize(base_); }
    ChildWalk(const ChildWalk&) = delete;
    ChildWalk& operator=(const ChildWalk&) = delete;

    size_t size() const { return end_ - base_; }
    // By index, as nested walks may move the stack's storage.
    const NodePtr& operator[](size_t i) const { return stack_[base_ + i]; }

private:
    std::vector<NodePtr>& stack_;
    size_t base_;
    size_t end_;
};

}  // namespace

NodeData readNodeData(const Lua::StackValue& table) {
    NodeData d;
    d.x = static_cast<float>(table["x"].toNumber());
    d.y = static_cast<float>(table["y"].toNumber());
    d.angle = static_cast<float>(table["angle"].toNumber());
    d.hscale = static_cast<float>(table["hscale"].toNumber());
    d.vscale = static_cast<float>(table["vscale"].toNumber());
    d.color = readConfigColor(table["color"]);
    d.z = static_cast<float>(table["z"].toNumber());
    return d;
}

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

void Node::load(const Lua::StackValue& table) {
    id_ = luaToString(table["id"]);
    // Without an id of its own a node goes by its entry's name, so that a
    // log line or a tool that checks content can say which node it means.
    if (id_.empty()) {
        const std::string entry = currentDescriptor();  // "kind [name]"
        const std::size_t open = entry.find(" [");
        if (open != std::string::npos && entry.size() > open + 3 && entry.back() == ']')
            id_ = entry.substr(open + 2, entry.size() - open - 3);
    }
    {
        Lua::StackValue nodeData = table["node_data"];
        if (nodeData.isTable()) {
            base_ = readNodeData(nodeData);
            layer_ = nodeData["layer"].toInt();
        } else {
            // A modder's slip must not end the game: the rest of the entry
            // still loads, at the place a node made in code starts from.
            std::string entry = currentDescriptor();
            if (entry.empty()) entry = "node [" + id_ + "]";
            ZLOGF(kLogError,
                  boost::format("%1% has no node_data table; it keeps the default transform") %
                      entry);
            base_ = NodeData();
            layer_ = 0;
        }
    }
    local_ = base_;

    const std::string fxName = luaToString(table["fx"]);
    if (!fxName.empty()) {
        setFx(fxName);
        Lua::StackValue endCoords = table["fx_end_coords"];
        if (endCoords.isTable()) {
            const PointF end = luaToVector(endCoords);
            fx_->startWithEnd(local_.x, local_.y, end.x, end.y);
        }
    }

    dieWithFxStop_ = table["die_with_fx_stop"].toBool();

    loadSpecific(table);

    Lua::StackValue children = table["children"];
    if (children.isTable()) {
        const int n = children.length();
        // A child past the nesting limit comes back empty and is left out.
        for (int i = 1; i <= n; ++i) addChild(createChildNode(luaToString(children[i])), true);
    }
}

NodePtr Node::copy(bool deep) const {
    NodePtr node = clone();
    if (fx_) node->fx_ = FxPtr(new Fx(*fx_));
    // The clone shares this node's child handles, its parent link and its
    // Scene flags; none of them belongs to the copy.
    node->children_.clear();
    node->parent_ = nullptr;
    node->inScene_ = false;
    node->leavingScene_ = false;
    if (deep) {
        for (const NodePtr& child : children_) node->addChild(child->copy(true), true);
    }
    return node;
}

void Node::setPosition(float x, float y, bool restartFx) {
    local_.x = x;
    local_.y = y;
    if (!fx_) return;
    if (restartFx)
        fx_->start(x, y);
    else
        fx_->restart(x, y, Fx::kDescriptorPos, Fx::kDescriptorPos, Fx::kRestartCoordsOnly);
}

hgeVector Node::getPosition() const { return hgeVector(local_.x, local_.y); }

void Node::setAngle(float radians) { local_.angle = radians; }

float Node::getAngle() const { return local_.angle; }

void Node::setZ(float z) {
    if (inScene_ && z != local_.z) markSceneResort();
    local_.z = z;
}

float Node::getZ() const { return local_.z; }

void Node::setColor(const Color& color) { local_.color = color; }

Color Node::getColor() const { return local_.color; }

void Node::setNodeData(const NodeData& data) { local_ = data; }

void Node::setLayer(int layer, bool recursive) {
    if (inScene_ && layer != layer_) markSceneResort();
    layer_ = layer;
    if (recursive) {
        ChildWalk walk(children_);
        for (size_t i = 0; i < walk.size(); ++i) walk[i]->setLayer(layer, true);
    }
}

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

void Node::addChild(const NodePtr& child, bool addToScene) {
    if (!child) return;
    children_.push_back(child);
    child->parent_ = this;
    if (addToScene && inScene_) zest::addToScene(child);
}

void Node::removeChild(const NodePtr& child, bool alsoFromScene) {
    if (!child) return;
    // Held here: the list's handle may be the last one.
    NodePtr held = child;
    auto it = std::find(children_.begin(), children_.end(), held);
    if (it != children_.end()) {
        if (held->parent_ == this) held->parent_ = nullptr;
        children_.erase(it);
    }
    if (alsoFromScene) removeFromScene(held);
}

void Node::removeChildren(bool alsoFromScene) {
    // Taken out first, so that nothing reached from here sees a half-emptied
    // list; the handles go when this function returns.
    std::vector<NodePtr> leaving;
    leaving.swap(children_);
    for (const NodePtr& child : leaving) {
        if (child->parent_ == this) child->parent_ = nullptr;
        if (alsoFromScene) removeFromScene(child);
    }
}

void Node::kill(bool withChildren) {
    stop();
    if (withChildren) {
        ChildWalk walk(children_);
        for (size_t i = 0; i < walk.size(); ++i) walk[i]->kill(true);
        return;
    }
    std::vector<NodePtr> leaving;
    leaving.swap(children_);
    for (const NodePtr& child : leaving) {
        if (child->parent_ == this) child->parent_ = nullptr;
        if (parent_) parent_->addChild(child, true);
    }
}

void Node::setFx(const std::string& name) {
    fx_ = FxPtr(new Fx(name, local_.x, local_.y, Fx::kDescriptorPos, Fx::kDescriptorPos));
}

void Node::update(bool recursive) {
    updateSelf();

    if (!children_.empty()) {
        auto dead = std::stable_partition(children_.begin(), children_.end(),
                                          [](const NodePtr& c) { return c->isAlive(); });
        if (dead != children_.end()) {
            // Moved out before they are let go: a destructor that reaches back
            // into this list finds it whole.
            std::vector<NodePtr> leaving(std::make_move_iterator(dead),
                                         std::make_move_iterator(children_.end()));
            children_.erase(dead, children_.end());
            for (const NodePtr& child : leaving)
                if (child->parent_ == this) child->parent_ = nullptr;
        }
    }

    if (fx_) {
        // Held: the kill below may reach code that replaces the effect.
        FxPtr fx = fx_;
        fx->update(getFrameDelta());
        const hgeVector pos = fx->getPosition();
        local_.x = pos.x;
        local_.y = pos.y;
        local_.angle = fx->getAngle();
        local_.hscale = fx->getHScale();
        local_.vscale = fx->getVScale();
        local_.color = fx->getColor();
        if (fx->isFinished() && dieWithFxStop_) kill(killChildrenWithFx_);
    }

    if (recursive && !children_.empty()) {
        ChildWalk walk(children_);
        for (size_t i = 0; i < walk.size(); ++i) walk[i]->update(true);
    }
}

void Node::updateTransform(bool recursive) {
    NodeData p;
    if (parent_) {
        p = parent_->world_;
        if (parent_->layer_ != layer_) p.z = 0;
    }
    hgeVector v(local_.x * p.hscale, local_.y * p.vscale);
    v.rotate(p.angle);

    const float oldZ = world_.z;
    world_.x = p.x + v.x;
    world_.y = p.y + v.y;
    world_.angle = p.angle + local_.angle;
    world_.hscale = p.hscale * local_.hscale;
    world_.vscale = p.vscale * local_.vscale;
    world_.color.r = p.color.r * local_.color.r;
    world_.color.g = p.color.g * local_.color.g;
    world_.color.b = p.color.b * local_.color.b;
    world_.color.a = p.color.a * local_.color.a;
    world_.z = p.z + local_.z;
    if (inScene_ && world_.z != oldZ) markSceneResort();

    visibleInTree_ = visible_ && (!parent_ || parent_->visibleInTree_);

    if (recursive && !children_.empty()) {
        ChildWalk walk(children_);
        for (size_t i = 0; i < walk.size(); ++i) walk[i]->updateTransform(true);
    }
}

namespace {
RenderWatcher* g_renderWatcher = nullptr;
}

void setRenderWatcher(RenderWatcher* watcher) { g_renderWatcher = watcher; }

void Node::render(bool recursive) {
    if (!visibleInTree_) return;
    if (RenderWatcher* w = g_renderWatcher) {
        w->beforeNode(*this);
        renderSelf();
        w->afterNode(*this);
    } else {
        renderSelf();
    }
    if (recursive && !children_.empty()) {
        ChildWalk walk(children_);
        for (size_t i = 0; i < walk.size(); ++i) walk[i]->render(true);
    }
}

DrawnBounds measureTree(const NodePtr& node) {
    if (!node) return DrawnBounds();
    QuadMeasure measure;
    RenderWatcher* watcher = g_renderWatcher;
    g_renderWatcher = nullptr;
    node->updateTransform(true);
    node->render(true);
    g_renderWatcher = watcher;
    return measure.bounds();
}

void drawNode(NodePtr node) {
    if (!node) return;
    node->update(true);
    node->updateTransform(true);
    node->render(true);
}

}  // namespace zest
