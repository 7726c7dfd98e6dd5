// The city is drawn in painter's order: what stands lower on the screen is
// nearer and drawn later. During one render pass every city object adds its
// nodes to rows indexed by screen y; one flush draws the rows back to front.
// One global list serves the city map scene and the castle window.
#pragma once

#include <array>

#include "z_node.h"

namespace city {

class DepthDrawList {
public:
    static constexpr int kRows = 769;         // 0 back, 1..767 screen rows, 768 front
    static constexpr int kSlotsPerRow = 100;  // the last slot is written but never drawn

    void addBack(zest::NodePtr node);
    void addFront(zest::NodePtr node);
    // Rows of 769 or more go to the front row; a negative row to the back row.
    void addAtRow(zest::NodePtr node, int row);
    // The node's local y truncated toward zero; 768 or more goes to row 767,
    // a negative y to the back row.
    void addAtNodeY(zest::NodePtr node);
    // Draws every row from the back to the front in the order of adding, then
    // empties the rows. The handles stay until their slots are reused.
    void flush();

    bool dirty() const { return dirty_; }
    int count(int row) const { return counts_[row]; }

private:
    void add(zest::NodePtr node, int row);

    bool dirty_ = false;
    std::array<std::array<zest::NodePtr, kSlotsPerRow>, kRows> entries_;
    std::array<int, kRows> counts_{};
};

// The one list of the city screens.
DepthDrawList& depthDrawList();

}  // namespace city
