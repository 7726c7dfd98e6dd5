/*
 * Requests for effects become nodes in fixed slots, and the caller gets a key instead of a slot
 * number, so slots can be reused. In the larger pool the play and add calls end in `place` with an
 * EffectSpec, which sets the node up and hands it to the scene; the smaller pool ends in `store`
 * and draws its nodes itself. Slots come free on their own only in `render`, so without that call
 * a pool fills up and answers -1. The `used_` flags alone decide what is live: keys and node
 * handles of freed slots stay until overwritten.
 */
#include "shell/effect_pool.h"

#include "shell/node_fx.h"
#include "shell/scene_nodes.h"
#include "z_fx.h"
#include "z_scene.h"

namespace shell {

namespace {

const int kKeyWrap = 999999999;

}  // namespace

// From a counter that starts at 0 the result is never negative, which leaves -1 free to mean a
// full pool. 999999997 gives 999999998, and 999999998 gives 0.
int nextEffectKey(int counter) {
    int next = counter + 1;
    return next >= kKeyWrap ? 0 : next;
}

EffectPool::EffectPool() = default;

// Only the pool's own handles are dropped; nodes still in the scene are not taken out of it, which
// is the work of `clear`.
EffectPool::~EffectPool() {
    used_.fill(false);
    for (zest::NodePtr& n : nodes_) n.reset();
}

// The next key is 1 again, so a key kept from before the reset can match a new effect.
void EffectPool::reset(int layer) {
    used_.fill(false);
    counter_ = 0;
    layer_ = layer;
}

int EffectPool::add(const EffectSpec& spec) { return place(zest::NodePtr(), spec); }

// Without a node to copy, `place` falls back to the spec's `nodeName`, then to a blank node.
int EffectPool::addClone(const EffectSpec& spec) {
    return place(spec.node ? spec.node->copy(true) : zest::NodePtr(), spec);
}

int EffectPool::place(zest::NodePtr copied, const EffectSpec& spec) {
    int slot = 0;
    while (slot < kSlots && used_[slot]) ++slot;
    if (slot == kSlots) return -1;

    zest::NodePtr node = copied ? copied : createSceneNode(spec.nodeName);
    if (!node) node = std::make_shared<zest::Node>();
    nodes_[slot] = node;
    used_[slot] = true;
    // Advanced only once a slot is found, so a refused call uses up no key. The key also serves as
    // the node's z, which therefore follows the order of firing until the counter wraps or
    // restarts.
    counter_ = nextEffectKey(counter_);
    keys_[slot] = counter_;

    node->setLayer(layer_, true);
    node->setZ(static_cast<float>(counter_));
    if (!spec.effectName.empty()) {
        // Follows the name asked for, even when `getFx` gives nothing; `render` chooses its end
        // test by this flag.
        hasFx_[slot] = true;
        node->setFx(spec.effectName);
        zest::FxPtr fx = node->getFx();
        if (fx && spec.hasPos) {
            // A start without a target, as from `playAt`, passes (0, 0) as the end point. A target
            // without a start has no effect, since the restart needs `hasPos`.
            const float endX = spec.hasTarget ? spec.targetX : 0.0f;
            const float endY = spec.hasTarget ? spec.targetY : 0.0f;
            fx->restart(spec.x, spec.y, endX, endY, zest::Fx::kRestartReload);
        }
    } else {
        // Written in this branch too, because a reused slot may still hold true from its previous
        // effect.
        hasFx_[slot] = false;
        if (spec.hasPos) node->setPosition(spec.x, spec.y, true);
    }
    zest::addToScene(node);
    return counter_;
}

int EffectPool::play(const std::string& node, const std::string& effect) {
    EffectSpec s;
    s.nodeName = node;
    s.effectName = effect;
    return add(s);
}

int EffectPool::playAt(const std::string& node, const std::string& effect, float x, float y) {
    EffectSpec s;
    s.nodeName = node;
    s.effectName = effect;
    s.hasPos = true;
    s.x = x;
    s.y = y;
    return add(s);
}

namespace {
// A spec that moves from (x, y) to (targetX, targetY).
EffectSpec movingSpec(const std::string& effect, float x, float y, float targetX, float targetY) {
    EffectSpec s;
    s.effectName = effect;
    s.hasPos = s.hasTarget = true;
    s.x = x;
    s.y = y;
    s.targetX = targetX;
    s.targetY = targetY;
    return s;
}
}  // namespace

int EffectPool::playMoving(const std::string& node, const std::string& effect, float x, float y,
                           float targetX, float targetY) {
    EffectSpec s = movingSpec(effect, x, y, targetX, targetY);
    s.nodeName = node;
    return add(s);
}

int EffectPool::playClone(const zest::NodePtr& node, const std::string& effect) {
    EffectSpec s;
    s.node = node;
    s.effectName = effect;
    return addClone(s);
}

int EffectPool::playCloneMoving(const zest::NodePtr& node, const std::string& effect, float x,
                                float y, float targetX, float targetY) {
    EffectSpec s = movingSpec(effect, x, y, targetX, targetY);
    s.node = node;
    return addClone(s);
}

bool EffectPool::isFinished(int key) const { return slotOfKey(key) < 0; }

// Keys in use are never negative, so -1 from a full pool finds no slot and `isFinished(-1)` is
// true: an effect that was never placed reads as one that has ended.
int EffectPool::slotOfKey(int key) const {
    for (int i = 0; i < kSlots; ++i)
        if (used_[i] && keys_[i] == key) return i;
    return -1;
}

// A freed slot still gives its last node until it is reused, so a live effect is reached through
// `slotOfKey`, whose -1 gives an empty handle here.
zest::NodePtr EffectPool::nodeAt(int slot) const {
    return slot >= 0 && slot < kSlots ? nodes_[slot] : zest::NodePtr();
}

void EffectPool::remove(int key) {
    const int slot = slotOfKey(key);
    if (slot < 0) return;
    zest::removeFromScene(nodes_[slot]);
    used_[slot] = false;
}

void EffectPool::clear() {
    for (int i = 0; i < kSlots; ++i) {
        if (!used_[i]) continue;
        used_[i] = false;
        zest::removeFromScene(nodes_[i]);
    }
    counter_ = 0;
}

void EffectPool::render() {
    for (int i = 0; i < kSlots; ++i) {
        if (!used_[i]) continue;
        const zest::NodePtr& node = nodes_[i];
        if (hasFx_[i]) {
            if (!isNodeFxFinished(node)) continue;
            if (node) node->kill(true);
            used_[i] = false;
        } else if (!node || !node->isAlive()) {
            used_[i] = false;
        }
    }
    // Drawing goes by layer, not by slot, so nodes that `reset` left in this layer of the scene
    // are still part of it.
    zest::renderSceneLayer(layer_);
}

int EffectPool::usedCount() const {
    int n = 0;
    for (bool u : used_) n += u;
    return n;
}

SmallEffectPool::~SmallEffectPool() {
    used_.fill(false);
    for (zest::NodePtr& n : nodes_) n.reset();
}

int SmallEffectPool::store(zest::NodePtr node) {
    int slot = 0;
    while (slot < kSlots && used_[slot]) ++slot;
    if (slot == kSlots) return -1;
    // A slot in use never holds an empty handle; `render` and `addAt` rely on this and use the
    // node unchecked.
    nodes_[slot] = node ? node : std::make_shared<zest::Node>();
    used_[slot] = true;
    counter_ = nextEffectKey(counter_);
    ids_[slot] = counter_;
    return counter_;
}

int SmallEffectPool::add(const std::string& node) {
    int slot = 0;
    while (slot < kSlots && used_[slot]) ++slot;
    if (slot == kSlots) return -1;  // no node is made for a full pool
    return store(createSceneNode(node));
}

int SmallEffectPool::addClone(const zest::NodePtr& node) {
    int slot = 0;
    while (slot < kSlots && used_[slot]) ++slot;
    if (slot == kSlots) return -1;
    return store(node ? node->copy(true) : zest::NodePtr());
}

int SmallEffectPool::addAt(const std::string& node, float x, float y) {
    const int id = add(node);
    if (id < 0) return id;
    // `add` returns an id, not a slot, so the slot is searched for again.
    for (int i = 0; i < kSlots; ++i)
        if (used_[i] && ids_[i] == id) nodes_[i]->setPosition(x, y, true);
    return id;
}

void SmallEffectPool::clear() {
    used_.fill(false);
    counter_ = 0;
}

void SmallEffectPool::render() {
    for (int i = 0; i < kSlots; ++i) {
        if (!used_[i]) continue;
        // Drawn before the alive test, so a node that has just died is still passed to the draw
        // call once before its slot is freed.
        zest::drawNode(nodes_[i]);
        if (!nodes_[i]->isAlive()) used_[i] = false;
    }
}

zest::NodePtr SmallEffectPool::nodeAt(int slot) const {
    return slot >= 0 && slot < kSlots ? nodes_[slot] : zest::NodePtr();
}

int SmallEffectPool::usedCount() const {
    int n = 0;
    for (bool u : used_) n += u;
    return n;
}

}  // namespace shell
