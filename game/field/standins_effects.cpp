// STAND-IN for the effect pool; see the header.
#include "field/standins_effects.h"

#if __has_include("z_node_factory.h")
#include "z_node_factory.h"
#define FIELD_HAVE_NODE_FACTORY 1
#endif
#include "z_fx.h"

namespace field {

void EffectPool::reset(int layer) {
    clear();
    // Keys start from 1 again after a reset, so a key kept from before it may match a newer entry;
    // `clear` alone leaves the counter running.
    counter_ = 0;
    layer_ = layer;
}

void EffectPool::clear() {
    for (Slot& s : slots_) s = Slot();
}

int EffectPool::place(const zest::NodePtr& node, const std::string& fxName, float x, float y,
                      int holdMs) {
    if (!node) return -1;
    // Takes the first free slot. With none free the node is left untouched, since it is only moved
    // and given its effect once a slot is found.
    for (Slot& s : slots_) {
        if (s.used) continue;
        node->setLayer(layer_, true);
        node->setPosition(x, y);
        if (!fxName.empty()) node->setFx(fxName);
        zest::FxPtr fx = node->getFx();
        // Comes after setFx so that the pause lands on the effect just started; a node without an
        // effect only has its hold noted in the slot.
        if (fx && holdMs > 0) fx->setPause(static_cast<float>(holdMs), 0.0f);
        // Keys count from 1 and wrap before they could overflow.
        counter_ = counter_ >= 999999998 ? 0 : counter_ + 1;
        s.used = true;
        s.key = counter_;
        s.holdMs = holdMs;
        s.node = node;
        return s.key;
    }
    return -1;
}

int EffectPool::addCopy(const zest::NodePtr& node, const std::string& fxName, float x, float y,
                        int holdMs) {
    if (!node) return -1;
    // The copy takes the layer, position and effect, so the caller's own node stays as it is.
    return place(node->copy(true), fxName, x, y, holdMs);
}

int EffectPool::add(const std::string& nodeName, const std::string& fxName, float x, float y,
                    int holdMs) {
    return place(createFieldNode(nodeName), fxName, x, y, holdMs);
}

bool EffectPool::contains(int key) const {
    for (const Slot& s : slots_)
        if (s.used && s.key == key) return true;
    return false;
}

zest::NodePtr EffectPool::node(int key) const {
    for (const Slot& s : slots_)
        if (s.used && s.key == key) return s.node;
    return zest::NodePtr();
}

int EffectPool::count() const {
    int n = 0;
    for (const Slot& s : slots_) n += s.used ? 1 : 0;
    return n;
}

int EffectPool::holdOf(int key) const {
    for (const Slot& s : slots_)
        if (s.used && s.key == key) return s.holdMs;
    // Distinct from 0, which is the answer for a live entry that was added without a hold.
    return -1;
}

void EffectPool::render() {
    for (Slot& s : slots_) {
        if (!s.used) continue;
        zest::FxPtr fx = s.node->getFx();
        // A node that has no effect at all is freed here undrawn, so an empty effect name only
        // suits a node that already carries one.
        if (!fx || fx->isFinished() || !s.node->isAlive()) {
            s = Slot();
            continue;
        }
        zest::drawNode(s.node);
    }
}

zest::NodePtr createFieldNode(const std::string& name) {
#ifdef FIELD_HAVE_NODE_FACTORY
    return zest::createNode(name);
#else
    (void)name;
    return std::make_shared<zest::Node>();
#endif
}

}  // namespace field
