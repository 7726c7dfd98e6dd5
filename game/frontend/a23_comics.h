// Window 23, the comics: a picture story played from a script of timed
// tracks (the reel of pictures that build up under a sliding cover, a
// character picture, captions, music, sounds and voice lines) on one clock.
// A skip button shows after a while and a click jumps to the next caption;
// at its end the story asks for the next scene. A full screen: no shadow, no
// effect of its own.
#pragma once

#include <string>
#include <vector>

#include "shell/effect_pool.h"
#include "z_gui_button.h"
#include "z_node.h"
#include "z_types.h"

namespace frontend {
namespace A23_COMICS {

// What a script may hold; more is cut with a log line when it is read.
constexpr int kMaxTrackEntries = 100;
constexpr int kMaxReelPictures = 10;
// Pictures the holder shows at once, freed only when the cover closes.
constexpr int kHolderSlots = 20;

// One picture step of the reel: its pictures, due at `time` (ms of script).
struct ReelEntry {
    bool cover = false;    // the cover closes (empties the holder) first
    bool closing = false;  // the cover stays closed: the reel ends here
    int time = 0;
    std::vector<std::string> pictures;
};

// One entry of the other tracks: a node, text node or sound name.
struct TimedEntry {
    int time = 0;
    std::string name;
};

struct Track {
    std::vector<TimedEntry> entries;
    int index = 0;  // the next entry to fire
    bool due(int clock) const {
        return index < static_cast<int>(entries.size()) && clock > entries[index].time;
    }
};

struct ComicsScript {
    std::string backNodeName, frameNodeName, coverNodeName;
    zest::PointF reelPos;
    int skipTime = 0;
    int comicsTime = 0;
    std::vector<ReelEntry> reel;
    int reelIndex = 0;
    Track zeus, text, music, sound, voice;
};

struct State {
    std::string scriptName;
    int clock = 0;
    bool ended = false;
    bool skipShown = false;
    bool coverBusy = false;
    int coverPhase = 0;  // 0 the cover is closing, 1 it is closed
    bool coverClosed = true;
    zest::NodePtr pictures[kHolderSlots];  // a slot is used while it holds a node
    zest::NodePtr texts[2];
    int textCurrent = 0;
    zest::NodePtr markers[2];
    int markerCurrent = 0;
    bool clickArmed = false;
    int clickElapsed = 0;
    int clickDelay = 0;
    int nextTime = 0;
    std::string currentVoice;
    int fireworkElapsed = 0;
    int fireworkDelay = 1000;
    zest::NodePtr back, frame, cover, holder, zeus, scroll;
    zest::Gui::ButtonPtr skip;
    shell::EffectPool fireworks{shell::LayerComicsEffects};
};

// Called by the scene switch: "intro" from the loading screen, "final" at
// the end of the campaign (which then counts as won).
void open(const std::string& script);
bool update();
bool frame();
bool render();
// Leaving the comics under the curtain: the voice stopped, group 23 freed.
void closeNow();

// Reads a23_comics[script] into the script and sets up the nodes.
void loadScript(const std::string& script);
// Fires every track entry that is due; sounds are passed over on a `jump`.
void step(bool jump);
void showReel();
void coverAppear();
void coverStep();
void onEnd();
void skip();

const ComicsScript& script();
const State& state();

}  // namespace A23_COMICS
}  // namespace frontend
