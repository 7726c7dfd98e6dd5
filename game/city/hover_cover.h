// The lit picture over the castle or the museum while the mouse is on it,
// with a sparkle of particles that follows the pointer. The cover comes
// with "m_mousecover_cover" and goes with "m_mousecover_uncover"; the
// sparkle ("m_mousecover_in") emits only while the cover is up, and its
// live particles run out by themselves after.
#pragma once

#include <memory>
#include <string>

#include "z_node.h"
#include "z_particle_node.h"

namespace city {

struct HoverCover {
    bool shown = false;
    bool hiding = false;  // the uncover effect is still running
    zest::NodePtr cover;
    std::shared_ptr<zest::ParticleNode> sparkle;

    // The cover node by name and the sparkle, its emission stopped.
    void load(const std::string& coverNode);
    // The hover step of an object whose hit area holds the mouse (`inside`):
    // true when it takes the mouse, which no object asked before has taken;
    // the cover comes up then, else it goes (when up).
    bool hover(bool inside);
    // Down at once, without the uncover effect: the sparkle stops emitting
    // and the next hover step decides anew.
    void clear();
    // The hiding ends with the uncover effect (a cover without an effect
    // counts as hidden at once).
    void frame();
    // The cover in the front row while shown or hiding.
    void renderCover() const;
    // The sparkle at the mouse, in the front row, every frame.
    void renderSparkle() const;
};

}  // namespace city
