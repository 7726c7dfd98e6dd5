// An endless strip: one image node whose picture slides along one axis and
// wraps around, drawn in at most two pieces so the seam never shows (fog,
// bands of clouds, moving water). Drawing also advances it, in 10 ms steps.
// `readRect` reads the corner arrays every decor table uses for its areas.
#pragma once

#include <memory>
#include <string>

#include "z_image_node.h"
#include "z_lua.h"
#include "z_vector.h"

namespace backgrounds {

// out = {array[1], array[2], array[3], array[4]}, the two corners; a missing
// entry reads 0. The clean flag is left alone. A value that is no table
// leaves `out` untouched and returns false.
bool readRect(zest::Rect& out, const zest::Lua::StackValue& array);

class ScrollingLayer {
public:
    // The directions of `dir`.
    enum Direction { kLeft = 1, kRight = 2, kUp = 3, kDown = 4 };
    static constexpr int kStepMs = 10;

    // Reads "node", "start_pos", "vel" and "dir" and calls init.
    void load(const zest::Lua::StackValue& table);
    // A new image node of NODES[node]; the picture's texture rectangle is
    // taken as the strip's size, the offset starts at 0.
    void init(const std::string& node, float x, float y, float vel, int dir);
    // Advances by the frame time, then draws; nothing before init.
    void render();

    bool active() const { return active_; }
    float offset() const { return offset_; }
    int accumulatorMs() const { return accumulator_; }
    float width() const { return width_; }
    float height() const { return height_; }
    const std::shared_ptr<zest::ImageNode>& node() const { return node_; }

    // For tests: one advance by `ms` milliseconds, without drawing.
    void advance(int ms);

private:
    void step();
    void drawPiece(float tx, float ty, float w, float h, float px, float py);
    void draw();

    bool active_ = false;
    int accumulator_ = 0;
    std::shared_ptr<zest::ImageNode> node_;
    int direction_ = 0;
    float x_ = 0, y_ = 0;
    float velocity_ = 0;
    float offset_ = 0;
    float height_ = 0, width_ = 0;
    float texX_ = 0, texY_ = 0;
};

}  // namespace backgrounds
