/*
 * Turns the people file's tables into a fixed array of person records and decides who is on the
 * map and in which mode. Loading checks a person's tables first and marks the record usable only
 * if they are complete; every later step depends on that mark. A refresh tests the person's
 * conditions, and on a new appearance it also tests the modes, places the person and starts a
 * mode. After that the frame pass runs the step script and the mood icon for visible persons only.
 */
#include "city/people.h"

#include <boost/format.hpp>
#include <memory>

#include "backgrounds/scrolling_layer.h"
#include "city/building_catalogue.h"
#include "city/building_slots.h"
#include "city/city_economy.h"
#include "city/houses.h"
#include "city/opinions.h"
#include "city/person_mouse.h"
#include "city/step_scripts.h"
#include "shell/module_state.h"
#include "shell/scene_nodes.h"
#include "shell/window_texts.h"
#include "z_log.h"
#include "z_random.h"

namespace city {

namespace {

using zest::Lua::StackValue;

struct People {
    std::array<ManRecord, kMaxPeople> men;
    bool iconTimeLogged = false;
};
// Some 4 MB of records: made on the heap.
struct PeopleHolder {
    std::unique_ptr<People> people = std::make_unique<People>();
};
shell::ModuleState<PeopleHolder> g_people;

std::string modeTableName(int n) { return (boost::format("mode_%1%") % n).str(); }
std::string stepName(int n) { return (boost::format("step_%1%") % n).str(); }

void logMissing(const std::string& key, const std::string& name) {
    ZLOGF(
        zest::kLogError,
        boost::format("person [%1%] of the people file has no table [%2%]; it stays off the map") %
            key % name);
}

// Every step of a mode until the first gap (at most 50) has the tables its
// kind reads; "step_1" must be there.
bool checkMode(const std::string& key, const StackValue& mode, const std::string& modeName) {
    // Steps behind a gap are neither checked here nor run: with step_1, step_2 and step_4 the mode
    // ends after step_2, because `countSteps` stops at the same gap.
    for (int n = 1; n <= kMaxSteps; ++n) {
        const StackValue step = mode[stepName(n)];
        if (!step.isTable()) {
            if (n > 1) break;
            logMissing(key, modeName + "." + stepName(n));
            return false;
        }
        // The list of table names for a step type ends with a null pointer, which ends the loop.
        for (const char* const* t = M_MAN::tablesOfStep(step["type"].toString()); *t; ++t) {
            if (step[*t].isTable()) continue;
            logMissing(key, modeName + "." + stepName(n) + "." + *t);
            return false;
        }
    }
    return true;
}

// Whether the person's table holds every table its load and its steps read;
// the first fault is logged with its name.
bool checkPerson(const std::string& key, const StackValue& table, int modeCount) {
    if (!table.isTable()) {
        logMissing(key, key);
        return false;
    }
    for (const char* name : {"start_pos_rect", "add_term"})
        if (!table[name].isTable()) {
            logMissing(key, name);
            return false;
        }
    // Tested only when there are modes; a person without any gets the message about mode_1 below
    // instead.
    if (modeCount > 0 && !table["ver_modes"].isTable()) {
        logMissing(key, "ver_modes");
        return false;
    }
    if (modeCount == 0) {
        // At the end of its first mode it would ask for mode 1.
        ZLOGF(zest::kLogError,
              boost::format("person [%1%] of the people file has no mode_1; it stays off the map") %
                  key);
        return false;
    }
    for (int n = 0; n <= modeCount; ++n) {
        const std::string name = modeTableName(n);
        const StackValue mode = table[name];
        // mode_0 is optional. When it is absent, `startMode` draws one of the numbered modes
        // instead.
        if (n == 0 && !mode.isTable()) continue;
        if (!checkMode(key, mode, name)) return false;
    }
    return true;
}

// Counts from mode_1 up to the first gap: mode_1 and mode_3 alone give 1. mode_0 is not part of
// the count.
int countModes(const StackValue& table) {
    int count = 0;
    while (count < kMaxModes && table[modeTableName(count + 1)].isTable()) ++count;
    return count;
}

// One { kind, value } entry into the term arrays at `at`.
void readTerm(const std::string& key, const StackValue& entry, std::string& kind, std::string& text,
              int& number) {
    kind = entry[1].toString();
    // Both values are reset first, so a kind that uses only one of them, or none, leaves no old
    // content in the other.
    text.clear();
    number = 0;
    if (kind == "buildwork" || kind == "build") {
        text = entry[2].toString();
        // The name is turned into an index and back; a name that does not come back unchanged is
        // not in the catalogue. This only warns, and the term is kept.
        if (buildingNameFromIndex(buildingIndexFromName(text)) != text)
            ZLOGF(zest::kLogWarning,
                  boost::format("person [%1%]: [%2%] names no building; its term tests mill_1") %
                      key % text);
    } else if (kind == "house") {
        // The file counts houses from 1 and the code from 0, so house 3 is stored as 2. The
        // warning adds the 1 again to show the file's number.
        number = entry[2].toInt() - 1;
        if (number < 0 || number >= kMaxHouses)
            ZLOGF(zest::kLogWarning,
                  boost::format("person [%1%]: house [%2%] is not one of 1 to %3%; its term never "
                                "holds") %
                      key % (number + 1) % kMaxHouses);
    } else if (kind == "mantotal" || kind == "manwork" || kind == "manfree") {
        number = entry[2].toInt();
    }
}

// Up to ten terms of `list` while each is a table; returns their count.
template <class Kinds, class Numbers>
int readTerms(const std::string& key, const StackValue& list, Kinds& kinds, Kinds& texts,
              Numbers& numbers, int base) {
    // All blocks share flat arrays, each starting at a multiple of `kMaxTermsPerMode`. The third
    // term of the second block lands at `kMaxTermsPerMode` + 2.
    int count = 0;
    for (int t = 1; t <= kMaxTermsPerMode; ++t) {
        const StackValue entry = list[t];
        if (!entry.isTable()) break;
        readTerm(key, entry, kinds[base + t - 1], texts[base + t - 1], numbers[base + t - 1]);
        ++count;
    }
    return count;
}

void placeAtStart(ManRecord& m) {
    const zest::Rect& r = m.startRect;
    // One random point is drawn for all nodes, so that the person's nodes start at the same spot.
    const zest::PointF p = zest::randomPointBetween(r.x1, r.y1, r.x2, r.y2);
    for (const zest::NodePtr& n : m.nodes)
        if (n) n->setPosition(p.x, p.y, true);
}

// `texts.man.<key>`, nil (and logged) when it is missing.
StackValue personTexts(const std::string& key) {
    // Missing texts are only logged. Unlike a missing table in the people file, they do not keep
    // the person off the map.
    const StackValue man = shell::field(zest::Lua::State::instance().global("texts"), "man");
    if (!man.isTable()) {
        ZLOGF(zest::kLogError,
              boost::format("texts.man is missing; person [%1%] has no texts") % key);
        return man;
    }
    const StackValue own = man[key];
    if (!own.isTable())
        ZLOGF(zest::kLogError,
              boost::format("texts.man.%1% is missing; the person has no texts") % key);
    return own;
}

void readIconTime(ManRecord& m) {
    const StackValue pair = M_MAP::peopleScript().global("icon_time");
    if (!pair.isTable()) {
        if (!g_people->people->iconTimeLogged)
            ZLOG(zest::kLogError, "the people file has no icon_time; read as {0, 0}");
        g_people->people->iconTimeLogged = true;
        m.iconPeriodMs = zest::randomInRange(0, 0);
    } else {
        // The upper bound is not reached: {3000, 5000} gives a period from 3000 to 4999 ms.
        m.iconPeriodMs = zest::randomInRange(pair[1].toInt(), pair[2].toInt());
    }
    // Starting part of the way through the period spreads the first icons out. With a period of
    // 4000 and a timer of 1500, the first one is due after about 2500 ms.
    m.iconTimerMs = zest::randomInRange(0, m.iconPeriodMs);
}

// One true term is enough, and a mode without terms is open to the person.
bool modeHolds(const ManRecord& m, int mode) {
    if (m.termCounts[mode] == 0) return true;
    const int base = mode * kMaxTermsPerMode;
    for (int t = 0; t < m.termCounts[mode]; ++t)
        if (M_MAN::termHolds(m.termKinds[base + t], m.termTexts[base + t], m.termNumbers[base + t]))
            return true;
    return false;
}

// Every group must have at least one true term. Without groups the person passes, while a group
// that is there but holds no terms fails and keeps the person off the map.
bool groupsPass(const ManRecord& m) {
    for (int g = 0; g < m.addGroupCount; ++g) {
        const int base = g * kMaxTermsPerMode;
        bool passes = false;
        for (int t = 0; t < m.addTermCounts[g] && !passes; ++t)
            passes = M_MAN::termHolds(m.addTermKinds[base + t], m.addTermTexts[base + t],
                                      m.addTermNumbers[base + t]);
        if (!passes) return false;
    }
    return true;
}

// Reads the steps of the mode named in `modeName`, so that name must be set before the call.
int countSteps(const ManRecord& m) {
    int count = 0;
    while (count < kMaxSteps && M_MAN::stepTable(m, m.modeName, count + 1).isTable()) ++count;
    return count;
}

}  // namespace

namespace M_MAN {

// The index is not checked here; callers must keep it within the array of `kMaxPeople` records.
ManRecord& man(int index) { return g_people->people->men[index]; }

void load(int index, const std::string& key, const StackValue& table) {
    ManRecord& m = man(index);
    // The whole record is replaced, so nothing of an earlier load survives. An unusable person
    // keeps just its key and stays invisible.
    m = ManRecord();
    m.key = key;
    m.visible = false;
    m.scriptStarted = false;
    const int modeCount = table.isTable() ? countModes(table) : 0;
    m.usable = checkPerson(key, table, modeCount);
    if (!m.usable) return;

    m.modeCount = modeCount;
    const StackValue weights = table["ver_modes"];
    // Lua lists start at 1, so the first weight belongs to mode_1 and is stored at index 0;
    // `modeAllowed` and the term counts are shifted the same way.
    for (int i = 0; i < m.modeCount; ++i) m.modeWeights[i] = weights[i + 1].toInt();
    for (zest::NodePtr& n : m.nodes) n = shell::createSceneNode("noimage");
    for (int i = 0; i < m.modeCount; ++i) {
        m.modeAllowed[i] = true;
        m.termCounts[i] = 0;
        const StackValue terms = table[modeTableName(i + 1)]["term"];
        if (terms.isTable())
            m.termCounts[i] = readTerms(key, terms, m.termKinds, m.termTexts, m.termNumbers,
                                        i * kMaxTermsPerMode);
    }
    backgrounds::readRect(m.startRect, table["start_pos_rect"]);
    // Needs the nodes created above and the rectangle just read.
    placeAtStart(m);

    const StackValue texts = personTexts(key);
    m.displayName = shell::field(texts, "name").toString();
    m.actionText.clear();
    m.opinionText.clear();
    m.faceNode = table["face_node"].toString();
    m.manType = table["man_type"].toString();
    const StackValue customZ = table["custom_z"];
    // Kept apart from the value, because a depth of 0 given in the file differs from none given.
    m.hasCustomZ = !customZ.isNil();
    m.customZ = m.hasCustomZ ? customZ.toInt() : 0;

    m.iconNode = shell::createSceneNode("noimage");
    m.iconHolder = shell::createSceneNode("noimage");
    m.iconHolder->addChild(m.iconNode, false);
    m.arrowNode = shell::createSceneNode("m_man_icon_arrow");
    m.clicked = false;
    m.iconShowing = false;
    readIconTime(m);

    m.addGroupCount = 0;
    m.addTermCounts.fill(0);
    const StackValue groups = table["add_term"];
    for (int g = 1; g <= kMaxAddGroups; ++g) {
        const StackValue group = groups[g];
        // The first gap ends the groups; any behind it are not read.
        if (!group.isTable()) break;
        m.addTermCounts[g - 1] = readTerms(key, group, m.addTermKinds, m.addTermTexts,
                                           m.addTermNumbers, (g - 1) * kMaxTermsPerMode);
        m.addGroupCount += 1;
    }

    m.activeNode = 0;
    m.nameShown = false;
    m.coverTextTime = M_MAP::peopleScript().global("covertext_time").toInt();
    m.hoverMs = 0;
    // If present, this one text stands for the action in every mode, and `startMode` does not look
    // up the text of the single mode.
    const StackValue all = shell::field(texts, "action_mode_all");
    m.hasActionAll = !all.isNil();
    m.actionAllText = m.hasActionAll ? all.toString() : std::string();
}

// "build" asks only that the building stands, "buildwork" also that it works. The people counts
// are minimums: a "mantotal" of 50 holds from a population of 50. An unknown kind never holds.
bool termHolds(const std::string& kind, const std::string& text, int number) {
    if (kind == "buildwork" || kind == "build") {
        const BuildingSlot& slot = buildingSlot(buildingIndexFromName(text));
        return slot.isBuilt && (kind == "build" || slot.isWorking);
    }
    if (kind == "house") return M_HOUSES::isShown(number);
    const CityEconomy& e = cityEconomy();
    if (kind == "mantotal") return e.population >= number;
    if (kind == "manwork") return e.workingMen >= number;
    if (kind == "manfree") return e.freeMen >= number;
    return false;
}

// Adds up the weights of the allowed modes until the sum reaches `r`. With weights {20, 30, 50},
// all allowed, `r` = 20 gives index 0, 21 gives index 1 and 51 gives index 2. The result is -1
// when no mode is allowed or `r` is above the sum.
int chooseMode(const ManRecord& m, int r) {
    int sum = 0;
    for (int i = 0; i < m.modeCount; ++i) {
        if (!m.modeAllowed[i]) continue;
        sum += m.modeWeights[i];
        if (sum >= r) return i;
    }
    return -1;
}

// Brings a person onto the map or takes it off. One that is already there keeps its place, its
// mode and the modes it was allowed on appearing; only its opinion is rated again.
void refresh(int index) {
    ManRecord& m = man(index);
    m.iconShowing = false;
    if (!m.usable || !groupsPass(m)) {
        m.visible = false;
        return;
    }
    if (!m.visible) {
        m.visible = true;
        // Must come before `startMode`, which draws among the allowed modes.
        for (int i = 0; i < m.modeCount; ++i) m.modeAllowed[i] = modeHolds(m, i);
        placeAtStart(m);
        startMode(index, 0);
    }
    // Last, because `updateOpinion` skips a person that is not visible.
    updateOpinion(index);
}

void resetForProfile(int index) {
    ManRecord& m = man(index);
    // Makes `refresh` treat the person as newly appearing, so that its modes, position and script
    // start afresh for the new profile.
    m.visible = false;
    m.scriptStarted = false;
    refresh(index);
}

// `mode` is the number in the table's name, and a negative one asks for a draw. A mode whose table
// is missing is replaced by a draw as well.
void startMode(int index, int mode) {
    ManRecord& m = man(index);
    m.scriptStarted = true;
    bool asked = false;
    if (mode >= 0) {
        m.currentMode = mode;
        m.modeName = modeTableName(mode);
        asked = M_MAP::peopleScript().global(m.key)[m.modeName].isTable();
    }
    if (!asked) {
        int sum = 0;
        // Only allowed modes count, to match the sum in `chooseMode`. If the middle of {20, 30,
        // 50} is not allowed, the total is 70 and the draw runs from 0 to 69.
        for (int i = 0; i < m.modeCount; ++i)
            if (m.modeAllowed[i]) sum += m.modeWeights[i];
        const int chosen = chooseMode(m, zest::randomInRange(0, sum));
        // A drawn index starts at 0 while the tables start at mode_1, hence the 1 added below.
        // With nothing chosen the former index stays: after asking for a missing mode_0 that leads
        // to mode_1.
        if (chosen >= 0) m.currentMode = chosen;
        m.modeName = modeTableName(m.currentMode + 1);
    }
    m.currentStep = 0;
    // Counted only now that `modeName` is final.
    m.stepCount = countSteps(m);
    if (m.hasActionAll) {
        m.actionText = m.actionAllText;
    } else {
        const StackValue texts = shell::field(
            shell::field(zest::Lua::State::instance().global("texts"), "man"), m.key.c_str());
        m.actionText = shell::field(texts, ("action_" + m.modeName).c_str()).toString();
    }
    loadStep(m);
}

void frame(int index) {
    if (!man(index).visible) return;
    // The step script runs before the icon timer, so the icon is judged after the person's step of
    // this frame.
    stepScript(index);
    stepMoodIcon(index);
}

void render(int index) {
    ManRecord& m = man(index);
    if (m.visible) addToDrawList(m);
}

void installHooks(PeopleHooks& hooks) {
    hooks.load = load;
    hooks.refresh = refresh;
    hooks.resetForProfile = resetForProfile;
    hooks.frame = frame;
    hooks.render = render;
    hooks.onMap = [](int index) { return man(index).visible; };
    installReactionHooks(hooks);
}

}  // namespace M_MAN

}  // namespace city
