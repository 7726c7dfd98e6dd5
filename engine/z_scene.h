// The Scene: the engine's one layered render list. Nodes not drawn by an
// owner of their own tree are added here, updated once per frame, kept in
// drawing order (layer, then world z, then order of entry) and drawn one
// layer at a time.
#pragma once

#include <vector>

#include "z_node.h"

namespace zest {

class Scene {
public:
    static Scene& instance();

    void add(const NodePtr& node, bool withChildren, bool self);
    void remove(const NodePtr& node, bool withChildren, bool self);
    void clear();
    void markResort() { needsSort_ = true; }
    void update();
    void renderLayer(int layer);

    // The listed nodes in drawing order (as of the last update).
    const std::vector<NodePtr>& nodes() const { return list_; }
    bool needsSort() const { return needsSort_; }

private:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    std::vector<NodePtr> list_;
    bool needsSort_ = false;
};

void addToScene(const NodePtr& node);
void removeFromScene(const NodePtr& node);
void clearScene();
void markSceneResort();
void updateScene();
void renderSceneLayer(int layer);

}  // namespace zest
