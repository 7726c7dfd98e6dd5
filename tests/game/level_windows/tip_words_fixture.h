// What the runs that weigh the mentor's words share: a claim of the words
// and whether it holds now, the words of a tip as the running game's
// content has them, and a player's profile with only the tips a run waits
// for still to come.
#pragma once

#include <boost/format.hpp>
#include <functional>
#include <string>
#include <vector>

#include "level_windows/tip_manager.h"
#include "shell/player_profile.h"
#include "shell/window_texts.h"
#include "z_lua.h"

namespace shell {
namespace tip_words {

// A claim of a tip's words, and whether it holds in the game now.
struct Claim {
    std::string what;
    std::function<bool()> holds;
};

// The lines of the tip's words in the running game's content.
inline std::vector<std::string> wordsOf(int tip) {
    const zest::Lua::StackValue table =
        field(configTable("a8_tips"), level_windows::TipManager::tipName(tip).c_str());
    const std::string node = field(table, "data_node").toString();
    const zest::Lua::StackValue children = zest::Lua::descriptorEntry("NODES", node)["children"];
    std::vector<std::string> lines;
    for (int i = 1; i <= children.length(); ++i)
        lines.push_back(
            zest::Lua::descriptorEntry("NODES", children[i].toString())["text"].toString());
    return lines;
}

// "<hero>'s medallion is won": a chapter before the player's played its
// medallion level for that hero.
inline Claim medallionWon(const std::string& hero) {
    return {hero + "'s medallion is won", [hero] {
                const zest::Lua::StackValue meds = configTable("levels_med");
                for (int c = 0; c < playerProfile().chapter; ++c) {
                    const std::string level = (boost::format("level_%1%_med_01") % c).str();
                    if (field(field(meds, level.c_str()), "name").toString() == hero) return true;
                }
                return false;
            }};
}

// A campaign's profile with every tip shown but those named, tips on.
inline std::string withTipsToCome(const std::string& campaign, const std::vector<int>& toCome) {
    std::string tips = "is_tip = { ";
    for (int t = 0; t < kTipCount; ++t) {
        bool comes = false;
        for (int c : toCome) comes = comes || c == t;
        tips += std::string(t ? "," : "") + (comes ? "true" : "false");
    }
    return "is_play = 1;\n" + campaign + "is_show_tips = true;\n" + tips + " };\n";
}

}  // namespace tip_words
}  // namespace shell
