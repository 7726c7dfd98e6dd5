// The game's own node type 100: an animated main node with companion nodes
// (a fuse spark, a glint) that follow its animation. For every frame of the
// main node's animation each companion stands at its own displacement, so
// it stays on the right spot of the picture while the frames change.
//
// NODES keys of a type-100 descriptor, besides the common ones:
//   bomb_node = NODES name of the main node (node type 2)
//   framedata = { { node = NODES name, displacement = { {x, y}, ... } }, ... }
// Displacement k is the companion's offset at animation frame k; with m
// displacements frame f uses f mod m.
#pragma once

#include <vector>

#include "z_node.h"
#include "z_vector.h"

namespace field {

constexpr int kBombNodeType = 100;

class BombNode : public zest::Node {
public:
    struct FrameEntry {
        zest::NodePtr node;
        std::vector<zest::hgeVector> displacements;
    };

    BombNode() = default;
    ~BombNode() override;

    // Fresh base data (not the source's): deep copies of the main node and of
    // every companion, re-parented to the copy.
    zest::NodePtr clone() const override;
    void loadSpecific(const zest::Lua::StackValue& table) override;
    void updateSelf() override;
    // The main node, then the companions over it in list order.
    void renderSelf() override;

    const zest::NodePtr& mainNode() const { return mainNode_; }
    const std::vector<FrameEntry>& frames() const { return frames_; }

private:
    void setParents();

    zest::NodePtr mainNode_;
    std::vector<FrameEntry> frames_;
};

// The creator registered for type 100: an empty bomb node, not loaded.
zest::NodePtr createBombNode();
// Registers the creator with the engine's node factory.
void registerBombNode();

}  // namespace field
