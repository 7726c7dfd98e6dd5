// The scene-graph node: a transform, a colour, a layer and a depth, an
// optional effect that animates it, and an ordered list of children that
// inherit its transform, colour and visibility. Every drawable thing is a
// Node or a subclass; nodes are shared through NodePtr handles and drawn
// either by their owner (drawNode) or through the Scene's layered list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "z_fx.h"
#include "z_lua.h"
#include "z_types.h"
#include "z_vector.h"

namespace zest {

// The transform record; ten floats, copied whole.
struct NodeData {
    float x = 0, y = 0;
    // Depth inside a layer: larger is drawn later, so on top.
    float z = 0;
    // Radians.
    float angle = 0;
    float hscale = 1, vscale = 1;
    Color color{1, 1, 1, 1};
};

// Reads `x`, `y`, `angle`, `hscale`, `vscale`, `color`, `z` of a `node_data`
// table; a missing number reads as 0 (scale included), `color` is {A, R, G, B}.
NodeData readNodeData(const Lua::StackValue& table);

class Node;
using NodePtr = std::shared_ptr<Node>;

class Node {
public:
    Node();
    // Clears the parent link of every child still pointing here.
    virtual ~Node();

    // A new node of the same class, member by member (children handles
    // shared); `copy` builds on it. Subclasses return their own class.
    virtual NodePtr clone() const;
    // Reads the keys of a descriptor that belong to the class alone.
    virtual void loadSpecific(const Lua::StackValue& table);
    // Ends the node's life; the base clears alive.
    virtual void stop();
    // The class's own per-frame step.
    virtual void updateSelf();
    // Draws the node alone, with its world record.
    virtual void renderSelf();

    // Builds the node from a NODES or GUI descriptor table.
    void load(const Lua::StackValue& table);

    // An independent copy with its own Fx; deep adds copies of the children.
    NodePtr copy(bool deep) const;

    // Accessors; all on the local record unless stated.
    void setPosition(float x, float y, bool restartFx = true);
    hgeVector getPosition() const;
    void setAngle(float radians);
    float getAngle() const;
    void setZ(float z);
    float getZ() const;
    void setColor(const Color& color);
    Color getColor() const;
    void setNodeData(const NodeData& data);
    void setLayer(int layer, bool recursive);
    int getLayer() const;
    void setVisible(bool visible);
    bool isVisible() const;
    void setPixelSnap(bool snap);
    bool isPixelSnapped() const;
    bool isAlive() const;
    // Leaving the Scene or no longer alive.
    bool isExpired() const;
    bool hasParent() const;
    // Only the link: nodes that keep their own children use it, and clear it
    // again before those children can outlive them.
    void setParent(Node* parent);
    Node* getParent() const { return parent_; }
    // Empty when the index is out of range.
    NodePtr getChild(int index) const;
    int getChildCount() const { return static_cast<int>(children_.size()); }
    const std::vector<NodePtr>& getChildren() const { return children_; }
    FxPtr getFx() const;
    const std::string& getId() const { return id_; }
    const NodeData& getBase() const { return base_; }
    const NodeData& getLocal() const { return local_; }
    const NodeData& getWorld() const { return world_; }
    bool isVisibleInTree() const { return visibleInTree_; }
    bool isInScene() const { return inScene_; }
    bool isLeavingScene() const { return leavingScene_; }
    bool getDieWithFxStop() const { return dieWithFxStop_; }
    void setDieWithFxStop(bool die) { dieWithFxStop_ = die; }
    void setKillChildrenWithFx(bool kill) { killChildrenWithFx_ = kill; }

    // Tree operations.
    void addChild(const NodePtr& child, bool addToScene);
    void removeChild(const NodePtr& child, bool alsoFromScene);
    void removeChildren(bool alsoFromScene);
    // Stops the node; withChildren kills the whole subtree, otherwise the
    // children are handed to the parent (or let go when there is none).
    void kill(bool withChildren);
    // Attaches a new effect from FX[name], started at the local position.
    void setFx(const std::string& name);

    // Per-frame operations.
    void update(bool recursive);
    void updateTransform(bool recursive);
    void render(bool recursive);

protected:
    // Member by member; for clone.
    Node(const Node& other) = default;
    Node& operator=(const Node&) = delete;

    NodeData base_;
    NodeData local_;
    NodeData world_;
    bool visibleInTree_ = true;
    bool visible_ = true;
    int layer_ = 0;
    bool pixelSnap_ = false;
    bool alive_ = true;
    bool killChildrenWithFx_ = true;
    FxPtr fx_;
    bool dieWithFxStop_ = false;
    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    std::string id_;
    bool inScene_ = false;
    bool leavingScene_ = false;

private:
    friend class Scene;
};

// Updates, transforms and draws a tree that is not in the Scene.
void drawNode(NodePtr node);

// Told of every node as it draws its own part (the children follow on their
// own turn): tools that check content learn what each node drew and where.
class RenderWatcher {
public:
    virtual ~RenderWatcher() = default;
    virtual void beforeNode(const Node& node) = 0;
    virtual void afterNode(const Node& node) = 0;
};
// One watcher at a time; null (the default) watches nothing.
void setRenderWatcher(RenderWatcher* watcher);

}  // namespace zest
