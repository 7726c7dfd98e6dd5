// How the shell's transient nodes (curtains, pooled effects) are made and
// listed: through the engine's node factory and scene list. Tests may
// redirect the making to nodes whose effects they drive by hand.
#pragma once

#include <functional>
#include <string>

#include "z_node.h"

namespace shell {

// NODES[name] from the engine's node factory (or what the test maker gives).
zest::NodePtr createSceneNode(const std::string& name);
// Lets tests choose the nodes `createSceneNode` gives; empty restores the factory.
void setSceneNodeMaker(std::function<zest::NodePtr(const std::string&)> maker);

}  // namespace shell
