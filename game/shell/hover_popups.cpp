/*
 * Opens a bubble for an item once the pointer has rested on its area, and closes it when the
 * pointer leaves. loadCoverNodes must fill the shared Lua state before items load, since each item
 * copies its settings out of it and builds a small node tree. A manager owns a fixed set of item
 * slots, and its update decides which of them test the pointer in a frame. An item goes from idle
 * to waiting, shown and fading; show and startDisappearing set the effects and sounds, while
 * render places and draws the tree.
 */
#include "shell/hover_popups.h"

#include <memory>

#include "shell/content_errors.h"
#include "shell/intersect_areas.h"
#include "shell/module_state.h"
#include "shell/node_fx.h"
#include "shell/popup_place.h"
#include "z_config.h"
#include "z_core.h"
#include "z_input.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_node_factory.h"
#include "z_readers.h"
#include "z_sound.h"

namespace shell {

namespace {

const char* const kPopupsFile = "covernode.lua";
// The plain holder nodes of every bubble tree.
const char* const kHolderNode = "noimage";

const char* const kCornerKeys[kCoverCorners] = {"left_up", "right_up", "right_down", "left_down"};

// Holds only what the popup file defines; read after loading, never written.
struct PopupsState {
    std::unique_ptr<zest::Lua::State> popups;
};
shell::ModuleState<PopupsState> g_popupsState;

// The global `name` of the popup state (which must exist); nil when the
// file did not define it.
zest::Lua::StackValue popupGlobal(const char* name) { return g_popupsState->popups->global(name); }

// The item's own key when it is given, else the group's default key.
zest::Lua::StackValue itemOrDefault(const zest::Lua::StackValue& item,
                                    const zest::Lua::StackValue& group, const char* key,
                                    const char* defaultKey) {
    // Only nil falls back: an item that sets an empty string keeps it, and the group's default is
    // not used.
    zest::Lua::StackValue own = item[key];
    if (!own.isNil()) return own;
    return group[defaultKey];
}

// Which bubble variant opens for a pointer at (mx, my): the four tests run
// in corner order and each match replaces the one before, so on the centre
// column of the lower half `left_down` wins.
int cornerAt(float mx, float my) {
    const zest::EngineConfig& cfg = zest::engineConfig();
    // Integer halves: a width of 1024 gives 512. A pointer at (512, 100) is right_up, since the
    // left test above the middle is strict, while with a height of 768 the point (512, 400)
    // matches right_down first and then left_down, which stays.
    const float w2 = static_cast<float>(cfg.screenWidth / 2);
    const float h2 = static_cast<float>(cfg.screenHeight / 2);
    int corner = kCornerLeftUp;
    if (mx < w2 && my < h2) corner = kCornerLeftUp;
    if (mx >= w2 && my < h2) corner = kCornerRightUp;
    if (mx >= w2 && my >= h2) corner = kCornerRightDown;
    if (mx <= w2 && my >= h2) corner = kCornerLeftDown;
    return corner;
}

}  // namespace

void loadCoverNodes() {
    const std::string folder = zest::Lua::State::instance().global("shared_config_dir").toString();
    // The old state is handed over while it still exists, so this must come before the reset.
    // Items loaded earlier keep their settings across a reload, as they hold copies.
    if (g_popupsState->popups) forgetContentFile(*g_popupsState->popups);
    g_popupsState->popups.reset();
    g_popupsState->popups.reset(new zest::Lua::State());
    // The configured folder ends with its own separator.
    runContentFile(*g_popupsState->popups, folder + kPopupsFile, "the hover popups cannot be read");
}

// --- CoverNode ---------------------------------------------------------------

CoverNode::~CoverNode() { clearNodes(); }

void CoverNode::clearNodes() {
    rootNode_.reset();
    fxNode_.reset();
    bubbleNode_.reset();
    contentNode_.reset();
    extraNode_.reset();
}

bool CoverNode::load(const std::string& name, const std::string& key) {
    // Idle and disabled first, so each early return below leaves an item that update and render
    // pass over. A slot can be loaded again, so an offset from its former use is dropped as well.
    name_ = name;
    key_ = key;
    enabled_ = false;
    waiting_ = false;
    shown_ = false;
    visible_ = false;
    timer_ = 0;
    hasOffset_ = false;

    // Modders edit the file: a missing group, item or style costs only this
    // item, never the program.
    if (!g_popupsState->popups) {
        ZLOGF(zest::kLogError, boost::format("cover node group [%1%] not found") % name);
        return false;
    }
    {
        zest::Lua::StackValue groups = popupGlobal("covernodes");
        zest::Lua::StackValue group = groups.isTable() ? groups[name] : groups;
        if (!group.isTable()) {
            ZLOGF(zest::kLogError, boost::format("cover node group [%1%] not found") % name);
            return false;
        }
        zest::Lua::StackValue item = group[key];
        if (!item.isTable()) {
            ZLOGF(zest::kLogError,
                  boost::format("cover node [%1%] not found in group [%2%]") % key % name);
            return false;
        }

        ttime_ = itemOrDefault(item, group, "ttime", "default_ttime").toInt();
        win_ = zest::luaToString(itemOrDefault(item, group, "win", "default_win"));
        intersectGroup_ = zest::luaToString(
            itemOrDefault(item, group, "intersect_group", "default_intersect_group"));
        fxApp_ = zest::luaToString(itemOrDefault(item, group, "fx_app", "default_fx_app"));
        fxDis_ = zest::luaToString(itemOrDefault(item, group, "fx_dis", "default_fx_dis"));
        soundApp_ = zest::luaToString(group["sound_app_name"]);
        soundDis_ = zest::luaToString(group["sound_dis_name"]);
        intersect_ = zest::luaToString(item["intersect"]);
        nodeName_ = zest::luaToString(item["node"]);
    }
    {
        zest::Lua::StackValue windows = popupGlobal("windows");
        zest::Lua::StackValue style = windows.isTable() ? windows[win_] : windows;
        zest::Lua::StackValue nodes = style.isTable() ? style["node"] : style;
        zest::Lua::StackValue spots = style.isTable() ? style["hotspot"] : style;
        if (!nodes.isTable() || !spots.isTable()) {
            ZLOGF(zest::kLogError,
                  boost::format("cover window [%1%] of cover node [%2%] in group [%3%] not found") %
                      win_ % key % name);
            return false;
        }
        for (int c = 0; c < kCoverCorners; ++c) {
            cornerNodes_[c] = zest::luaToString(nodes[kCornerKeys[c]]);
            // A missing hotspot places its variant on the pointer.
            hotspots_[c] = zest::luaToVector(spots[kCornerKeys[c]]);
        }
    }

    rootNode_ = zest::createNode(kHolderNode);
    fxNode_ = zest::createNode(kHolderNode);
    // Left-up only stands in until the first opening: show takes the content and extra nodes out
    // of the current bubble, so there must be one from the start.
    bubbleNode_ = zest::createNode(cornerNodes_[kCornerLeftUp]);
    contentNode_ = zest::createNode(nodeName_);
    extraNode_ = zest::createNode(kHolderNode);
    // Each level has its own job: render moves the root, effects run on the fx node, and show puts
    // the hotspot on the bubble, so none overwrites another's setting.
    bubbleNode_->addChild(contentNode_, true);
    bubbleNode_->addChild(extraNode_, true);
    fxNode_->addChild(bubbleNode_, true);
    rootNode_->addChild(fxNode_, true);

    enabled_ = true;
    return true;
}

// Runs one step of the item: the area test first, then the end of a fade, then the wait. A
// disabled item reports false, so in the manager's update it does not close other bubbles.
bool CoverNode::update() {
    if (!enabled_) return false;

    const bool inside =
        hasOffset_ ? isMouseInArea(intersectGroup_, intersect_, offset_.x, offset_.y)
                   : isMouseInArea(intersectGroup_, intersect_, kNoAreaPosition, kNoAreaPosition);
    if (inside) {
        if (!shown_ && !waiting_) {
            waiting_ = true;
            timer_ = 0;
        }
    } else {
        if (shown_) startDisappearing();
        waiting_ = false;
    }

    // Visible but not shown means fading. When the effect ends, a wait begun during the fade is
    // dropped too, so a pointer that came back starts from zero on the next frame.
    if (visible_ && !shown_ && isNodeFxFinished(fxNode_)) {
        waiting_ = false;
        shown_ = false;
        visible_ = false;
    }

    if (waiting_) {
        timer_ += zest::getFrameDeltaMs();
        // Strictly greater: with ttime 500 and frames of 100 ms the timer reaches 500 on the fifth
        // frame, and the bubble opens on the sixth, at 600.
        if (timer_ > ttime_) show(true);
    }
    return inside;
}

// visible_ stays set, so render goes on drawing the bubble until update sees the effect finished.
void CoverNode::startDisappearing() {
    if (fxNode_) fxNode_->setFx(fxDis_);
    shown_ = false;
    waiting_ = false;
    zest::playSound(soundDis_, zest::kDefaultFade);
}

// Opening here does not wait for ttime_. Closing acts on a shown bubble only; a wait still running
// is left to go on.
void CoverNode::show(bool on) {
    if (!on) {
        if (shown_) startDisappearing();
        return;
    }
    if (shown_ || !fxNode_) return;

    waiting_ = false;
    shown_ = true;
    visible_ = true;

    const zest::PointF mouse = zest::mousePosition();
    // The old variant goes with its children; they move to the new one.
    fxNode_->removeChild(bubbleNode_, false);
    bubbleNode_->removeChild(contentNode_, false);
    bubbleNode_->removeChild(extraNode_, false);

    const int corner = cornerAt(mouse.x, mouse.y);
    bubbleNode_ = zest::createNode(cornerNodes_[corner]);
    bubbleNode_->setPosition(hotspots_[corner].x, hotspots_[corner].y, true);

    bubbleNode_->addChild(contentNode_, true);
    bubbleNode_->addChild(extraNode_, true);
    fxNode_->addChild(bubbleNode_, true);
    fxNode_->setFx(fxApp_);
    zest::playSound(soundApp_, zest::kDefaultFade);
}

void CoverNode::render() {
    if (!enabled_ || !visible_ || !rootNode_) return;
    // Only an open bubble follows the pointer; a fading one keeps its last position.
    if (shown_) {
        // Beside the pointer as its variant says, unless that would leave the
        // screen or hide the very control the bubble explains.
        const zest::PointF mouse = zest::mousePosition();
        const zest::EngineConfig& cfg = zest::engineConfig();
        const int x = hasOffset_ ? static_cast<int>(offset_.x) : kNoAreaPosition;
        const int y = hasOffset_ ? static_cast<int>(offset_.y) : kNoAreaPosition;
        const zest::PointF at = placePopup(
            popupExtent(rootNode_, mouse), mouse, areaBounds(intersectGroup_, intersect_, x, y),
            static_cast<float>(cfg.screenWidth), static_cast<float>(cfg.screenHeight));
        rootNode_->setPosition(at.x, at.y, true);
    }
    zest::drawNode(rootNode_);
}

// waiting_ and enabled_ are left alone, so an item under a resting pointer can still open once its
// wait runs out.
void CoverNode::reset() {
    shown_ = false;
    visible_ = false;
}

void CoverNode::setNode(const zest::NodePtr& node) {
    if (!node || !bubbleNode_) return;
    // Taken out before extraNode_ is replaced, as the old pointer is needed to name the child.
    // load gives the item an empty holder here, so the first call has one to remove too.
    bubbleNode_->removeChild(extraNode_, false);
    extraNode_ = node->copy(true);
    bubbleNode_->addChild(extraNode_, true);
}

void CoverNode::setIntersect(const std::string& intersect) { intersect_ = intersect; }

void CoverNode::setEnabled(bool on) {
    enabled_ = on;
    // Turning the item on again finds it idle with its nodes intact; the next update with the
    // pointer inside starts the wait from zero.
    if (!on) {
        shown_ = false;
        waiting_ = false;
        visible_ = false;
    }
}

void CoverNode::setOffset(float x, float y) {
    hasOffset_ = true;
    offset_ = zest::PointF(x, y);
}

// --- CoverNodeManager --------------------------------------------------------

CoverNodeManager::~CoverNodeManager() {
    used_.fill(false);
    for (std::string& s : itemNames_) s.clear();
    for (std::string& s : itemKeys_) s.clear();
}

void CoverNodeManager::load(const std::string& managerName) {
    used_.fill(false);
    managerName_ = managerName;

    std::array<std::string, kItems> names;
    std::array<std::string, kItems> keys;
    int count = 0;
    if (!g_popupsState->popups) {
        ZLOGF(zest::kLogError, boost::format("cover node manager [%1%] not found") % managerName);
        return;
    }
    {
        zest::Lua::StackValue managers = popupGlobal("managers");
        zest::Lua::StackValue list = managers.isTable() ? managers[managerName] : managers;
        if (!list.isTable()) {
            ZLOGF(zest::kLogError,
                  boost::format("cover node manager [%1%] not found") % managerName);
            return;
        }
        for (int i = 1; i <= kItems; ++i) {
            zest::Lua::StackValue pair = list[i];
            if (!pair.isTable()) break;
            names[count] = zest::luaToString(pair[1]);
            keys[count] = zest::luaToString(pair[2]);
            ++count;
        }
    }
    // Loaded after the list is let go: loading reads the same state.
    for (int i = 0; i < count; ++i) add(names[i], keys[i]);
}

void CoverNodeManager::add(const std::string& name, const std::string& key) {
    int slot = 0;
    while (slot < kItems && used_[slot]) ++slot;
    if (slot == kItems) return;
    // The slot is marked used last. If the second of three pairs fails to load into an empty
    // manager, slot 1 stays free and the third pair takes it, so slots need not match list
    // positions.
    if (!items_[slot].load(name, key)) return;
    itemNames_[slot] = name;
    itemKeys_[slot] = key;
    used_[slot] = true;
}

// Open bubbles are updated first, so one the pointer has left starts to fade before another item
// is considered. The second pass then tests closed items in slot order and stops at the first one
// under the pointer.
void CoverNodeManager::update() {
    int last = 1000;
    for (int i = 0; i < kItems; ++i) {
        if (!used_[i] || !items_[i].isShown()) continue;
        items_[i].update();
        last = i;
    }
    // With a bubble open in slot 5 only slots 0 to 4 are tried, which gives lower slots precedence
    // and keeps slot 5 from a second update in the same frame.
    for (int j = 0; j < kItems && j < last; ++j) {
        if (!used_[j] || items_[j].isShown()) continue;
        if (!items_[j].update()) continue;
        // The item under the pointer may only have begun its wait, yet bubbles open in other slots
        // start to close now.
        for (int k = 0; k < kItems; ++k)
            if (k != j && used_[k] && items_[k].isShown()) items_[k].show(false);
        break;
    }
}

void CoverNodeManager::render() {
    for (int i = 0; i < kItems; ++i)
        if (used_[i]) items_[i].render();
}

void CoverNodeManager::showAll(bool on) {
    for (int i = 0; i < kItems; ++i)
        if (used_[i]) items_[i].show(on);
}

void CoverNodeManager::setEnabled(bool on) {
    for (int i = 0; i < kItems; ++i)
        if (used_[i]) items_[i].setEnabled(on);
}

void CoverNodeManager::hideAll() {
    for (int i = 0; i < kItems; ++i)
        if (used_[i]) items_[i].reset();
}

// Pairs are not checked for duplicates when added: one listed twice fills two slots, and the calls
// that take a pair reach the lower one.
int CoverNodeManager::indexOf(const std::string& name, const std::string& key) const {
    for (int i = 0; i < kItems; ++i)
        if (used_[i] && items_[i].name() == name && items_[i].key() == key) return i;
    return -1;
}

void CoverNodeManager::setItemEnabled(const std::string& name, const std::string& key, bool on) {
    const int i = indexOf(name, key);
    if (i >= 0) items_[i].setEnabled(on);
}

void CoverNodeManager::setItemOffset(const std::string& name, const std::string& key, float x,
                                     float y) {
    const int i = indexOf(name, key);
    if (i >= 0) items_[i].setOffset(x, y);
}

void CoverNodeManager::setItemNode(const std::string& name, const std::string& key,
                                   const zest::NodePtr& node) {
    const int i = indexOf(name, key);
    if (i >= 0) items_[i].setNode(node);
}

void CoverNodeManager::setItemIntersect(const std::string& name, const std::string& key,
                                        const std::string& intersect) {
    const int i = indexOf(name, key);
    if (i >= 0) items_[i].setIntersect(intersect);
}

}  // namespace shell
