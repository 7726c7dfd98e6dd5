/*
 * Runs a person's steps in three stages that share its `ManRecord`: `loadStep` copies a step's Lua
 * table into the record, `stepScript` advances its clock or effect and moves on at the end, and
 * `addToDrawList` turns the state into facing, alpha and place. The active figure node itself
 * holds where the person stands. A walk writes that place only when it is drawn, and the next step
 * reads it from there, so figures may be replaced only after their position has been taken.
 */
#include "city/step_scripts.h"

#include <boost/format.hpp>

#include "backgrounds/scrolling_layer.h"
#include "city/city_scene.h"
#include "city/depth_draw_list.h"
#include "city/people.h"
#include "shell/scene_nodes.h"
#include "z_core.h"
#include "z_random.h"

namespace city {

namespace M_MAN {

namespace {

const char* const kNone[] = {nullptr};
const char* const kPause[] = {"pause", nullptr};
const char* const kMove[] = {"node", nullptr};
const char* const kStay[] = {"node", "ttime", nullptr};
const char* const kGoto[] = {"node", "dest_rect", nullptr};

bool isMove(const std::string& t) { return t == "step_move" || t == "step_goto"; }
bool isStay(const std::string& t) { return t == "step_stayanim_time" || t == "step_stayfx_time"; }

// Lua arrays count from 1: {1000, 3000} gives its bounds as entries 1 and 2, and each start of the
// step draws anew.
int drawPair(const zest::Lua::StackValue& pair) {
    return zest::randomInRange(pair[1].toInt(), pair[2].toInt());
}

zest::PointF randomPointOf(const zest::Rect& r) {
    return zest::randomPointBetween(r.x1, r.y1, r.x2, r.y2);
}

zest::PointF positionOf(const ManRecord& m) {
    const zest::NodePtr& n = m.nodes[m.activeNode];
    if (!n) return {};
    const zest::hgeVector p = n->getPosition();
    return {p.x, p.y};
}

// New figures from "node": the left one, then the right one.
void createFigures(ManRecord& m, const zest::Lua::StackValue& step) {
    const zest::Lua::StackValue names = step["node"];
    for (int i = 0; i < 2; ++i) {
        m.nodeNames[i] = names[i + 1].toString();
        m.nodes[i] = shell::createSceneNode(m.nodeNames[i]);
    }
}

// Both figures get the place, so that a later change of facing does not make the person jump.
void placeFigures(ManRecord& m, const zest::PointF& p) {
    for (const zest::NodePtr& n : m.nodes)
        if (n) n->setPosition(p.x, p.y, true);
}

void startStay(ManRecord& m, const zest::Lua::StackValue& step) {
    m.stayMs = drawPair(step["ttime"]);
    m.elapsedMs = 0;
    m.lookX = step["dirx"].toInt();
}

// Starts the effect by its name. Steps that need their own start and end points call
// `startWithEnd` after this.
void startMotion(ManRecord& m, const zest::Lua::StackValue& step) {
    m.effectName = step["fx"].toString();
    m.motionFx.startNamed(m.effectName, zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos,
                          zest::Fx::kDescriptorPos, zest::Fx::kDescriptorPos);
}

void faceByMotion(ManRecord& m) {
    m.activeNode = facesLeft(m.motionFx.getDirection() * kDegreesPerRadian) ? 0 : 1;
}

void faceByLook(ManRecord& m) {
    // With `lookX` 300 a person at x = 420 faces left; when both are equal it faces right.
    m.activeNode = static_cast<float>(m.lookX) < positionOf(m).x ? 0 : 1;
}

void addAtPersonRow(const ManRecord& m, const zest::NodePtr& node) {
    if (!node) return;
    // `customZ` shifts only the drawing order, not the picture: y = 312.7 with `customZ` -20 sorts
    // at row 292.
    if (m.hasCustomZ)
        depthDrawList().addAtRow(node, static_cast<int>(node->getPosition().y) + m.customZ);
    else
        depthDrawList().addAtNodeY(node);
}

void setAlpha(const zest::NodePtr& node, int a) {
    // The factor is 1/255, turning 0 to 255 into 0 to 1. The node's tint is set to white as well.
    if (node) node->setColor(zest::Color(1, 1, 1, static_cast<float>(a) * 0.003921569f));
}

// The carrier and the marker follow the person's figure.
void addFollower(const ManRecord& m, const zest::NodePtr& node, int a) {
    if (!node) return;
    const zest::PointF p = positionOf(m);
    // Moved before it is listed, since its row is taken from its own position.
    node->setPosition(p.x, p.y, true);
    setAlpha(node, a);
    addAtPersonRow(m, node);
}

}  // namespace

// An angle and its negative turn give the same answer: 180 and -180 are left, 0 is right. Straight
// up or down, at exactly 90 or 270, counts as right.
bool facesLeft(float d) { return (d > 90.0f && d < 270.0f) || (d > -270.0f && d < -90.0f); }

// Lists only fields that must be tables; "fx" and "dirx" are read as plain values and so are not
// named.
const char* const* tablesOfStep(const std::string& type) {
    if (type == "step_nodraw" || type == "step_pause") return kPause;
    if (type == "step_move") return kMove;
    if (type == "step_goto") return kGoto;
    if (isStay(type)) return kStay;
    return kNone;
}

// When the person or the mode is no table, that value itself is returned, so one `isTable` test by
// the caller covers all three levels.
zest::Lua::StackValue stepTable(const ManRecord& m, const std::string& modeName, int n) {
    const zest::Lua::StackValue person = M_MAP::peopleScript().global(m.key);
    const zest::Lua::StackValue mode = person.isTable() ? person[modeName] : person;
    const std::string name = (boost::format("step_%1%") % n).str();
    return mode.isTable() ? mode[name] : mode;
}

void loadStep(ManRecord& m) {
    const zest::Lua::StackValue step = stepTable(m, m.modeName, m.currentStep + 1);
    // The load checked every step; a table gone since reads as a step of
    // no kind, which waits until the person leaves the map.
    if (!step.isTable()) {
        m.stepType.clear();
        m.drawnInStep = true;
        return;
    }
    m.stepType = step["type"].toString();
    m.drawnInStep = true;
    const std::string& t = m.stepType;
    // These kinds create no figures: a pause goes on showing those of the step before, at their
    // last place.
    if (t == "step_nodraw" || t == "step_pause") {
        m.drawnInStep = t != "step_nodraw";
        m.pauseMs = drawPair(step["pause"]);
        m.elapsedMs = 0;
    } else if (t == "step_move") {
        startMotion(m, step);
        createFigures(m, step);
    } else if (t == "step_stayanim_time") {
        // Taken first, because `createFigures` replaces the nodes that hold the position.
        const zest::PointF p = positionOf(m);
        createFigures(m, step);
        placeFigures(m, p);
        startStay(m, step);
    } else if (t == "step_goto") {
        backgrounds::readRect(m.destRect, step["dest_rect"]);
        startMotion(m, step);
        const zest::PointF d = randomPointOf(m.destRect);
        // The start point is read from the old figures. The new ones need no placing here, as
        // drawing puts the active one on the path.
        const zest::PointF p = positionOf(m);
        m.motionFx.startWithEnd(p.x, p.y, d.x, d.y);
        createFigures(m, step);
    } else if (t == "step_stayfx_time") {
        const zest::PointF p = positionOf(m);
        createFigures(m, step);
        placeFigures(m, p);
        startMotion(m, step);
        // This step does not read "dest_rect" itself, so the area is whatever the record holds.
        // The end point does not move the person, since drawing takes only the alpha from this
        // effect.
        const zest::PointF d = randomPointOf(m.destRect);
        m.motionFx.startWithEnd(p.x, p.y, d.x, d.y);
        startStay(m, step);
    }
}

void stepScript(int index) {
    ManRecord& m = man(index);
    const int ms = zest::getFrameDeltaMs();
    const std::string& t = m.stepType;
    bool ended = false;
    if (t == "step_nodraw" || t == "step_pause") {
        m.elapsedMs += ms;
        ended = m.elapsedMs > m.pauseMs;
    } else if (isMove(t)) {
        m.motionFx.update(-1.0f);
        ended = m.motionFx.isFinished();
    } else if (t == "step_stayanim_time") {
        m.elapsedMs += ms;
        ended = m.elapsedMs > m.stayMs;
    } else if (t == "step_stayfx_time") {
        m.motionFx.update(-1.0f);
        m.elapsedMs += ms;
        // The drawn time ends the step, whether or not its effect has finished.
        ended = m.elapsedMs > m.stayMs;
    }
    // At most one step ends per frame, and time beyond its end is not carried over. A pause of 0
    // therefore still takes a frame.
    if (!ended) return;
    m.currentStep += 1;
    // With three steps, `currentStep` going from 2 to 3 leaves the mode and a new one is drawn.
    if (m.currentStep < m.stepCount)
        loadStep(m);
    else
        startMode(index, -1);
}

void addToDrawList(ManRecord& m) {
    int a = 255;
    const std::string& t = m.stepType;
    // Leaves before the followers too, so neither icon nor arrow betrays an invisible person.
    if (t == "step_nodraw") return;
    if (t == "step_pause") {
        addAtPersonRow(m, m.nodes[m.activeNode]);
    } else if (isMove(t)) {
        a = static_cast<int>(m.motionFx.getAlpha());
        // The facing is settled before the figure is picked, because only the active one is moved
        // and the other keeps an older place.
        faceByMotion(m);
        const zest::NodePtr& figure = m.nodes[m.activeNode];
        if (figure) {
            setAlpha(figure, a);
            const zest::hgeVector p = m.motionFx.getPosition();
            figure->setPosition(p.x, p.y, true);
        }
        addAtPersonRow(m, figure);
    } else if (t == "step_stayanim_time") {
        faceByLook(m);
        addAtPersonRow(m, m.nodes[m.activeNode]);
    } else if (t == "step_stayfx_time") {
        a = static_cast<int>(m.motionFx.getAlpha());
        faceByLook(m);
        setAlpha(m.nodes[m.activeNode], a);
        addAtPersonRow(m, m.nodes[m.activeNode]);
    }
    // `a` is the figure's effect alpha, or 255 in steps without an effect, so icon and arrow fade
    // together with a walking person.
    if (m.iconShowing && !m.clicked && M_MAP::state().moodIconsEnabled)
        addFollower(m, m.iconHolder, a);
    if (m.clicked) addFollower(m, m.arrowNode, a);
}

}  // namespace M_MAN

}  // namespace city
