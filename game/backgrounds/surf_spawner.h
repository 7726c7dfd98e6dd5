// Fills a region with short-lived ambient effects at random (surf, light
// rays, falling leaves, bubbles): each spawned node is carried by its effect
// from a random point of a start area to one of an end area. The number of
// live effects stays under a ceiling drawn again and again, new ones start by
// chance on the frame tick, spawning may stop after a run time, and a moving
// parent effect may carry all the areas. Drawing advances it.
#pragma once

#include <array>
#include <string>

#include "z_fx.h"
#include "z_lua.h"
#include "z_node.h"
#include "z_vector.h"

namespace backgrounds {

class SurfSpawner {
public:
    static constexpr int kSlots = 200;
    static constexpr int kMaxVariants = 19;
    enum AreaKind { kRectangles = 0, kCircles = 1 };

    struct Settings {
        std::string nodeBase;
        int nodeVariants = 0;
        std::string fxBase;
        int fxVariants = 0;
        int minSurfs = 0, maxSurfs = 0;
        int minSurfsTime = 0, maxSurfsTime = 0;
        int minChance = 0, maxChance = 0;
        int minChanceTime = 0, maxChanceTime = 0;
        int batch = 0;
        int runTime = 0;
    };
    struct Circle {
        int x = 0, y = 0, r = 0;
    };

    SurfSpawner();

    // Reads the spawner table, then init, the areas and the parent.
    void load(const zest::Lua::StackValue& table);
    // New names, bounds and timers; inactive and without parent afterwards.
    void init(const Settings& settings);
    void setArea(const zest::Rect& start, const zest::Rect& end);
    void setCircles(const Circle& start, const Circle& end);
    void setParent(const std::string& name, int variants);
    // Advances (drops the ended effects, spawns, redraws the ceiling and the
    // chance on their timers), then draws every live effect.
    void render();

    bool active() const { return active_; }
    int nodeVariants() const { return nodeVariants_; }
    int fxVariants() const { return fxVariants_; }
    const std::string& nodeName(int i) const { return nodeNames_[i]; }
    const std::string& fxName(int i) const { return fxNames_[i]; }
    int ceiling() const { return ceiling_; }
    int chance() const { return chance_; }
    int liveCount() const { return liveCount_; }
    int areaKind() const { return areaKind_; }
    bool hasParent() const { return hasParent_; }
    const zest::Fx& parentEffect() const { return parent_; }
    const zest::NodePtr& node(int slot) const { return nodes_[slot]; }
    bool used(int slot) const { return used_[slot]; }
    int usedSlots() const;
    // For tests: the advance step alone, without drawing.
    void advance();

private:
    void spawnOne();

    bool active_ = false;
    int countTimer_ = 0, chanceTimer_ = 0;
    int nodeVariants_ = 0, fxVariants_ = 0;
    Settings s_;
    int ceiling_ = 0, ceilingTime_ = 0;
    int liveCount_ = 0;
    int chance_ = 0, chanceTime_ = 0;
    std::array<std::string, kMaxVariants + 1> nodeNames_, fxNames_;
    zest::Rect startRect_, endRect_;
    Circle startCircle_, endCircle_;
    int areaKind_ = kRectangles;
    std::array<bool, kSlots> used_{};
    std::array<zest::NodePtr, kSlots> nodes_;
    bool hasParent_ = false;
    zest::Fx parent_;
    std::string parentName_;
    int parentVariants_ = 0;
    int runTimer_ = 0;
};

}  // namespace backgrounds
