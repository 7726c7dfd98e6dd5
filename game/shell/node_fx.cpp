/*
 * Folds a missing node and a missing effect into one null test.
 */
#include "shell/node_fx.h"

namespace shell {

bool isNodeFxFinished(const zest::NodePtr& node) {
    const zest::FxPtr fx = node ? node->getFx() : zest::FxPtr();
    return !fx || fx->isFinished();
}

}  // namespace shell
