// Whether a node's effect has run its course. Windows, curtains, effect pools
// and hover bubbles all wait on effects this way.
#pragma once

#include "z_node.h"

namespace shell {

// True when the node's current effect has finished, and also when the node
// carries none (or there is no node): content that gives a node no effect must
// never leave a window, a pool slot or a bubble waiting for good.
bool isNodeFxFinished(const zest::NodePtr& node);

}  // namespace shell
