/*
 * Rates what a person thinks of the city and applies the result to the person's record. The rating
 * goes from the status levels to a resource, from there to a building still wanted, then to
 * contentment and a text key, and last to an icon that depends on the mood found. It keeps no
 * state and takes its random numbers from the caller, so the order of the draws is part of its
 * behaviour. The rest of the code looks up the text, swaps the icon node and times when the icon
 * shows.
 */
#include "city/opinions.h"

#include <algorithm>
#include <boost/format.hpp>

#include "city/building_catalogue.h"
#include "city/city_economy.h"
#include "city/city_scene.h"
#include "city/people.h"
#include "shell/module_state.h"
#include "shell/node_fx.h"
#include "shell/scene_nodes.h"
#include "shell/window_texts.h"
#include "z_core.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_random.h"
#include "z_readers.h"

namespace city {

// These words are built into the text keys and the icon names, as in "any_need_food_2" or
// "m_man_icon_field_food", so a changed spelling would miss those entries.
const std::array<const char*, kResourceCount> kResourceNames = {"food", "defence", "culture"};

namespace {

using Names = std::array<const char*, kAskedBuildings>;
// One row for each resource, in the order of `kResourceNames`. The order within a row is the
// priority: with mill_1 and port_1 built, food asks for garden_1.
const std::array<Names, kResourceCount> kAsked = {{
    {"mill_1", "port_1", "garden_1", "barn_1", "oracle_1", "mill_2", "lighthouse_1", "port_2",
     "nika_1", "garden_2", "zeus_1", "barn_2"},
    {"academy_1", "wall_1", "forge_1", "stable_1", "oracle_1", "academy_2", "lighthouse_1",
     "wall_2", "nika_1", "forge_2", "zeus_1", "stable_2"},
    {"stadium_1", "aqueduct_1", "area_1", "theatre_1", "oracle_1", "stadium_2", "lighthouse_1",
     "aqueduct_2", "nika_1", "area_2", "zeus_1", "theatre_2"},
}};

enum class Group { A, B, C, Silent, Unknown };

Group groupOf(const std::string& kind) {
    static const char* const a[] = {"warrior", "guard", "farmer",  "fisher",
                                    "sage",    "woman", "merchant"};
    static const char* const b[] = {"sportweight", "sportspear", "artist", "smith"};
    static const char* const c[] = {"happy", "unhappy", "specstadium", "spectheatre"};
    auto in = [&kind](const auto& list) {
        return std::any_of(std::begin(list), std::end(list),
                           [&kind](const char* k) { return kind == k; });
    };
    if (in(a)) return Group::A;
    if (in(b)) return Group::B;
    if (in(c)) return Group::C;
    if (kind == "npc" || kind == "other") return Group::Silent;
    return Group::Unknown;
}

// A number from 1 to `top`.
int drawNumber(const OpinionDraw& draw, int top) { return draw(0, top) + 1; }

// The resource drawn among those at `level`, or -1 when none is.
int drawAmong(const OpinionInputs& in, int level, const OpinionDraw& draw, int& count) {
    // The count also goes back to the caller, which derives the chance of contentment from it.
    count = static_cast<int>(std::count(in.levels.begin(), in.levels.end(), level));
    if (count == 0) return -1;
    // `r` drops only at entries of the wanted level. With levels {0, 2, 0} and level 0 the count
    // is 2; `r` = 1 passes over food, ignores defence and picks culture.
    int r = draw(0, count);
    for (int i = 0; i < kResourceCount; ++i)
        if (in.levels[i] == level && r-- == 0) return i;
    return -1;
}

// Percent chance of being content although not all is well. Any resource at level 0 rules it out;
// otherwise one resource at level 1 gives 30, two give 15 and three give 5. With none at either
// level it is 0.
int contentChance(int count0, int count1) {
    if (count0 > 0) return 0;
    static const int byCount1[] = {0, 30, 15, 5};
    return byCount1[std::min(count1, 3)];
}

std::string fmt(const char* f, const std::string& a) { return (boost::format(f) % a).str(); }
std::string fmt(const char* f, int a) { return (boost::format(f) % a).str(); }
std::string fmt(const char* f, const std::string& a, int b) {
    return (boost::format(f) % a % b).str();
}

// The not-content texts. Group A draws one number for all of them first;
// group B draws its own where it has a choice and has only the number 1 for
// its own "bad" and "need" texts, also where no building is named.
void notContent(Opinion& o, Group g, const std::string& kind, int r, const OpinionDraw& draw) {
    const std::string res = kResourceNames[o.resource];
    // Group A draws here even if the row chosen below uses no number, as the building row does.
    // Moving the draw into the rows would shift the later draws for the same random sequence.
    const int n = g == Group::A ? drawNumber(draw, 3) : 0;
    auto number = [&](bool ownText) {
        if (g == Group::A) return n;
        return ownText ? 1 : drawNumber(draw, 3);
    };
    // The bounds split 0 to 99 into rows of 20, 15, 20, 15 and 30 percent. A group A farmer
    // lacking food with `r` = 40 and number 2 gets "farmer_need_food_2"; with `r` = 60 it gets
    // "any_need_food_2".
    if (r < 20) {
        o.mood = MoodBad;
        o.key = fmt("%1%_bad_%2%", kind, number(true));
    } else if (r < 35) {
        o.mood = MoodBad;
        o.key = fmt("any_bad_%1%", number(false));
    } else if (r < 55) {
        o.mood = MoodNeedField;
        o.key = (boost::format("%1%_%2%_%3%_%4%") % kind % "need" % res % number(true)).str();
    } else if (r < 70) {
        o.mood = MoodNeedField;
        o.key = (boost::format("any_%1%_%2%_%3%") % "need" % res % number(false)).str();
    } else if (!o.building.empty()) {
        o.mood = MoodNeedBuild;
        o.key = fmt("build_need_%1%", o.building);
    } else {
        // Reached when all twelve buildings stand: the row that would name a building falls back
        // to the person's own text about the resource.
        o.mood = MoodNeedField;
        o.key = (boost::format("%1%_%2%_%3%_%4%") % kind % "need" % res % number(true)).str();
    }
}

// Seventy percent of the draws take a text of the person's own kind, of which group A has five and
// group B two; the others take one of five shared texts.
void content(Opinion& o, Group g, const std::string& kind, int r, const OpinionDraw& draw) {
    o.mood = MoodGood;
    if (r < 70)
        o.key = fmt("%1%_good_%2%", kind, drawNumber(draw, g == Group::A ? 5 : 2));
    else
        o.key = fmt("any_good_%1%", drawNumber(draw, 5));
}

// Needs the mood, resource and building already settled. Only the bad mood and the default case
// draw a number; the other icons follow from the names alone.
std::string iconOf(const Opinion& o, const OpinionDraw& draw) {
    switch (o.mood) {
        case MoodNone:
            return "m_man_icon_no";
        case MoodBad:
            return fmt("m_man_icon_unhappy_%1%", drawNumber(draw, 5));
        case MoodNeedField:
            return std::string("m_man_icon_field_") + kResourceNames[o.resource];
        case MoodNeedBuild:
            return "m_man_icon_build_" + o.building;
        default:
            return fmt("m_man_icon_happy_%1%", drawNumber(draw, 5));
    }
}

struct OpinionState {
    bool missingTextsLogged = false;
};
shell::ModuleState<OpinionState> g_state;

}  // namespace

const std::array<const char*, kAskedBuildings>& askedBuildings(int resource) {
    // An index out of range is pulled to the nearest row: -1 reads the food list and 3 the culture
    // list.
    return kAsked[std::clamp(resource, 0, kResourceCount - 1)];
}

bool countsAsBuilt(const std::array<bool, shell::kBuildingCount>& built, int buildingId) {
    if (buildingId < 0 || buildingId >= shell::kBuildingCount) return false;
    if (built[buildingId]) return true;
    // Relies on a second level having the id right after its first level. So mill_2 in the profile
    // also counts as mill_1, but mill_1 does not count as mill_2.
    return buildingType(buildingId) != BuildingType::Single && buildingLevel(buildingId) == 1 &&
           buildingId + 1 < shell::kBuildingCount && built[buildingId + 1];
}

Opinion rateOpinion(const OpinionInputs& in, const OpinionDraw& draw) {
    Opinion o;
    int count0 = 0, count1 = 0;
    if (!in.allOk) {
        // Level 1 is tried only when nothing is at level 0. With levels {1, 0, 1} defence is
        // chosen and `count1` stays 0.
        int chosen = drawAmong(in, 0, draw, count0);
        if (chosen < 0) chosen = drawAmong(in, 1, draw, count1);
        // With no resource at level 0 or 1 the person talks about food.
        o.resource = chosen < 0 ? 0 : chosen;
        for (const char* name : askedBuildings(o.resource)) {
            if (!countsAsBuilt(in.built, buildingIndexFromName(name))) {
                o.building = name;
                break;
            }
        }
    }
    const int chance = contentChance(count0, count1);
    // Drawn even when `allOk` already settles the answer, which keeps the number of draws before
    // the text the same. With levels {1, 2, 2} the chance is 30, so 0 to 29 is content.
    const int contentment = draw(0, 100);
    o.happy = in.allOk || contentment < chance;

    const int r = draw(0, 100);
    switch (groupOf(in.kind)) {
        case Group::A:
        case Group::B: {
            const Group g = groupOf(in.kind);
            if (o.happy)
                content(o, g, in.kind, r, draw);
            else
                notContent(o, g, in.kind, r, draw);
            break;
        }
        case Group::C:
            o.key = fmt("%1%_other_%2%", in.kind, drawNumber(draw, 5));
            o.mood = in.kind == "happy" || in.kind == "unhappy" ? MoodNone : MoodGood;
            break;
        case Group::Silent:
            o.key = "empty";
            o.mood = MoodNone;
            break;
        case Group::Unknown:
            // The key stays empty, for which `opinionText` returns an empty text, and the person
            // still gets a happy icon.
            o.mood = MoodGood;
            break;
    }
    o.icon = iconOf(o, draw);
    return o;
}

std::string opinionText(const std::string& key) {
    const zest::Lua::StackValue texts = zest::Lua::State::instance().global("texts");
    const zest::Lua::StackValue table = shell::field(texts, "man_prop_texts");
    if (!table.isTable()) {
        // The flag keeps a missing table from writing the same error at every rating. The table is
        // tested before the key, so the fault is logged for an empty key too.
        if (!g_state->missingTextsLogged)
            ZLOG(zest::kLogError, "display texts have no table [man_prop_texts]");
        g_state->missingTextsLogged = true;
        return "";
    }
    if (key.empty()) return "";
    return zest::luaToString(table[key.c_str()]);
}

const char* faceSuffix(int mood) {
    return mood == MoodBad || mood == MoodNeedField || mood == MoodNeedBuild ? "_u" : "_h";
}

namespace M_MAN {

void updateOpinion(int index) {
    if (index < 0 || index >= kMaxPeople) return;
    ManRecord& m = man(index);
    if (!m.visible) return;
    const CityEconomy& e = cityEconomy();
    OpinionInputs in;
    in.allOk = e.allOk;
    in.levels = {e.foodLevel, e.defenceLevel, e.cultureLevel};
    in.built = shell::playerProfile().is_map_build;
    in.kind = m.manType;
    // Only the record's contentment, mood and text are replaced here; whether an icon is up at the
    // moment is left as it is.
    const Opinion o = rateOpinion(in, zest::randomInRange);
    m.happy = o.happy;
    m.mood = o.mood;
    m.opinionText = opinionText(o.key);
    if (!m.iconHolder) return;
    // The former icon must leave the holder before the pointer is overwritten, or the icons would
    // pile up under it with each rating.
    if (m.iconNode) m.iconHolder->removeChild(m.iconNode, false);
    m.iconNode = shell::createSceneNode(o.icon);
    m.iconHolder->addChild(m.iconNode, false);
}

void stepMoodIcon(int index) {
    if (index < 0 || index >= kMaxPeople) return;
    ManRecord& m = man(index);
    if (!m.visible) return;
    const SceneState& s = M_MAP::state();
    if (!m.iconShowing) {
        m.iconTimerMs += zest::getFrameDeltaMs();
        if (m.iconTimerMs <= m.iconPeriodMs) return;
        m.iconTimerMs = 0;
        // Over the limit the person waits a whole new period.
        if (s.moodIconsShown >= s.moodIconLimit) return;
        m.iconShowing = true;
        if (m.iconNode) m.iconNode->setFx("m_man_icon_show");
    } else if (shell::isNodeFxFinished(m.iconNode)) {
        // The next wait counts from the end of the effect, so the time the icon was up is not part
        // of the period.
        m.iconTimerMs = 0;
        m.iconShowing = false;
    }
}

void clearMarks() {
    // Bounded by the record array as well as by the scene's count, since `man` does not check its
    // index.
    for (int i = 0; i < M_MAP::state().peopleCount && i < kMaxPeople; ++i) man(i).clicked = false;
}

}  // namespace M_MAN

}  // namespace city
