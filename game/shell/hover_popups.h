// Hover popups: a speech bubble that opens beside the mouse pointer once it
// has rested on a hit area for a while, and goes away with an effect and a
// sound when the pointer leaves. All settings come from "covernode.lua",
// read once at start-up into a private Lua state:
//   covernodes[group] = { default_… keys, [item key] = { ttime, win, … } }
//   windows[style]    = { node = { left_up = …, … }, hotspot = { left_up = {x, y}, … } }
//   managers[name]    = { {group, item key}, … }
// The bubble comes in four variants, one per screen quarter, picked by
// where the pointer is when it opens.
#pragma once

#include <array>
#include <string>

#include "z_node.h"
#include "z_types.h"

namespace shell {

// Runs shared_config_dir + "covernode.lua" in the popup state. A file that
// is missing or does not run is logged with its first error
// (runContentFile) and the game goes on: every item it did not set fails
// to load. Loading again starts from an empty state.
void loadCoverNodes();

// The four bubble variants, in the order used for names and hotspots.
enum CoverCorner : int {
    kCornerLeftUp = 0,
    kCornerRightUp = 1,
    kCornerRightDown = 2,
    kCornerLeftDown = 3,
};
constexpr int kCoverCorners = 4;

// One popup item: covernodes[name][key].
class CoverNode {
public:
    CoverNode() = default;
    ~CoverNode();
    CoverNode(const CoverNode&) = delete;
    CoverNode& operator=(const CoverNode&) = delete;
    // Moved with the record that owns it: a fresh record replaces the old.
    CoverNode(CoverNode&&) = default;
    CoverNode& operator=(CoverNode&&) = default;

    // Reads the item's settings and builds its nodes; the item is idle and
    // enabled afterwards. A group, item or bubble style missing from the file
    // (or not a table) is logged and the item stays disabled; false then.
    bool load(const std::string& name, const std::string& key);
    // Per frame: follows the pointer through waiting, shown and
    // disappearing. True when the pointer is inside the item's area.
    bool update();
    // Per frame from the owner's render step.
    void render();
    // Opens the bubble in the variant of the pointer's quarter, or starts
    // its disappearance.
    void show(bool on);
    // The bubble vanishes at once, without effect or sound.
    void reset();
    // Shows a copy of `node` in the bubble beside the content.
    void setNode(const zest::NodePtr& node);
    void setIntersect(const std::string& intersect);

    // Used by the manager.
    void setEnabled(bool on);
    void setOffset(float x, float y);

    const std::string& name() const { return name_; }
    const std::string& key() const { return key_; }
    bool isShown() const { return shown_; }
    bool isEnabled() const { return enabled_; }
    bool isWaiting() const { return waiting_; }
    bool isVisible() const { return visible_; }
    int timer() const { return timer_; }
    int ttime() const { return ttime_; }
    const std::string& intersectGroup() const { return intersectGroup_; }
    const std::string& intersect() const { return intersect_; }
    const std::string& win() const { return win_; }
    const std::string& fxApp() const { return fxApp_; }
    const std::string& fxDis() const { return fxDis_; }
    const std::string& cornerNode(int corner) const { return cornerNodes_[corner]; }
    const zest::PointF& hotspot(int corner) const { return hotspots_[corner]; }
    bool hasOffset() const { return hasOffset_; }
    const zest::PointF& offset() const { return offset_; }
    zest::NodePtr rootNode() const { return rootNode_; }
    zest::NodePtr fxNode() const { return fxNode_; }
    zest::NodePtr bubbleNode() const { return bubbleNode_; }
    zest::NodePtr contentNode() const { return contentNode_; }
    zest::NodePtr extraNode() const { return extraNode_; }

private:
    void startDisappearing();
    void clearNodes();

    std::string name_;
    std::string key_;
    zest::NodePtr contentNode_;
    zest::NodePtr extraNode_;
    bool shown_ = false;
    bool enabled_ = false;
    bool waiting_ = false;
    bool visible_ = false;
    std::string intersectGroup_;
    std::string intersect_;
    int ttime_ = 0;
    std::string win_;
    std::string nodeName_;
    std::string fxApp_, fxDis_;
    std::array<std::string, kCoverCorners> cornerNodes_;
    std::array<zest::PointF, kCoverCorners> hotspots_;
    zest::NodePtr rootNode_;
    zest::NodePtr fxNode_;
    zest::NodePtr bubbleNode_;
    int timer_ = 0;
    std::string soundApp_, soundDis_;
    bool hasOffset_ = false;
    zest::PointF offset_;
};

// Up to 50 popup items of one screen, usually listed by managers[name].
// Only one bubble answers the pointer at a time: where areas overlap the
// item with the lower index wins.
class CoverNodeManager {
public:
    static constexpr int kItems = 50;

    CoverNodeManager() = default;
    ~CoverNodeManager();
    CoverNodeManager(const CoverNodeManager&) = delete;
    CoverNodeManager& operator=(const CoverNodeManager&) = delete;
    CoverNodeManager(CoverNodeManager&&) = default;
    CoverNodeManager& operator=(CoverNodeManager&&) = default;

    // Drops every item and adds the pairs of managers[managerName] in list
    // order, up to the first element that is not a table and at most 50. A
    // list missing from the file is logged and leaves the manager empty.
    void load(const std::string& managerName);
    // The first free slot takes the pair; nothing when all are used or the
    // item cannot be loaded (then the slot stays free).
    void add(const std::string& name, const std::string& key);
    void update();
    void render();
    void showAll(bool on);
    // Off also drops every bubble and wait at once.
    void setEnabled(bool on);
    // Every bubble vanishes at once; running waits go on.
    void hideAll();

    // The pair operations act on the first used item with that pair, and do
    // nothing when there is none.
    void setItemEnabled(const std::string& name, const std::string& key, bool on);
    // From then on the item's area is tested moved to (x, y).
    void setItemOffset(const std::string& name, const std::string& key, float x, float y);
    void setItemNode(const std::string& name, const std::string& key, const zest::NodePtr& node);
    void setItemIntersect(const std::string& name, const std::string& key,
                          const std::string& intersect);
    int indexOf(const std::string& name, const std::string& key) const;

    const std::string& managerName() const { return managerName_; }
    bool isUsed(int index) const { return used_[index]; }
    CoverNode& item(int index) { return items_[index]; }
    const CoverNode& item(int index) const { return items_[index]; }

private:
    std::array<CoverNode, kItems> items_;
    std::string managerName_;
    std::array<bool, kItems> used_{};
    std::array<std::string, kItems> itemNames_;
    std::array<std::string, kItems> itemKeys_;
};

}  // namespace shell
