// What the options, player list and profile files share: where they live, and
// how they are read back. They are the game's own files but sit where anyone
// can edit them, so they are read through `zest::readSaveFile`: run as data
// (no system access, bounded), only the globals of their record taken, and a
// damaged file kept aside instead of being overwritten by the next save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "z_lua.h"

namespace shell {

// `name` in the user data folder; empty when no folder could be written.
std::string userFilePath(const std::string& name);

// Reads one of the player's files (`zest::readSaveFile`). One that could not
// be read is kept aside, and the player is told so (with `tell`), on screen
// where there is a display: what they saved never vanishes without a word.
// A file whose save is waiting to be written is never read from the disk,
// which holds an older copy: the text that waits is read instead.
bool readPlayerFile(zest::Lua::State& into, const std::string& path,
                    const std::vector<std::string>& names, bool tell = true);

// Writes one of the player's files whole (`zest::writeFileAtomically`);
// nothing, and no error, when no user data folder could be written (the
// player was told at start). A write that fails (a full disk, a folder made
// read-only) leaves the file as it was; its text waits, so that the player
// can be told, and is written at the next save of any file that gets
// through (or when that file is saved again), whichever comes first. True
// when the file is in place.
bool writePlayerFile(const std::string& path, const std::string& text);

// Drops the text waiting for `path` (a player deleted: what they had not
// saved goes with them), so that it is never written over a file that a
// later player takes.
void forgetWaitingSave(const std::string& path);

// Saves that failed and are not told yet: true from the first failed write
// until the player was told (`markSaveFailureTold`) or every file that failed
// has been written since (or forgotten). Once told, nothing is told again
// until all the failed files were saved; a later failure is then news again.
bool saveFailureToTell();
void markSaveFailureTold();
// Whether a file's last write failed (told or not).
bool saveFailing();
// The folder of the files that could not be written.
std::string failedSaveFolder();
// The files whose last write failed, each with the text that waits to be
// written there.
std::map<std::string, std::string> waitingSaves();

// How a value read back is named in the log: a number or a boolean as the
// file wrote it (a number as Lua writes it, "1e+300", "nan"), a short text
// quoted (`zest::logQuote`), anything else by its kind ("a table"). Naming a
// value never changes it.
std::string describeSavedValue(const zest::Lua::StackValue& value);
// A text as the log names it: quoted, every byte that is no printable UTF-8
// escaped, when short; else by its length.
std::string describeSavedText(const std::string& text);

// `text` cut to at most `maxBytes` bytes without splitting a UTF-8
// character.
std::string cutText(const std::string& text, std::size_t maxBytes);

// A whole number as a saved file gave it, read as `RangeReport` reads
// numbers but without a range: a number, or a text that reads as one,
// truncated toward zero (an infinity stays one); anything else, NaN too, 0.
// `written` := the file wrote this very number (nothing, which reads as 0,
// counts as written).
double savedWholeNumber(const zest::Lua::StackValue& number, bool& written);

// Reads the values of one file as every Lua value of the game is read
// (`zest::Lua::StackValue`): a flag by `toBool` (a boolean, or a number that
// is not 0: "1" is true, "yes" and a table false), a whole number by `toInt`
// (a number, or a text that reads as one, truncated toward zero; anything
// else 0) and a text by `toString` (a text, or a number as its text;
// anything else the empty text). It then holds each inside its range: the
// values the game itself may write there. Nothing (nil, a key older files
// lack) reads as 0, false or the empty text without a word. Every other value
// read other than as the file wrote it is noted: one of another kind than
// the field's, a fraction cut to its whole part, a number outside its range
// (read as the nearest valid one), a text cut to its length. `log` then
// writes one Warning for the whole file that names every note, however many,
// with what the file held and what was read, so a hand-edited or damaged
// file is reported once, never again on each use of the value; what was read
// is what the game writes back.
class RangeReport {
public:
    explicit RangeReport(std::string path) : path_(std::move(path)) {}

    // `value` := the whole number a file gave for `field` within low..high
    // (a range that is empty, high < low, holds only low): its whole part
    // when that lies inside, else the nearest end, noted. A number past what
    // `value`'s type holds (an infinity, 1e300) is held the same way, never
    // cut to the type first and then taken as valid. A fraction, and a value
    // that is no number (a text, numeric or not, a boolean, a table, NaN),
    // are noted too.
    void holdNumber(const std::string& field, const zest::Lua::StackValue& number, int& value,
                    int low, int high);
    void holdNumber(const std::string& field, const zest::Lua::StackValue& number,
                    std::int64_t& value, std::int64_t low, std::int64_t high);
    // `value` := the text a file gave for `field`, cut to at most `maxBytes`
    // bytes between characters. When `known` is given, a text it does not
    // know (`what` says which texts it knows) reads as the empty text. A
    // value that is no text (a number, a boolean, a table) is noted.
    void holdText(const std::string& field, const zest::Lua::StackValue& text, std::string& value,
                  std::size_t maxBytes, bool (*known)(const std::string&) = nullptr,
                  const char* what = nullptr);
    // `value` := the flag a file gave for `field`. True or false, and 1 or 0
    // (the game writes both forms), read as written; anything else (another
    // number, NaN, a text, a table) is noted.
    void holdFlag(const std::string& field, const zest::Lua::StackValue& flag, bool& value);
    // Whether a file gave the list `field` as a table, whose items are then
    // read; anything else leaves the list's start values (nothing without a
    // word).
    bool holdList(const std::string& field, const zest::Lua::StackValue& list);
    // A list that holds more than the `count` items read: the rest are
    // dropped.
    void holdListLength(const std::string& field, const zest::Lua::StackValue& list, int count);
    // Records a value the caller replaced itself, as "field old, now new".
    void note(const std::string& field, const std::string& was, const std::string& now);
    bool empty() const { return notes_.empty(); }
    // The Warning line, when anything was noted: one line, never cut, however
    // many values it names (each is named in a few dozen bytes).
    void log() const;

private:
    std::string path_;
    std::string notes_;
};

}  // namespace shell
