// What a person of the city thinks of it. Each rating draws which resource
// the city lacks most (among those at status level 0, else at level 1, else
// food), the first building of that resource's list the player has not built,
// whether the person is content at all, and then a text key by the person's
// kind: the warriors, farmers and the like (group A) have the full set of
// texts, the athletes and craftsmen (group B) fewer variants, the crowds
// (group C) one kind of text, and the "npc" and "other" kinds none. The
// rating is a pure function of its inputs and the random draws, so the tests
// feed both; `M_MAN::updateOpinion` takes them from the economy and the
// profile.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "shell/player_profile.h"

namespace city {

// The person's opinion class; it picks the mood icon and the info window's
// face.
enum Mood : int {
    MoodNone = -1,      // nothing to show: "m_man_icon_no"
    MoodGood = 0,       // "m_man_icon_happy_<1..5>"
    MoodBad = 1,        // "m_man_icon_unhappy_<1..5>"
    MoodNeedField = 2,  // lacks a resource: "m_man_icon_field_<resource>"
    MoodNeedBuild = 3,  // lacks a building: "m_man_icon_build_<building>"
};

// The three resources in the order of every draw among them.
constexpr int kResourceCount = 3;
extern const std::array<const char*, kResourceCount> kResourceNames;  // food, defence, culture
// The twelve buildings each resource asks for, in their priority order.
constexpr int kAskedBuildings = 12;
const std::array<const char*, kAskedBuildings>& askedBuildings(int resource);

struct OpinionInputs {
    bool allOk = false;
    // Status levels of food, defence and culture.
    std::array<int, kResourceCount> levels{};
    // The profile's `is_map_build`.
    std::array<bool, shell::kBuildingCount> built{};
    std::string kind;  // the person's `man_type`
};

struct Opinion {
    bool happy = false;
    int mood = MoodGood;
    int resource = 0;      // index into kResourceNames
    std::string building;  // the building asked for; "" when all twelve stand
    std::string key;       // in `texts.man_prop_texts`; "" for kinds outside every group
    std::string icon;      // the mood icon's node name
};

// randomInRange(a, b): a number from a to b - 1.
using OpinionDraw = std::function<int(int a, int b)>;

// Whether a building counts as built: its own entry, or, for a first level,
// the entry of its second level above it.
bool countsAsBuilt(const std::array<bool, shell::kBuildingCount>& built, int buildingId);

// One rating. The draws come in this order: the resource (when any is at
// level 0 or 1), the contentment, the text's row, the text's numbers, the
// happy or unhappy icon's number.
Opinion rateOpinion(const OpinionInputs& in, const OpinionDraw& draw);

// `texts.man_prop_texts[key]` of the display texts; "" for an absent key.
// A missing `man_prop_texts` table is logged once and reads as empty.
std::string opinionText(const std::string& key);

// "_u" for the moods that lack something or dislike the city, else "_h".
const char* faceSuffix(int mood);

namespace M_MAN {

// Re-rates person `index` from the economy and the profile as they stand:
// its contentment, mood and opinion text, and a new mood icon under its
// carrier. Nothing for a person off the map.
void updateOpinion(int index);
// The mood icon's timer, after the step script in the person's frame: a
// person waits its period, then shows its icon while the scene's count of
// icons up is below the limit (else it waits a whole new period), until the
// icon's effect has run out.
void stepMoodIcon(int index);
// Every person's marker goes (the card has closed).
void clearMarks();

}  // namespace M_MAN

}  // namespace city
