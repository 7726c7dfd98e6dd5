// Pools of short-lived effect nodes: an owner fires an effect by `NODES`
// name (or as a copy of a node) and forgets it; the pool holds the node until
// its effect ends and then frees the slot itself. Both pools are fixed
// arrays, owned by value by the screen, panel or field that uses them.
#pragma once

#include <array>
#include <string>

#include "shell/scene_layers.h"
#include "z_node.h"

namespace shell {

// The key after `counter`: keys run 1 to 999,999,998, then 0, 1, ...
int nextEffectKey(int counter);

// What to fire: a node by name or a node to copy, an optional effect, and an
// optional start position and end point of the effect.
struct EffectSpec {
    std::string nodeName;    // for `EffectPool::add`
    zest::NodePtr node;      // for `EffectPool::addClone`
    std::string effectName;  // empty: none
    bool hasPos = false;
    bool hasTarget = false;
    float x = 0, y = 0;
    float targetX = 0, targetY = 0;
};

// 1000 effect nodes drawn through the scene in the pool's own layer.
class EffectPool {
public:
    static constexpr int kSlots = 1000;

    EffectPool();
    // A pool drawn in `layer` from the start.
    explicit EffectPool(int layer) : layer_(layer) {}
    ~EffectPool();
    EffectPool(const EffectPool&) = delete;
    EffectPool& operator=(const EffectPool&) = delete;
    // Moved with the record that owns it: a fresh record replaces the old.
    EffectPool(EffectPool&&) = default;
    EffectPool& operator=(EffectPool&&) = default;

    // Frees every slot and starts the keys afresh in `layer`; the nodes stay
    // in the scene.
    void reset(int layer);
    // The key of the new effect, or -1 when every slot is in use.
    int add(const EffectSpec& spec);
    int addClone(const EffectSpec& spec);
    int play(const std::string& node, const std::string& effect);
    int playAt(const std::string& node, const std::string& effect, float x, float y);
    int playMoving(const std::string& node, const std::string& effect, float x, float y,
                   float targetX, float targetY);
    int playClone(const zest::NodePtr& node, const std::string& effect);
    int playCloneMoving(const zest::NodePtr& node, const std::string& effect, float x, float y,
                        float targetX, float targetY);

    // True when no slot in use holds the key.
    bool isFinished(int key) const;
    // The first slot in use holding the key, or -1.
    int slotOfKey(int key) const;
    // The node of a slot (empty for a slot outside the pool).
    zest::NodePtr nodeAt(int slot) const;
    // Takes the key's node out of the scene and frees its slot.
    void remove(int key);
    // Takes every node out of the scene, frees every slot, keys start afresh.
    void clear();
    // Frees the slots whose effect ended (or, without an effect, whose node
    // died), then draws the pool's layer of the scene.
    void render();

    int layer() const { return layer_; }
    int usedCount() const;

private:
    int place(zest::NodePtr node, const EffectSpec& spec);

    std::array<bool, kSlots> used_{};
    std::array<int, kSlots> keys_{};
    int counter_ = 0;
    int layer_ = LayerFieldEffects;
    std::array<bool, kSlots> hasFx_{};
    std::array<zest::NodePtr, kSlots> nodes_;
};

// 100 effect nodes kept out of the scene and drawn by the pool itself; a
// slot is freed when its node is no longer alive.
class SmallEffectPool {
public:
    static constexpr int kSlots = 100;

    SmallEffectPool() = default;
    ~SmallEffectPool();
    SmallEffectPool(const SmallEffectPool&) = delete;
    SmallEffectPool& operator=(const SmallEffectPool&) = delete;
    SmallEffectPool(SmallEffectPool&&) = default;
    SmallEffectPool& operator=(SmallEffectPool&&) = default;

    // The id of the new node, or -1 when every slot is in use.
    int add(const std::string& node);
    int addClone(const zest::NodePtr& node);
    // `add`, then the node (and its effect) placed at (x, y).
    int addAt(const std::string& node, float x, float y);
    // Frees every slot; the nodes are kept until their slots are reused.
    void clear();
    // Draws each node in use, then frees the slots of nodes no longer alive.
    void render();

    zest::NodePtr nodeAt(int slot) const;
    int usedCount() const;

private:
    int store(zest::NodePtr node);

    std::array<bool, kSlots> used_{};
    std::array<int, kSlots> ids_{};
    int counter_ = 0;
    std::array<zest::NodePtr, kSlots> nodes_;
};

}  // namespace shell
