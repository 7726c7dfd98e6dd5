// ---------------------------------------------------------------------------
// STAND-INS for the node factory and the scene render list, until the engine
// has them: nodes by `NODES` name come out as plain nodes, and the scene
// keeps no list. Callers use only these declarations; the engine's own
// headers replace this one.
// ---------------------------------------------------------------------------
#pragma once

#include <functional>
#include <string>

#include "z_node.h"

namespace zest {

// A node built from NODES[name]: here always a plain node (or what the maker
// set below gives).
NodePtr createNode(const std::string& name);
// Lets tests choose the nodes `createNode` gives; an empty maker restores
// the plain nodes.
void setStandInNodeMaker(std::function<NodePtr(const std::string&)> maker);

// The scene render list: nothing is listed here.
void addToScene(const NodePtr& node, bool withChildren);
void removeFromScene(const NodePtr& node, bool withChildren);

}  // namespace zest
