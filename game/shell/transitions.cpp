#include "shell/transitions.h"

#include "shell/module_state.h"
#include "shell/node_fx.h"
#include "shell/scene_nodes.h"
#include "z_core.h"
#include "z_sound.h"

namespace shell {

namespace {

struct TransitionState {
    SceneTransition transition;
};
shell::ModuleState<TransitionState> g_state;

// Set once at start-up and kept over game resets, like the code it names.
struct TransitionTable {
    const TransitionRow* rows = nullptr;
    int count = 0;
};
TransitionTable g_table;
WayBackRoute g_wayBack = nullptr;

const char* const kFadeOut = "trans_fadeout";
const char* const kFadeIn = "trans_fadein";
const char* const kCloudStart = "trans_cloud_start_3";
const char* const kCloudStartLoading = "trans_cloud_start_3_loading";
const char* const kCloudEnd = "trans_cloud_end_3";
const char* const kSoundStart = "trans_cloud_start";
const char* const kSoundEnd = "trans_cloud_end";

void showCurtain(const char* name) { g_state->transition.overlay = createSceneNode(name); }

// The row of `kind`; none for a number no kind has.
const TransitionRow* rowOf(TransitionKind kind) {
    for (int i = 0; i < g_table.count; ++i)
        if (g_table.rows[i].kind == kind) return &g_table.rows[i];
    return nullptr;
}

bool has(const TransitionRow* row, TransitionExtras extra) { return row && (row->extras & extra); }

}  // namespace

void setTransitionTable(const TransitionRow* rows, int count) {
    g_table.rows = rows;
    g_table.count = rows ? count : 0;
}

void setWayBackRoute(WayBackRoute route) { g_wayBack = route; }

void requestWayBack(WindowId window) {
    if (!g_wayBack) return;
    if (const std::optional<TransitionKind> kind = g_wayBack(window)) requestTransition(*kind);
}

const SceneTransition& sceneTransition() { return g_state->transition; }

bool requestTransition(TransitionKind kind) {
    SceneTransition& t = g_state->transition;
    if (t.fading || t.busy) return false;
    t.busy = true;
    t.fading = false;
    t.kind = kind;
    const TransitionRow* row = rowOf(kind);
    // A number no kind has names no change: it closes on the curtain it
    // finds and switches nothing.
    if (!row) return true;
    switch (row->curtain) {
        case Curtain::FadeOnly:
            t.busy = false;
            t.fading = true;
            showCurtain(kFadeOut);
            break;
        case Curtain::FadeToQuit:
            zest::stopMusic(1000);
            showCurtain(kFadeIn);
            break;
        case Curtain::LoadingCloud:
            showCurtain(kCloudStartLoading);
            zest::playSound(kSoundStart, zest::kDefaultFade);
            break;
        case Curtain::Cloud:
            showCurtain(kCloudStart);
            zest::playSound(kSoundStart, zest::kDefaultFade);
            break;
    }
    return true;
}

void stepTransition() {
    SceneTransition& t = g_state->transition;
    if (!t.busy && !t.fading) return;
    const TransitionRow* row = rowOf(t.kind);
    // A curtain without an effect (no descriptor) counts as finished, so a
    // missing one never holds the game behind it.
    if (t.busy && isNodeFxFinished(t.overlay)) {
        t.busy = false;
        t.fading = true;
        // Quitting leaves its fade in place: there is nothing to open onto.
        const bool quits = row && row->curtain == Curtain::FadeToQuit;
        if (!quits) showCurtain(kCloudEnd);
        if (row && row->switchScene) row->switchScene();
        if (!quits && !has(row, kSilentOpening)) zest::playSound(kSoundEnd, zest::kDefaultFade);
    }
    if (t.fading && isNodeFxFinished(t.overlay)) {
        t.busy = false;
        t.fading = false;
        if (has(row, kMenuMusicAtEnd))
            zest::switchMusic("music_menu", zest::kDefaultFade, zest::kDefaultFade);
    }
}

void renderTransition() {
    if (g_state->transition.busy || g_state->transition.fading)
        zest::drawNode(g_state->transition.overlay);
}

bool resetTransition() {
    shell::assignFresh(*g_state);
    return true;
}

bool isTransitionRunning() { return g_state->transition.busy || g_state->transition.fading; }
bool isTransitionBusy() { return g_state->transition.busy; }

}  // namespace shell
