/*
 * Keeps pooled effects on their elements by copying the position of the element's own effect to
 * the pooled node on each call.
 */
#include "field/follow_effects.h"

#include "field/field_model.h"
#include "shell/node_fx.h"

namespace field {

void updateFollowEffects() {
    GameField& f = gameField();
    for (FollowEffect& follow : f.followEffects) {
        if (!follow.used) continue;
        if (f.generalEffects.isFinished(follow.effectKey)) {
            follow.used = false;
            continue;
        }
        const NodePtr& node = f.element(follow.column, follow.row).node;
        // Once the element's effect has finished, the pooled node keeps its last position until
        // its own effect ends.
        if (shell::isNodeFxFinished(node)) continue;
        const zest::FxPtr fx = node->getFx();
        const NodePtr pooled =
            f.generalEffects.nodeAt(f.generalEffects.slotOfKey(follow.effectKey));
        if (pooled) pooled->setPosition(fx->getX(), fx->getY(), false);
    }
}

}  // namespace field
