/*
 * Plays a scripted picture story and then asks for the next scene. The open function resets the
 * state and calls loadScript, which reads the Lua table into timed lists and sets up the nodes.
 * From then on frame moves one clock and calls coverStep and step, which fire what has come due;
 * update turns clicks and Escape into a clock jump or a skip, and render draws the result. The
 * next-entry indexes live in the script while the clock lives in the state, so both must restart
 * together.
 */
#include "frontend/a23_comics.h"

#include <boost/format.hpp>

#include "shell/key_bindings.h"
#include "shell/module_state.h"
#include "shell/node_fx.h"
#include "shell/player_profile.h"
#include "shell/saturating.h"
#include "shell/scene_nodes.h"
#include "shell/transitions.h"
#include "shell/typed_lookups.h"
#include "shell/window_table.h"
#include "shell/window_texts.h"
#include "z_core.h"
#include "z_cursor.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_random.h"
#include "z_scene.h"
#include "z_sound.h"
#include "z_texture.h"

namespace frontend {
namespace A23_COMICS {

namespace {

const shell::WindowId kId = shell::WindowId::A23_COMICS;
const int kGroup = 23;
const char* const kTable = "a23_comics";
// Captions after which the final story sends up rockets, and the caption
// after which it shows no more next markers.
const int kFireworkCaptions[] = {2, 3, 4, 5, 8};
const int kLastMarkedCaption = 8;
const int kFirstRocketDelay = 1000;

shell::ModuleState<ComicsScript> g_script;
shell::ModuleState<State> g_state;

// A reel entry's cover flag: a boolean, or a number that is not 0.
bool coverFlag(const zest::Lua::StackValue& v) {
    // A value of another type, such as a missing one, counts as no cover.
    if (v.isNumber()) return v.toNumber() != 0;
    return v.isBoolean() && v.toBool();
}

// The list's length, cut to what a track holds.
int entryCount(const zest::Lua::StackValue& list, const std::string& script, const char* track) {
    // A missing track is an empty one. A list of 120 entries gives 100 and a warning.
    if (!list.isTable()) return 0;
    const int n = list.length();
    if (n <= kMaxTrackEntries) return n;
    ZLOGF(zest::kLogWarning, boost::format("comics [%1%]: track [%2%] has %3% entries; only %4% "
                                           "are played") %
                                 script % track % n % kMaxTrackEntries);
    return kMaxTrackEntries;
}

// An entry is a cover flag, a delay after the entry before it, then picture names. Delays are
// added up into script times: 1000, 500 and 2000 become 1000, 1500 and 3500.
void readReel(const zest::Lua::StackValue& table, const std::string& script) {
    const zest::Lua::StackValue list = shell::field(table, "reel");
    const int n = entryCount(list, script, "reel");
    int time = 0;
    for (int j = 1; j <= n; ++j) {
        const zest::Lua::StackValue e = shell::field(list, j);
        ReelEntry entry;
        entry.cover = coverFlag(shell::field(e, 1));
        time += shell::field(e, 2).toInt();
        entry.time = time;
        const int length = e.isTable() ? e.length() : 0;
        for (int k = 3; k <= length; ++k) {
            const std::string name = shell::field(e, k).toString();
            // An empty name marks the closing entry and ends its list. It is tested before the
            // picture limit, so it still counts after ten pictures.
            if (name.empty()) {
                entry.closing = true;
                break;
            }
            if (static_cast<int>(entry.pictures.size()) == kMaxReelPictures) {
                ZLOGF(zest::kLogWarning,
                      boost::format("comics [%1%]: reel entry %2% has more than %3% pictures; the "
                                    "rest are left out") %
                          script % j % kMaxReelPictures);
                break;
            }
            entry.pictures.push_back(name);
        }
        g_script->reel.push_back(entry);
    }
}

// Entries are a delay and a name; delays add up as in the reel, but each track counts from its own
// zero.
void readTrack(const zest::Lua::StackValue& table, const std::string& script, const char* key,
               Track& track) {
    const zest::Lua::StackValue list = shell::field(table, key);
    const int n = entryCount(list, script, key);
    int time = 0;
    for (int i = 1; i <= n; ++i) {
        const zest::Lua::StackValue e = shell::field(list, i);
        time += shell::field(e, 1).toInt();
        track.entries.push_back({time, shell::field(e, 2).toString()});
    }
}

zest::NodePtr emptyNode() { return shell::createSceneNode("empty"); }

void freeHolder() {
    State& s = *g_state;
    // Both the parent link and the slot must go: a slot left set would count as taken in showReel.
    if (s.holder) s.holder->removeChildren(false);
    for (zest::NodePtr& p : s.pictures) p.reset();
}

bool isFireworkCaption(int captions) {
    for (int c : kFireworkCaptions)
        if (c == captions) return true;
    return false;
}

// The way on of a script; false when the request could not be made now.
bool requestWayOn() {
    if (g_state->scriptName == "intro")
        return shell::requestTransition(shell::TransitionKind::IntroComicToLoading);
    if (g_state->scriptName == "final")
        return shell::requestTransition(shell::TransitionKind::FinalComicToMainMenu);
    // A script of another name asks for no scene but counts as done, so onEnd does not try again.
    return true;
}

void showCaption(const std::string& name) {
    State& s = *g_state;
    // The two slots take turns. With textCurrent at 0 it turns to 1: the node in slot 0 gets the
    // leaving effect and slot 1 the new caption. The old node stays in its slot until the next
    // caption replaces it. Markers work the same way.
    s.textCurrent = 1 - s.textCurrent;
    s.texts[1 - s.textCurrent]->setFx("a23_text_dis");
    s.texts[s.textCurrent] = shell::createSceneNode(name);
    s.texts[s.textCurrent]->setFx("a23_text_app");
    s.markerCurrent = 1 - s.markerCurrent;
    s.markers[1 - s.markerCurrent]->setFx("a23_text_dis");
    s.markers[s.markerCurrent] =
        name == "nt_notext" ? emptyNode() : shell::createSceneNode("nt_a23_next");
    s.markers[s.markerCurrent]->setFx("a23_text_app");
    // Each caption disarms the click, and update arms it again once more than nextTime has passed,
    // so one click cannot run through several captions.
    s.clickArmed = false;
    s.clickElapsed = 0;
    s.clickDelay = s.nextTime;
}

void renderFireworks() {
    State& s = *g_state;
    // The text index counts the captions already fired, so 2 means the second one is on screen.
    if (s.scriptName == "final" && isFireworkCaption(g_script->text.index)) {
        s.fireworkElapsed += zest::getFrameDeltaMs();
        if (s.fireworkElapsed > s.fireworkDelay) {
            s.fireworkElapsed = 0;
            s.fireworkDelay = zest::randomInt(300, 899);
            const std::string node = (boost::format("a25_fw_%1%") % zest::randomInt(1, 4)).str();
            s.fireworks.playAt(node, "a25_fw", static_cast<float>(zest::randomInt(542, 938)),
                               static_cast<float>(zest::randomInt(92, 384)));
        }
    } else {
        // Captions 6 and 7 come here, so at caption 8 the first rocket again waits the full delay.
        s.fireworkElapsed = 0;
        s.fireworkDelay = kFirstRocketDelay;
    }
    s.fireworks.render();
}

}  // namespace

const ComicsScript& script() { return *g_script; }
const State& state() { return *g_state; }

void open(const std::string& script) {
    g_state->fireworks.clear();
    shell::assignFresh(*g_state);
    shell::registerWindowHandlers(kId, update, frame, render);
    shell::openWindow(kId);
    zest::setCursor("cursor_menu");
    g_state->fireworkElapsed = 0;
    g_state->fireworkDelay = kFirstRocketDelay;
    // Done at the start, so a skipped story counts as well.
    if (script == "final") {
        // The campaign counts as won: Play in the main menu offers a new lap.
        shell::playerProfile().is_game_ending = false;
        shell::playerProfile().is_game_win = true;
    }
    loadScript(script);
}

void loadScript(const std::string& script) {
    shell::assignFresh(*g_script);
    // Only the script is made afresh here; a state field not set below keeps its value unless open
    // has just reset it.
    State& s = *g_state;
    ComicsScript& c = *g_script;
    s.scriptName = script;
    s.clock = 0;
    s.ended = false;
    const zest::Lua::StackValue table = shell::configValue(kTable, script.c_str());
    if (!table.isTable())
        ZLOGF(zest::kLogError, boost::format("comics [%1%.%2%] not found") % kTable % script);
    c.backNodeName = shell::field(table, "back_node_name").toString();
    c.frameNodeName = shell::field(table, "frame_node_name").toString();
    c.coverNodeName = shell::field(table, "cover_node_name").toString();
    c.skipTime = shell::field(table, "skip_time").toInt();
    c.comicsTime = shell::field(table, "comics_time").toInt();
    readReel(table, script);
    readTrack(table, script, "zeus", c.zeus);
    readTrack(table, script, "text", c.text);
    readTrack(table, script, "music", c.music);
    readTrack(table, script, "sound", c.sound);
    readTrack(table, script, "voice", c.voice);
    c.reelPos = shell::pointOf(shell::field(table, "reel_pos"));

    // The story starts behind a closed cover.
    s.cover = shell::createSceneNode(c.coverNodeName);
    s.coverClosed = true;
    s.coverBusy = false;
    s.holder = emptyNode();
    s.holder->setPosition(c.reelPos.x, c.reelPos.y);
    freeHolder();
    s.scroll = shell::createSceneNode("a23_scrool");
    s.zeus = emptyNode();
    s.textCurrent = 0;
    // The text and marker slots must hold nodes from the start: showCaption puts an effect on the
    // outgoing one without a check.
    s.texts[0] = emptyNode();
    s.texts[1] = emptyNode();
    s.currentVoice.clear();
    s.skipShown = false;
    s.skip = shell::getButton("a23_skip");
    if (s.skip) s.skip->setClickCallback([](zest::Gui::Button*) { skip(); });
    s.back = shell::createSceneNode(c.backNodeName);
    s.frame = shell::createSceneNode(c.frameNodeName);
    s.clickArmed = false;
    s.markerCurrent = 0;
    s.markers[0] = emptyNode();
    s.markers[1] = emptyNode();
    s.clickElapsed = 0;
    s.nextTime = shell::configValue(kTable, "next_time").toInt();
    // No click is taken before the first caption.
    s.clickDelay = 1000000;
}

bool frame() {
    State& s = *g_state;
    if (s.ended) return true;
    s.clock += zest::getFrameDeltaMs();
    // Before step, so a cover that has just finished lets the reel go on in this same frame.
    coverStep();
    // On the frame that passes comicsTime no step is made, so entries first due then do not fire.
    if (s.clock > g_script->comicsTime)
        onEnd();
    else
        step(false);
    return true;
}

void step(bool jump) {
    State& s = *g_state;
    ComicsScript& c = *g_script;
    if (s.ended) return;
    if (!s.skipShown && s.clock > c.skipTime) {
        s.skipShown = true;
        if (s.skip) s.skip->setFx("a23_skip_app");
    }
    // The loop ends because showReel moves reelIndex on and coverAppear sets coverBusy. A busy
    // cover holds back the reel, but not the tracks below.
    while (!s.coverBusy && c.reelIndex < static_cast<int>(c.reel.size()) &&
           s.clock > c.reel[c.reelIndex].time) {
        if (c.reel[c.reelIndex].cover)
            coverAppear();
        else
            showReel();
    }
    for (; c.zeus.due(s.clock); ++c.zeus.index)
        s.zeus = shell::createSceneNode(c.zeus.entries[c.zeus.index].name);
    for (; c.text.due(s.clock); ++c.text.index) showCaption(c.text.entries[c.text.index].name);
    for (; c.music.due(s.clock); ++c.music.index)
        zest::switchMusic(c.music.entries[c.music.index].name, zest::kDefaultFade,
                          zest::kDefaultFade);
    // The index moves on even on a jump, so passed sounds are not played late. Music and voice
    // still fire.
    for (; c.sound.due(s.clock); ++c.sound.index)
        if (!jump) zest::playSound(c.sound.entries[c.sound.index].name, zest::kDefaultFade);
    for (; c.voice.due(s.clock); ++c.voice.index) {
        if (!s.currentVoice.empty() && zest::isSoundPlaying(s.currentVoice))
            zest::stopSound(s.currentVoice, zest::kDefaultFade);
        s.currentVoice = c.voice.entries[c.voice.index].name;
        zest::playSound(s.currentVoice, zest::kDefaultFade);
    }
}

void showReel() {
    State& s = *g_state;
    ComicsScript& c = *g_script;
    if (c.reelIndex >= static_cast<int>(c.reel.size())) return;
    const ReelEntry& entry = c.reel[c.reelIndex];
    int slot = 0;
    // The slot search goes on from where it stopped. With the first 18 slots taken and four
    // pictures, two go in and the log counts 4 - 2 = 2 left out.
    for (size_t i = 0; i < entry.pictures.size(); ++i) {
        while (slot < kHolderSlots && s.pictures[slot]) ++slot;
        if (slot == kHolderSlots) {
            // The holder empties only under the cover: what does not fit now
            // is left out rather than waited for.
            ZLOGF(zest::kLogWarning,
                  boost::format("comics [%1%]: the holder is full; %2% pictures of reel entry %3% "
                                "are left out") %
                      s.scriptName % (entry.pictures.size() - i) % (c.reelIndex + 1));
            break;
        }
        s.pictures[slot] = shell::createSceneNode(entry.pictures[i]);
        s.holder->addChild(s.pictures[slot], false);
    }
    // Moves on even when pictures were left out; otherwise step would loop on this entry forever.
    c.reelIndex += 1;
}

// Leaves reelIndex alone: coverStep shows the waiting entry once the cover is shut. If it is
// already closed, as at the start, phase 0 is passed over because there is no effect to wait for.
void coverAppear() {
    State& s = *g_state;
    s.coverBusy = true;
    s.coverPhase = 0;
    if (s.coverClosed)
        s.coverPhase = 1;
    else
        s.cover->setFx("a23_reel_cover_app");
}

void coverStep() {
    State& s = *g_state;
    ComicsScript& c = *g_script;
    if (!s.coverBusy) return;
    if (s.coverPhase == 0) {
        if (!shell::isNodeFxFinished(s.cover)) return;
        s.coverPhase = 1;
    }
    freeHolder();
    s.coverBusy = false;
    // The closing flag is read only here, so it works only on an entry that also has its cover
    // flag set. The index stays on that entry, so the reel goes no further, however often step
    // asks for the cover again.
    if (c.reelIndex < static_cast<int>(c.reel.size()) && c.reel[c.reelIndex].closing) {
        s.coverClosed = true;
        return;
    }
    s.coverClosed = false;
    s.cover->setFx("a23_reel_cover_dis");
    // Shown from here and not by step, which would see the cover flag and close the cover again.
    showReel();
}

bool update() {
    State& s = *g_state;
    ComicsScript& c = *g_script;
    if (shell::isTransitionRunning() || s.ended) return true;
    if (s.skipShown) {
        if (shell::keyEscape.isReleased()) {
            skip();
            return true;
        }
        if (s.skip) s.skip->processInput();
        if (s.ended) return true;
    }
    if (s.clickArmed) {
        if (shell::keyClick.isReleased() &&
            c.text.index < static_cast<int>(c.text.entries.size())) {
            // Entries fire only when the clock is past their time, so a caption at 5000 needs
            // 5001. The other tracks share this clock and move on with it.
            s.clock = c.text.entries[c.text.index].time + 1;
            step(true);
        }
    } else {
        s.clickElapsed += zest::getFrameDeltaMs();
        if (s.clickElapsed > s.clickDelay) {
            s.clickElapsed = 0;
            s.clickArmed = true;
        }
    }
    return true;
}

void onEnd() {
    // A request refused while a curtain runs is made again next frame.
    g_state->ended = requestWayOn();
}

void skip() {
    State& s = *g_state;
    if (s.ended) return;
    if (s.scriptName == "intro") shell::addSaturating(shell::playerProfile().intro_reel_skip, 1);
    s.ended = true;
    requestWayOn();
}

bool render() {
    State& s = *g_state;
    // Drawn back to front: the fireworks lie over the pictures but under the frame and the cover,
    // and the skip button is on top.
    zest::drawNode(s.back);
    zest::drawNode(s.holder);
    renderFireworks();
    for (const zest::NodePtr& n : {s.frame, s.cover, s.zeus, s.scroll}) zest::drawNode(n);
    // The final story draws markers through its seventh caption and none from the eighth on.
    if (s.scriptName != "final" || g_script->text.index < kLastMarkedCaption)
        for (const zest::NodePtr& n : s.markers) zest::drawNode(n);
    for (const zest::NodePtr& n : s.texts) zest::drawNode(n);
    if (s.skipShown && s.skip) zest::drawNode(s.skip);
    return true;
}

void closeNow() {
    State& s = *g_state;
    // Only the last line needs stopping, since step stops the one before it.
    if (!s.currentVoice.empty() && zest::isSoundPlaying(s.currentVoice))
        zest::stopSound(s.currentVoice, zest::kDefaultFade);
    zest::freeTextureGroup(kGroup);
    s.fireworks.clear();
    shell::closeWindow(kId);
    zest::clearScene();
    zest::clearCursors();
    zest::setCursor("cursor_menu");
}

}  // namespace A23_COMICS
}  // namespace frontend
