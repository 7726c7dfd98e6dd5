#include "z_scene.h"

#include <algorithm>
#include <iterator>

#include "z_core.h"

namespace zest {

Scene& Scene::instance() {
    static Scene scene;
    return scene;
}

Scene::~Scene() { clear(); }

void Scene::add(const NodePtr& node, bool withChildren, bool self) {
    if (!node) return;
    if (self && !node->inScene_) {
        // A node removed earlier this frame is still listed: it takes up its
        // old place again.
        if (!node->leavingScene_) list_.push_back(node);
        node->inScene_ = true;
        node->leavingScene_ = false;
    }
    if (withChildren) {
        // Over a copy: adding may reach code that changes the child list.
        const std::vector<NodePtr> children = node->children_;
        for (const NodePtr& child : children) add(child, true, true);
    }
    needsSort_ = true;
}

void Scene::remove(const NodePtr& node, bool withChildren, bool self) {
    if (!node) return;
    if (self && node->inScene_) {
        node->inScene_ = false;
        node->leavingScene_ = true;
    }
    if (withChildren) {
        const std::vector<NodePtr> children = node->children_;
        for (const NodePtr& child : children) remove(child, true, true);
    }
}

void Scene::clear() {
    std::vector<NodePtr> leaving;
    leaving.swap(list_);
    for (const NodePtr& node : leaving) {
        node->inScene_ = false;
        node->leavingScene_ = false;
    }
}

void Scene::update() {
    // 1. Expired nodes leave; the others keep their order. The leaving
    // handles are released only once the list is whole again.
    {
        auto gone = std::stable_partition(list_.begin(), list_.end(),
                                          [](const NodePtr& n) { return !n->isExpired(); });
        std::vector<NodePtr> leaving(std::make_move_iterator(gone),
                                     std::make_move_iterator(list_.end()));
        list_.erase(gone, list_.end());
        for (const NodePtr& node : leaving) {
            node->inScene_ = false;
            node->leavingScene_ = false;
        }
    }

    // 2 and 3. By index with a held handle: a node's update that adds nodes
    // to the list (or clears it) cannot leave the walk with a dangling
    // reference. Nodes that join during the walk wait for the next frame's
    // update, but get their world data below so they are drawn in place.
    const size_t count = list_.size();
    for (size_t i = 0; i < count && i < list_.size(); ++i) {
        NodePtr node = list_[i];
        node->update(false);
    }
    for (size_t i = 0; i < list_.size(); ++i) {
        NodePtr node = list_[i];
        if (!node->hasParent()) node->updateTransform(true);
    }

    // 4.
    if (needsSort_) {
        if (!zBufferEnabled()) {
            std::stable_sort(list_.begin(), list_.end(), [](const NodePtr& a, const NodePtr& b) {
                if (a->getLayer() != b->getLayer()) return a->getLayer() < b->getLayer();
                return a->getWorld().z < b->getWorld().z;
            });
        }
        needsSort_ = false;
    }
}

void Scene::renderLayer(int layer) {
    for (size_t i = 0; i < list_.size(); ++i) {
        NodePtr node = list_[i];
        if (node->getLayer() == layer) node->render(false);
    }
}

void addToScene(const NodePtr& node) { Scene::instance().add(node, true, true); }

void removeFromScene(const NodePtr& node) { Scene::instance().remove(node, true, true); }

void clearScene() { Scene::instance().clear(); }

void markSceneResort() { Scene::instance().markResort(); }

void updateScene() { Scene::instance().update(); }

void renderSceneLayer(int layer) { Scene::instance().renderLayer(layer); }

}  // namespace zest
