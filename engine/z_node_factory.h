// The node factory: one registry from node type numbers to creators, and the
// creation of nodes by their NODES name. Creation never fails for the caller:
// every lookup returns a usable node and misses go to the log.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "z_node.h"

namespace zest {

// The number in NODES[name].type.
using NodeType = int;

enum : NodeType {
    kNodeTypePlain = 0,
    kNodeTypeImage = 1,
    kNodeTypeAnim = 2,
    kNodeTypeParticle = 3,
    kNodeTypeText = 4,
    kNodeTypeMesh = 5,
    kNodeTypeFlash = 6,
    kNodeTypeLightning = 7,
};

// Makes a new, default-constructed node of one class, not loaded.
using NodeCreator = std::function<NodePtr()>;

class NodeFactory {
public:
    // The one registry, made at its first use with the engine's node types.
    static NodeFactory& instance();

    // Adds the creator when the type has none yet; the first one stays.
    bool registerType(NodeType type, NodeCreator creator);
    bool isRegistered(NodeType type) const;
    // A new node from the type's creator; empty (and logged) when the type
    // has none.
    NodePtr create(NodeType type) const;
    // Back to the engine's own types, as the registry was made: what the
    // game or a test registered since is forgotten.
    void restoreEngineTypes();

private:
    NodeFactory();
    void registerEngineTypes();
    NodeFactory(const NodeFactory&) = delete;
    NodeFactory& operator=(const NodeFactory&) = delete;

    std::unordered_map<NodeType, NodeCreator> creators_;
};

// The creator of the plain group node.
NodePtr createPlainNode();

bool registerNodeType(NodeType type, NodeCreator creator);
// NodeFactory::create, or a plain node when the type has no creator.
NodePtr createNodeOfType(NodeType type);
// A new plain node, not loaded.
NodePtr createEmptyNode();
// NODES[name], of the class its descriptor names, loaded; a plain unloaded
// node when the name is missing or the entry lies past the nesting limit
// (z_node_nesting.h). An entry whose load is plain data (a plain or image
// node with no effect and no children) is loaded once and then copied; the
// copies go when the content's NODES, FX, IMAGES or TEXTURES table is
// replaced or a texture is freed.
NodePtr createNode(const std::string& name);
// Forgets every kept entry; for content changed in place, which the check of
// the tables cannot see.
void dropNodePrototypes();
// How many entries are kept.
int nodePrototypeCount();
// For a descriptor's `children`: createNode, but an empty handle when the
// entry would lie past the nesting limit, so that the parent skips it.
NodePtr createChildNode(const std::string& name);
// A node of the class of `type`, loaded from NODES[name] only when that
// descriptor has exactly that type.
NodePtr createTypedNode(NodeType type, const std::string& name);

}  // namespace zest
