// One-shot ambient sounds that play at random intervals: a list of up to 20
// sounds, each with a {min, max} range in milliseconds, read from a content
// table. The level's background and the city scene each keep one, under
// their own keys.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "z_lua.h"

namespace backgrounds {

constexpr int kMaxAmbientSounds = 20;

class AmbientSounds {
public:
    // Where the list is read from and how messages name it: a table holding
    // `count`, the list of `names` and the list of {min, max} `times`;
    // `where` leads each message ("m_common") and `path` prefixes the keys
    // in it ("sounds.").
    struct Keys {
        std::string where;
        std::string path;
        const char* count;
        const char* names;
        const char* times;
    };

    struct Sound {
        std::string name;
        int minMs = 0, maxMs = 0;
        int intervalMs = 0;  // drawn in [minMs, maxMs) at the read and after each play
        int elapsedMs = 0;
    };

    // Reads the list afresh, each sound's first interval drawn. More than 20
    // are cut to 20; a count of 0 or less, or a names or times entry that is
    // no table, gives none (logged); a time that is no table ends the list
    // before it (logged).
    void read(const zest::Lua::StackValue& table, const Keys& keys);
    // No sounds.
    void clear() { count_ = 0; }

    // Adds `ms` to every sound's elapsed time; a sound whose time is past
    // its interval is played, counts again from 0 and draws a new interval.
    void step(int ms, const std::function<void(const std::string&)>& play);

    int count() const { return count_; }
    const Sound& sound(int i) const { return sounds_[i]; }

private:
    int count_ = 0;
    std::array<Sound, kMaxAmbientSounds> sounds_;
};

}  // namespace backgrounds
