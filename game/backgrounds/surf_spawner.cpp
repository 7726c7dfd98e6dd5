/*
 * Keeps a changing crowd of short-lived nodes, each playing an effect from a random start point to
 * a random end point. Loading copies the settings, then sets the area, which is what activates the
 * spawner, and last the optional parent effect whose position shifts new spawns. Each render first
 * advances: it moves the parent, frees the slots of finished nodes, may spawn a batch and redraws
 * the random limits when their time is up. Then it draws the slots still in use.
 */
#include "backgrounds/surf_spawner.h"

#include <boost/format.hpp>

#include "backgrounds/scrolling_layer.h"
#include "shell/timers.h"
#include "z_core.h"
#include "z_geometry.h"
#include "z_node_factory.h"
#include "z_random.h"

namespace backgrounds {

namespace {

// Cuts larger counts to the size of the name arrays without logging. Smaller values, negative ones
// included, pass unchanged and make the name loops in init do nothing.
int variantCount(int n) {
    return n >= SurfSpawner::kMaxVariants + 1 ? SurfSpawner::kMaxVariants : n;
}

std::string variantName(const std::string& base, int i) {
    return base + (boost::format("_%1%") % i).str();
}

// A value that is no table gives a default Circle.
SurfSpawner::Circle readCircle(const zest::Lua::StackValue& v) {
    SurfSpawner::Circle c;
    if (!v.isTable()) return c;
    c.x = v[1].toInt();
    c.y = v[2].toInt();
    c.r = v[3].toInt();
    return c;
}

}  // namespace

SurfSpawner::SurfSpawner() = default;

void SurfSpawner::load(const zest::Lua::StackValue& t) {
    Settings s;
    s.nodeBase = t["node"].toString();
    s.nodeVariants = t["num_nodes"].toInt();
    s.fxBase = t["fx"].toString();
    s.fxVariants = t["num_fx"].toInt();
    s.minSurfs = t["min_surfs"].toInt();
    s.maxSurfs = t["max_surfs"].toInt();
    s.minSurfsTime = t["min_surfs_time"].toInt();
    s.maxSurfsTime = t["max_surfs_time"].toInt();
    s.minChance = t["min_surfs_ver"].toInt();
    s.maxChance = t["max_surfs_ver"].toInt();
    s.minChanceTime = t["min_surfs_ver_time"].toInt();
    s.maxChanceTime = t["max_surfs_ver_time"].toInt();
    s.batch = t["num_every_time"].toInt();
    s.runTime = t["common_time"].toInt();
    // init must come before the area and the parent are set, since it clears both active_ and
    // hasParent_.
    init(s);
    const zest::Lua::StackValue rect = t["intersect_rect"];
    if (rect.isTable()) {
        zest::Rect start, end;
        readRect(start, rect["start"]);
        // The key is spelled "endd"; `end` is a reserved word in Lua.
        readRect(end, rect["endd"]);
        setArea(start, end);
    } else {
        const zest::Lua::StackValue col = t["intersect_col"];
        Circle start, end;
        if (col.isTable()) {
            start = readCircle(col["start"]);
            end = readCircle(col["endd"]);
        }
        // Reached even when neither area table exists. The spawner then becomes active with
        // default circles.
        setCircles(start, end);
    }
    if (t["is_parent"].toBool()) setParent(t["parent_name"].toString(), t["parent_num"].toInt());
}

void SurfSpawner::init(const Settings& settings) {
    s_ = settings;
    nodeVariants_ = variantCount(settings.nodeVariants);
    fxVariants_ = variantCount(settings.fxVariants);
    for (auto& n : nodeNames_) n.clear();
    for (auto& n : fxNames_) n.clear();
    for (int i = 1; i <= nodeVariants_; ++i) nodeNames_[i - 1] = variantName(s_.nodeBase, i);
    for (int i = 1; i <= fxVariants_; ++i) fxNames_[i - 1] = variantName(s_.fxBase, i);
    // Marking the slots free is enough to drop the old crowd: nodes_ is read only where used_ is
    // set.
    used_.fill(false);
    // The first limits and their durations are drawn at once, so the spawner has a ceiling and a
    // chance from its first frame.
    ceiling_ = zest::randomInRange(s_.minSurfs, s_.maxSurfs);
    ceilingTime_ = zest::randomInRange(s_.minSurfsTime, s_.maxSurfsTime);
    chance_ = zest::randomInRange(s_.minChance, s_.maxChance);
    chanceTime_ = zest::randomInRange(s_.minChanceTime, s_.maxChanceTime);
    runTimer_ = countTimer_ = chanceTimer_ = 0;
    liveCount_ = 0;
    // spawnOne reads the parent's position whether or not a parent was set, so parent_ is always
    // started with something.
    parent_.startNamed("nofx", zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos,
                       zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos);
    active_ = false;
    hasParent_ = false;
}

void SurfSpawner::setArea(const zest::Rect& start, const zest::Rect& end) {
    startRect_ = start;
    endRect_ = end;
    areaKind_ = kRectangles;
    active_ = true;
}

void SurfSpawner::setCircles(const Circle& start, const Circle& end) {
    startCircle_ = start;
    endCircle_ = end;
    areaKind_ = kCircles;
    active_ = true;
}

void SurfSpawner::setParent(const std::string& name, int variants) {
    parentName_ = name;
    parentVariants_ = variants;
    hasParent_ = true;
    // "nofx" never ends by itself: without this the parent would never
    // switch to its variants. Stopped, the first update picks one.
    parent_.stop();
}

// Fills the first free slot, or does nothing when all are taken.
void SurfSpawner::spawnOne() {
    int free = -1;
    for (int i = 0; i < kSlots; ++i)
        if (!used_[i]) {
            free = i;
            break;
        }
    if (free < 0) return;
    zest::NodePtr node = zest::createNode(nodeNames_[zest::randomInRange(0, nodeVariants_)]);
    node->setFx(fxNames_[zest::randomInRange(0, fxVariants_)]);
    zest::PointF p1, p2;
    if (areaKind_ == kRectangles) {
        p1 = zest::randomPointInRect(startRect_.x1, startRect_.y1, startRect_.x2, startRect_.y2);
        p2 = zest::randomPointInRect(endRect_.x1, endRect_.y1, endRect_.x2, endRect_.y2);
    } else {
        p1 = zest::randomPointInCircle(startCircle_.x, startCircle_.y, startCircle_.r);
        p2 = zest::randomPointInCircle(endCircle_.x, endCircle_.y, endCircle_.r);
    }
    // The origin is added to both points, so the whole path moves with the parent: a start of (10,
    // 20) with the parent at (100, 50) becomes (110, 70). It is read once, at the spawn.
    const zest::hgeVector o = parent_.getPosition();
    if (zest::FxPtr fx = node->getFx())
        fx->startWithEnd(p1.x + o.x, p1.y + o.y, p2.x + o.x, p2.y + o.y);
    nodes_[free] = node;
    used_[free] = true;
    // Counted at once so that the batch loop in advance sees the new total. A node that got no
    // effect is counted too, until the next advance frees its slot.
    ++liveCount_;
}

// The order matters: the parent moves first so that spawns use its new position, and slots are
// freed before the ceiling is compared with the live count.
void SurfSpawner::advance() {
    if (hasParent_) {
        parent_.update(-1);
        if (parent_.isFinished()) {
            // Variant names count from 1, hence the + 1.
            const int k = zest::randomInRange(0, parentVariants_) + 1;
            parent_.startNamed(variantName(parentName_, k), zest::Fx::kDescriptorPos,
                               zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos,
                               zest::Fx::kDescriptorPos);
        }
    }
    liveCount_ = 0;
    for (int i = 0; i < kSlots; ++i) {
        if (!used_[i]) continue;
        // A node without an effect has nothing to play: its slot is free again.
        const zest::FxPtr fx = nodes_[i]->getFx();
        if (fx && !fx->isFinished() && nodes_[i]->isAlive())
            ++liveCount_;
        else
            used_[i] = false;
    }
    const int dt = zest::getFrameDeltaMs();
    if (s_.runTime > 0) {
        // The timer stops growing once it has passed the limit, so it cannot overflow in a long
        // level. With a run time of 1000 and frames of 16 ms, spawning ends on frame 63, at 1008.
        // Nodes already alive play on and are still drawn. A run time of zero or less sets no
        // limit.
        if (runTimer_ <= s_.runTime) runTimer_ += dt;
        if (runTimer_ > s_.runTime) return;
    }
    // The chance is rolled once per frame for the whole batch, not for each node.
    if (liveCount_ < ceiling_ && shell::chanceOnTick(chance_, 0)) {
        for (int n = 0; n < s_.batch; ++n) {
            spawnOne();
            // Stops a batch at the ceiling: with 4 alive, a ceiling of 5 and a batch of 3, one
            // node is spawned.
            if (liveCount_ >= ceiling_) break;
        }
    }
    countTimer_ += dt;
    if (countTimer_ > ceilingTime_) {
        // A lower ceiling removes nothing; it only holds back new spawns until enough nodes have
        // finished.
        ceiling_ = zest::randomInRange(s_.minSurfs, s_.maxSurfs);
        ceilingTime_ = zest::randomInRange(s_.minSurfsTime, s_.maxSurfsTime);
        countTimer_ = 0;
    }
    chanceTimer_ += dt;
    if (chanceTimer_ > chanceTime_) {
        chance_ = zest::randomInRange(s_.minChance, s_.maxChance);
        chanceTime_ = zest::randomInRange(s_.minChanceTime, s_.maxChanceTime);
        // The timer restarts from zero, dropping the overshoot. It runs apart from the ceiling's
        // timer, so the two limits change at different moments.
        chanceTimer_ = 0;
    }
}

void SurfSpawner::render() {
    // Before an area is set there is neither drawing nor any passing of time.
    if (!active_) return;
    advance();
    for (int i = 0; i < kSlots; ++i)
        if (used_[i]) zest::drawNode(nodes_[i]);
}

int SurfSpawner::usedSlots() const {
    int n = 0;
    for (bool u : used_) n += u ? 1 : 0;
    return n;
}

}  // namespace backgrounds
