// Up to 30 drifting clouds kept alive for ever: each cloud is an image node
// carried by its own effect from a start point to an end point; when it
// crosses the layer's border line, or its effect ends first, one successor
// starts again from the cloud's start area. Clouds can be cut off at the
// border so they seem to slide out from behind scenery. Drawing advances it.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "z_image_node.h"
#include "z_lua.h"
#include "z_vector.h"

namespace backgrounds {

class CloudLayer {
public:
    static constexpr int kSlots = 30;
    // Border directions ("dir_border"): where clouds leave.
    enum Border { kLeft = 1, kRight = 2, kUp = 3, kDown = 4 };
    // "move_type": where the end point lies.
    enum MoveType { kFree = 0, kHorizontal = 1, kVertical = 2 };

    struct Slot {
        std::string nodeName, fxName;
        std::shared_ptr<zest::ImageNode> node;
        float hotX = 0, hotY = 0;
        float texX = 0, texY = 0, texW = 0, texH = 0;
        int moveType = kFree;
        bool used = false;
        zest::Rect startArea, endArea;
        bool passed = false;
        int layer = 0;
    };

    // One cloud's description as `addCloud` takes it.
    struct CloudDesc {
        std::string node, fx;
        zest::Rect startArea, endArea, fullArea;
        bool randomAppear = false;
        float startX = 0, startY = 0;
        int moveType = kFree;
    };

    // Forgets every cloud and places the table's clouds in order.
    void load(const zest::Lua::StackValue& table);
    // Places one cloud in the first free slot; dropped when all are used.
    void addCloud(const CloudDesc& cloud);
    // Advances every cloud, then draws them layer by layer.
    void render();

    bool active() const { return active_; }
    int cloudCount() const { return cloudCount_; }
    int borderDirection() const { return borderDir_; }
    const Slot& slot(int i) const { return slots_[i]; }
    int usedSlots() const;
    // For tests: the advance step alone, without drawing.
    void advance();

private:
    // The end point of a cloud leaving (x, y) towards `end` by its move type.
    static void endPoint(int moveType, const zest::Rect& end, float x, float y, float& ex,
                         float& ey);
    void startSuccessor(const Slot& from);
    Slot* firstFreeSlot();

    bool active_ = false;
    int borderDir_ = 0;
    int borderMin_ = 0;
    int borderMax_ = 0;
    int cloudCount_ = 0;
    std::array<Slot, kSlots> slots_;
};

}  // namespace backgrounds
