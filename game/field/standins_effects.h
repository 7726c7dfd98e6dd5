// STAND-IN for the game shell's effect pool: the least the field needs of it
// until it exists (a fixed pool of transient nodes added as copies or by NODES
// name, with an effect, freed when the effect ends). It draws its own nodes in
// `render` instead of handing them to the scene's layered list. It goes when
// the shell's pool lands.
#pragma once

#include <array>
#include <string>

#include "z_node.h"

namespace field {

class EffectPool {
public:
    static constexpr int kSlots = 1000;

    // All slots free, the key counter at 0, the draw layer set.
    void reset(int layer);
    // All slots free.
    void clear();
    int layer() const { return layer_; }

    // A copy of `node` (with its children) placed at (x, y), starting the
    // effect FX[fxName] unless the name is empty; the effect is held still
    // for the first `holdMs` milliseconds. The slot's key, or -1 when full.
    int addCopy(const zest::NodePtr& node, const std::string& fxName, float x, float y,
                int holdMs = 0);
    // The same for a new node made from NODES[nodeName].
    int add(const std::string& nodeName, const std::string& fxName, float x, float y,
            int holdMs = 0);

    bool contains(int key) const;
    zest::NodePtr node(int key) const;
    int count() const;
    // The hold of the slot's effect in milliseconds; -1 for no such key.
    int holdOf(int key) const;

    // Frees the slots whose effect has ended, then draws the rest.
    void render();

private:
    struct Slot {
        bool used = false;
        int key = 0;
        int holdMs = 0;
        zest::NodePtr node;
    };
    int place(const zest::NodePtr& node, const std::string& fxName, float x, float y, int holdMs);

    std::array<Slot, kSlots> slots_;
    int counter_ = 0;
    int layer_ = 10;
};

// A node from NODES[name] (a plain node while the node factory is missing).
zest::NodePtr createFieldNode(const std::string& name);

}  // namespace field
