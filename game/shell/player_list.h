// The game options ("options.lua") and the list of players
// ("profile_list.lua"), both in the user data folder.
#pragma once

#include <array>
#include <string>

namespace shell {

constexpr int kPlayerSlots = 6;
// The name field holds at most this many bytes.
constexpr int kMaxPlayerName = 199;
// `next_uin` runs 0..9999 and wraps.
constexpr int kUinLimit = 10000;
// Volumes run 0..kMaxVolume.
constexpr int kMaxVolume = 100;

struct GameOptions {
    int soundVolume = 50;           // 0..100, sound group 0
    int musicVolume = 50;           // 0..100, sound group 1
    float mouseSensitivity = 2.0f;  // one of kMouseSensitivitySteps, kept and written back
    int gameMode = 0;               // only 0 comes from the file
    bool isCursorSystem = true;     // the system cursor instead of the game's
};

// File values 1..10 of "mouse_sen" stand for these.
extern const float kMouseSensitivitySteps[10];

struct PlayerList {
    int active_num = -1;  // active slot 0..5, -1 for none
    int next_uin = 1;     // the uin of the next player created
    std::array<bool, kPlayerSlots> is_live{};
    std::array<std::string, kPlayerSlots> name;
    std::array<int, kPlayerSlots> slot{{0, 1, 2, 3, 4, 5}};  // profile file number
};

// The options and the player list of the running game.
GameOptions& gameOptions();
PlayerList& playerList();

// Back to the start values of each record.
void setDefaultOptions();
void setDefaultPlayerList();

// Where the two files are ("" when no user folder could be written).
std::string optionsFilePath();
std::string playerListFilePath();

// Reads the options, each value by its kind (`RangeReport`): a number read
// (the whole part of a number or of a text that reads as one; 0 for any
// other value) is taken when it lies within its range, else the value the
// game has stays; the cursor is a flag. A missing number leaves its value.
// What was read other than as written is named in the file's one Warning.
void readOptions();
void writeOptions();
// What writeOptions writes: the options as they stand.
std::string optionsText();
// A missing or damaged file leaves the list as it is. Each value reads by
// its kind (`RangeReport`: a flag "1" is a live player, a number "2" the
// number 2, a name given as a number its text, one given as a table blank),
// and values the list cannot hold are held (each named in the file's one
// Warning): a slot that shares a profile file or names none gets one of its
// own, a name is cleaned (`cleanPlayerName`), and a live player whose name
// is blank or another player's (by hand, as typing cannot make them) gets
// one of its own: "Player 2", "Bob 2".
void readPlayerList();
void writePlayerList();
// What writePlayerList writes: the list as it stands.
std::string playerListText();

// Adds a player named `name` in slot `target` (0..5): it takes the lowest
// profile file number no live slot uses and becomes active; the new profile
// is made and written, and `next_uin` moves on. False (and nothing changes)
// when all six file numbers are in use or `target` is no slot.
bool addPlayer(int target, const std::string& name);

// Removes slot k; later slots move down and `active_num` follows its player.
// The removed player's profile file stays on disk.
void deletePlayerSlot(int k);

// The name the name window offers a new player (the content's
// texts.a16_player_add.player_default); a live player whose name in the
// list file is blank is named after it.
std::string defaultPlayerName();

// A name cut to what the name field holds, without splitting a character.
std::string fitPlayerName(const std::string& name);
// A name as the game keeps it, from the name window or a file: valid UTF-8
// without control characters (line breaks, tabs, zero bytes, C1…) and
// without bytes that are no part of a character, none of which typing can
// enter; without spaces at either end, and cut to what the name field holds.
std::string cleanPlayerName(const std::string& name);

}  // namespace shell
