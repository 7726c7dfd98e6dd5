/*
 * Builds, updates, draws and copies a node made of an animated main node and companions placed by
 * its current frame. Loading reads the descriptor's Lua table, logs and skips malformed parts,
 * then links the parents. Each update steps the main node first and picks every companion's
 * displacement from the frame it reached; rendering then draws the main node and the companions
 * over it. A node without a main node updates and draws nothing.
 */
#include "field/bomb_node.h"

#include <boost/format.hpp>
#include <string>

#include "z_image_node.h"
#include "z_log.h"
#include "z_node_factory.h"
#include "z_node_nesting.h"
#include "z_readers.h"

namespace field {

namespace {

using zest::Lua::StackValue;

bool isPair(const StackValue& v) { return v.isTable() && v[1].isNumber() && v[2].isNumber(); }

// `index` counts from 1 as Lua does, so 0 means that the entry as a whole is bad; `what` is read
// only in that case and may be null otherwise.
void reportSkipped(const char* what, int entry, int index) {
    const std::string where = zest::currentDescriptor();
    if (index > 0)
        ZLOGF(zest::kLogError,
              boost::format("%1%: framedata entry %2%, displacement %3% is no {x, y} pair; "
                            "skipped") %
                  where % entry % index);
    else
        ZLOGF(zest::kLogError,
              boost::format("%1%: framedata entry %2% is %3%; skipped") % where % entry % what);
}

// Gives 0 for a node that is not an animation, so its companions stay at their first displacement.
int animationFrame(const zest::NodePtr& node) {
    const auto* anim = dynamic_cast<const zest::AnimNode*>(node.get());
    return anim ? anim->counter().frame() : 0;
}

}  // namespace

BombNode::~BombNode() {
    // The companions and the main node may outlive this node through other
    // handles; their links back to it must not.
    for (FrameEntry& e : frames_)
        if (e.node) e.node->setParent(nullptr);
    frames_.clear();
    if (mainNode_) mainNode_->setParent(nullptr);
    mainNode_.reset();
}

zest::NodePtr BombNode::clone() const {
    auto copy = std::make_shared<BombNode>();
    if (mainNode_) copy->mainNode_ = mainNode_->copy(true);
    copy->frames_.resize(frames_.size());
    for (size_t i = 0; i < frames_.size(); ++i) {
        if (frames_[i].node) copy->frames_[i].node = frames_[i].node->copy(true);
        copy->frames_[i].displacements = frames_[i].displacements;
    }
    // The copied nodes need their links set to this copy; setParents runs last because the
    // companions take the copied main node as parent.
    copy->setParents();
    return copy;
}

void BombNode::loadSpecific(const StackValue& table) {
    mainNode_ = zest::createTypedNode(zest::kNodeTypeAnim, zest::luaToString(table["bomb_node"]));
    frames_.clear();
    StackValue list = table["framedata"];
    // A missing framedata is accepted silently as a bomb without companions; only a value of
    // another type is logged.
    if (!list.isNil() && !list.isTable())
        ZLOGF(zest::kLogError, boost::format("%1%: framedata is no list; no companions") %
                                   zest::currentDescriptor());
    const int n = list.isTable() ? list.length() : 0;
    frames_.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        StackValue entry = list[i];
        if (!entry.isTable()) {
            reportSkipped("no table", i, 0);
            continue;
        }
        FrameEntry e;
        // An entry is kept even if its node comes out null; the other methods test for that before
        // they use it.
        e.node = zest::createNode(zest::luaToString(entry["node"]));
        StackValue shifts = entry["displacement"];
        // A missing displacement list counts as empty, which updateSelf places at (0, 0).
        const int m = shifts.isTable() ? shifts.length() : 0;
        for (int j = 1; j <= m; ++j) {
            StackValue pair = shifts[j];
            if (!isPair(pair)) {
                reportSkipped(nullptr, i, j);
                continue;
            }
            const zest::PointF p = zest::luaToVector(pair);
            e.displacements.emplace_back(p.x, p.y);
        }
        frames_.push_back(std::move(e));
    }
    setParents();
}

void BombNode::updateSelf() {
    if (!mainNode_) return;
    // The main node steps before its frame is read, so the companions match the picture drawn
    // after this update and do not lag a step behind.
    mainNode_->update(true);
    const int f = animationFrame(mainNode_);
    for (FrameEntry& e : frames_)
        if (e.node) e.node->update(true);
    for (FrameEntry& e : frames_) {
        if (!e.node) continue;
        const int m = static_cast<int>(e.displacements.size());
        if (m > 0) {
            // The second modulo keeps the index in 0..m-1 for a negative frame too: with m = 3,
            // frame 7 gives 1, and frame -1 gives -1, then 2, then 2.
            const int k = ((f % m) + m) % m;
            e.node->setPosition(e.displacements[k].x, e.displacements[k].y);
        } else {
            e.node->setPosition(0, 0);
        }
    }
}

void BombNode::renderSelf() {
    if (!mainNode_) return;
    // The main node's transform is brought up to date before the companions', since they hang
    // under it.
    mainNode_->updateTransform(true);
    mainNode_->render(true);
    for (FrameEntry& e : frames_) {
        if (!e.node) continue;
        e.node->updateTransform(true);
        e.node->render(true);
    }
}

// The companions hang under the main node, not under this one, so their displacements are offsets
// from the main node. The links are plain pointers, so this must run again whenever the main node
// or a companion is replaced.
void BombNode::setParents() {
    if (mainNode_) mainNode_->setParent(this);
    for (FrameEntry& e : frames_)
        if (e.node) e.node->setParent(mainNode_.get());
}

zest::NodePtr createBombNode() { return std::make_shared<BombNode>(); }

void registerBombNode() { zest::registerNodeType(kBombNodeType, createBombNode); }

}  // namespace field
