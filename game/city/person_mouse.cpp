/*
 * Each input step asks, person by person, whether the figure's hit area is under a mouse that is
 * still free, and turns the answer into a card click, a running hover time or a name label. The
 * label lives in the scene state and serves one person at a time: its key together with the
 * person's own `nameShown` tells whose it is. The hover result is kept outside the person's record
 * and stays valid until that person is handled again or its hover is cleared.
 */
#include "city/person_mouse.h"

#include <array>
#include <boost/format.hpp>

#include "city/city_scene.h"
#include "city/houses.h"
#include "city/m_man_info.h"
#include "city/opinions.h"
#include "city/people.h"
#include "shell/gameplay_log.h"
#include "shell/intersect_areas.h"
#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/window_table.h"
#include "z_config.h"
#include "z_core.h"
#include "z_input.h"
#include "z_random.h"
#include "z_sound.h"
#include "z_text_node.h"

namespace city {
namespace M_MAN {

namespace {

struct HoverState {
    std::array<bool, kMaxPeople> hovered{};
};
shell::ModuleState<HoverState> g_hover;

bool validIndex(int index) { return index >= 0 && index < kMaxPeople; }

// The active figure's place, truncated to whole pixels as the hit area
// takes it; false when the person has no figure.
bool figurePlace(const ManRecord& m, int& x, int& y) {
    const zest::NodePtr& n = m.nodes[m.activeNode];
    if (!n) return false;
    const zest::hgeVector p = n->getPosition();
    x = static_cast<int>(p.x);
    y = static_cast<int>(p.y);
    return true;
}

bool mouseOn(const ManRecord& m) {
    int x = 0, y = 0;
    return figurePlace(m, x, y) && shell::isMouseInArea("map", "man", x, y);
}

// The window is opened first and then filled. `clicked` also switches the drawing in
// `addToDrawList` from the mood icon to the arrow over the person.
void click(ManRecord& m) {
    M_MAN_INFO::open();
    M_MAN_INFO::showPerson(m.displayName, m.actionText, m.opinionText,
                           m.faceNode + faceSuffix(m.mood));
    m.clicked = true;
    m.iconShowing = false;
    shell::writeGameplayLog((boost::format("+++ CLICK MAN: name = %1% +++") % m.displayName).str());
    const int n = zest::randomInRange(0, 5) + 1;
    const char* voice = m.manType == "woman" ? "woman_click_%1%" : "man_click_%1%";
    M_MAP::playSceneSound((boost::format(voice) % n).str(), zest::kDefaultFade);
}

void showName(ManRecord& m, SceneState& s) {
    m.hoverMs = 0;
    m.nameShown = true;
    s.personLabelShown = true;
    s.personLabelKey = m.key;
    const float half = static_cast<float>(zest::engineConfig().screenWidth / 2);
    // A pointer in the left half takes side 1, otherwise side 0: at a width of 1024, x = 511 gives
    // 1 and x = 512 gives 0. The side is stored because the label must later be closed on the same
    // side, even if the pointer has crossed the middle since.
    s.personLabelSide = zest::mousePosition().x < half ? 1 : 0;
    if (auto line =
            std::dynamic_pointer_cast<zest::TextNode>(s.personLabelLine1[s.personLabelSide]))
        line->setText(m.displayName);
    if (s.personLabelFrame[s.personLabelSide])
        s.personLabelFrame[s.personLabelSide]->setFx("m_covertext_man_app");
    M_MAP::playSceneSound("city_covertext_app", zest::kDefaultFade);
}

}  // namespace

// Horses are told by their key, spectators by their kind.
bool takesNoClick(const std::string& key, const std::string& kind) {
    static const char* const horses[] = {"man_stable_horse_1", "man_other_horse_1",
                                         "man_other_horse_2",  "man_other_horse_3",
                                         "man_other_horse_4",  "man_other_horse_5"};
    for (const char* h : horses)
        if (key == h) return true;
    return kind == "specstadium" || kind == "spectheatre";
}

void handleInput(int index) {
    if (!validIndex(index)) return;
    ManRecord& m = man(index);
    // Cleared before the visibility test, so that a person who has left the map does not go on
    // counting as hovered.
    g_hover->hovered[index] = false;
    if (!m.visible) return;
    SceneState& s = M_MAP::state();
    const int ms = zest::getFrameDeltaMs();

    // `drawnInStep` is false during "step_nodraw", when the figure still has a position but must
    // not react.
    const bool over = m.scriptStarted && m.drawnInStep && !s.mouseTaken && mouseOn(m);
    g_hover->hovered[index] = over;
    if (over) {
        M_MAP::takeMouse();
        // A second card never opens over the first: the card has one record,
        // which a second open would take from under it.
        if (!takesNoClick(m.key, m.manType) && shell::keyClick.isReleased() &&
            !shell::isWindowOpen(shell::WindowId::M_MAN_INFO))
            click(m);
    } else {
        // The rest on the person has to be unbroken; leaving it starts the count again from 0.
        m.hoverMs = 0;
    }

    // Only the label's owner closes it. `nameShown` drops at once, so the closing effect is
    // started a single time.
    if (s.personLabelShown && s.personLabelKey == m.key && m.nameShown && !over) {
        m.nameShown = false;
        if (s.personLabelFrame[s.personLabelSide])
            s.personLabelFrame[s.personLabelSide]->setFx("m_covertext_man_dis");
    }
    // The time must exceed `coverTextTime`: with 500 and frames of 20 ms, the 25th frame reaches
    // 500 and shows nothing, the 26th opens the name. No time is counted while a label is still
    // up.
    if (!s.personLabelShown && !m.nameShown && over) {
        m.hoverMs += ms;
        if (m.hoverMs > m.coverTextTime) showName(m, s);
    }
    if (m.nameShown) {
        M_HOUSES::houses().houseHoverTexts.reset();
        s.hoverTexts.reset();
    }
}

bool hovered(int index) { return validIndex(index) && g_hover->hovered[index]; }

void clearHover(int index) {
    if (!validIndex(index)) return;
    man(index).nameShown = false;
    g_hover->hovered[index] = false;
}

// `at` is left untouched when the answer is false.
bool standsForAClick(int index, zest::PointF& at) {
    if (!validIndex(index)) return false;
    const ManRecord& m = man(index);
    int x = 0, y = 0;
    if (!m.visible || !m.scriptStarted || !m.drawnInStep || takesNoClick(m.key, m.manType) ||
        !figurePlace(m, x, y))
        return false;
    const shell::AreaBounds b = shell::areaBounds("map", "man", x, y);
    if (!b.found) return false;
    at = zest::PointF((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
    return true;
}

void installReactionHooks(PeopleHooks& hooks) {
    hooks.input = handleInput;
    hooks.hovered = hovered;
    hooks.clearHover = clearHover;
    hooks.moodIconUp = [](int index) { return man(index).iconShowing; };
}

}  // namespace M_MAN
}  // namespace city
