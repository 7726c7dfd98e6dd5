// Hover texts: a short caption beside the mouse pointer once it has rested
// on a hit area for a while. A screen binds a manager to a section of
// "covertext.lua" (read once at start-up into a private Lua state) and adds
// the entries it wants by name:
//   covertext[section] = { default_… keys, [entry] = { ttime, intersect, text } }
// Only one caption is up at a time, on the left or the right of the pointer
// depending on the screen half, and whole on the screen; a screen whose
// panels stand over the scene names their boxes, and the caption keeps clear
// of them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "z_draw_bounds.h"
#include "z_node.h"

namespace shell {

// Runs shared_config_dir + "covertext.lua" in the hover-text state. A file
// that is missing or does not run is logged with its first error
// (runContentFile) and the game goes on: the sections it did not set are
// absent. Loading again starts from an empty state.
void loadCoverTexts();

class CoverTextManager {
public:
    static constexpr int kEntries = 100;

    CoverTextManager() = default;
    ~CoverTextManager();
    CoverTextManager(const CoverTextManager&) = delete;
    CoverTextManager& operator=(const CoverTextManager&) = delete;
    // Moved with the record that owns it: a fresh record replaces the old.
    CoverTextManager(CoverTextManager&&) = default;
    CoverTextManager& operator=(CoverTextManager&&) = default;

    // Binds the manager to covertext[section], drops every entry and goes
    // idle. A section missing from the file is logged; the manager then has
    // an empty popup and every add is skipped.
    void init(const std::string& section);
    // Adds covertext[section][name] after the entries already there. Skipped
    // when the manager is full, the name is empty, the entry is missing
    // (logged) or it has no `intersect` or no `text`.
    void add(const std::string& name);
    // Drops the first entry of that name; the caption stops being drawn at
    // once.
    void remove(const std::string& name);
    // Per frame from the owner's update step.
    void update();
    // Per frame from the owner's render step: beside the pointer, moved as
    // little as it takes to stand whole on the screen and clear of every box
    // of `keepOut` (the panels over the scene).
    void render(const std::vector<zest::DrawnBounds>& keepOut = {});
    // The box the letters of entry `entry`'s caption would cover with the
    // pointer at `pointer`, placed as `render` places it; nothing is shown.
    zest::DrawnBounds captionBox(int entry, zest::PointF pointer,
                                 const std::vector<zest::DrawnBounds>& keepOut) const;
    // Back to idle at once; the nodes are kept.
    void reset();

    const std::string& section() const { return section_; }
    const std::string& intersectGroup() const { return intersectGroup_; }
    int count() const { return count_; }
    const std::string& name(int i) const { return names_[i]; }
    int wait(int i) const { return waits_[i]; }
    const std::string& intersect(int i) const { return intersects_[i]; }
    const std::string& text(int i) const { return texts_[i]; }
    bool isShown() const { return shown_; }
    bool hasAppeared() const { return appeared_; }
    bool isReady() const { return ready_; }
    int current() const { return current_; }
    int previous() const { return previous_; }
    int timer() const { return timer_; }
    zest::NodePtr popupNode() const { return popupNode_; }
    zest::NodePtr textNode() const { return textNode_; }

private:
    void open(int entry);
    // A new text node of entry `entry`'s caption, of the kind for the screen
    // half the pointer is in.
    zest::NodePtr captionNode(int entry, zest::PointF pointer) const;

    bool shown_ = false;
    std::string section_;
    std::string popupName_;
    std::string intersectGroup_;
    std::array<std::string, kEntries> names_;
    std::array<int, kEntries> waits_{};
    std::array<std::string, kEntries> intersects_;
    std::array<std::string, kEntries> texts_;
    bool hasText_ = false;
    zest::NodePtr popupNode_;
    zest::NodePtr textNode_;
    int current_ = -1;
    int previous_ = -1;
    int timer_ = 0;
    bool appeared_ = false;
    bool ready_ = false;
    int count_ = 0;
    std::string soundApp_, soundDis_;
};

}  // namespace shell
