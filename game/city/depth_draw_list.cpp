#include "city/depth_draw_list.h"

#include <memory>

#include "shell/module_state.h"

namespace city {

void DepthDrawList::add(zest::NodePtr node, int row) {
    dirty_ = true;
    // A row draws at most 99 entries a frame: later ones of the same frame
    // all land in the last slot, which is not drawn.
    int& n = counts_[row];
    entries_[row][n] = std::move(node);
    if (++n >= kSlotsPerRow) n = kSlotsPerRow - 1;
}

void DepthDrawList::addBack(zest::NodePtr node) { add(std::move(node), 0); }

void DepthDrawList::addFront(zest::NodePtr node) { add(std::move(node), kRows - 1); }

void DepthDrawList::addAtRow(zest::NodePtr node, int row) {
    if (row < 0) row = 0;
    if (row >= kRows) row = kRows - 1;
    add(std::move(node), row);
}

void DepthDrawList::addAtNodeY(zest::NodePtr node) {
    int row = node ? static_cast<int>(node->getPosition().y) : 0;
    if (row < 0) row = 0;
    if (row >= kRows - 1) row = kRows - 2;
    add(std::move(node), row);
}

void DepthDrawList::flush() {
    if (!dirty_) return;
    for (int row = 0; row < kRows; ++row) {
        for (int i = 0; i < counts_[row]; ++i) {
            if (entries_[row][i]) zest::drawNode(entries_[row][i]);
        }
        counts_[row] = 0;
    }
    dirty_ = false;
}

namespace {

// A block of 769 x 100 handles, kept on the heap. The game's reset gives a
// fresh, empty list, so no node handed in before it is drawn or kept after.
struct TheList {
    std::unique_ptr<DepthDrawList> list = std::make_unique<DepthDrawList>();
};
shell::ModuleState<TheList> theList;

}  // namespace

DepthDrawList& depthDrawList() { return *theList->list; }

}  // namespace city
