// The three-reel slot machine that pays a won puzzle level's prizes in the
// level summary (window 7). The spin button starts it; the reels spin,
// slow down one after another and each catches its drawn prize on the pay
// line: nothing, the level's men prize or half of it, its gold prize, half
// or a quarter of it. Each caught reel pays with an effect and a sound; when
// the third has paid, the ok button shows and the machine reports that it
// has finished (the window then completes the level).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "shell/effect_pool.h"
#include "z_gui_button.h"
#include "z_node.h"
#include "z_text_node.h"

namespace level_windows {

// 0 nothing, 1 men, 2 half the men, 3 gold, 4 half the gold, 5 a quarter.
enum PuzzlePrizeKind : int {
    kPrizeNothing = 0,
    kPrizeMen = 1,
    kPrizeHalfMen = 2,
    kPrizeGold = 3,
    kPrizeHalfGold = 4,
    kPrizeQuarterGold = 5,
    kPuzzlePrizeKinds = 6
};

// The value of each kind (index 0, nothing, is 0): men, men / 2, gold,
// gold / 2, gold / 4, truncated toward zero.
std::array<int, kPuzzlePrizeKinds> puzzlePrizeValues(int men, int gold);

// The words a reel raises as it pays a prize of `kind` (men or gold) worth
// `value`, in the form for the count ("+1 settler", "+3 settlers").
std::string puzzlePrizeText(int kind, int value);

// The three reels' targets, reel 0 first: at most one nothing, at most one
// men prize (1 or 2), and only nothing or gold on the reels after a men
// prize. Draws from the engine's generator.
std::array<int, 3> drawReelTargets();

class SlotMachine {
public:
    static constexpr int kReels = 3;
    static constexpr int kPlaces = 6;
    static constexpr float kPayLineY = -113;
    static constexpr float kShowBelowY = -231;
    static constexpr float kWrapBelowY = 5;
    static constexpr float kSymbolGap = 118;
    static constexpr float kFullSpeed = 1.3f;
    static constexpr float kCatchSpeed = 0.25f;
    static constexpr int kSlowDownMs = 3000;

    struct Symbol {
        float x = 0, y = 0;
        bool shown = false;
        int kind = kPrizeNothing;
        zest::NodePtr node;
        zest::NodePtr icon;
    };
    struct Reel {
        float x = 0;
        zest::NodePtr cover;
        float coverY = kPayLineY;
        int stopTime = 0;
        int elapsed = 0;
        float speed = kFullSpeed;
        float move = 0;
        int target = kPrizeNothing;
        bool stopping = false;
        bool stopped = false;
        int stoppedPlace = 0;
        bool done = false;
        std::array<Symbol, kPlaces> symbols;
    };

    // The start values of an opening: every reel's places at their start
    // heights (place 0 just above the pay line's window, places 4 and 5 at
    // the bottom edge, wrapping at once), neither running nor finished, and
    // no nodes.
    void reset();
    // Adds the reel covers and the 18 symbol nodes to `window` (reel by
    // reel) and makes the six icon templates; the window's node building
    // calls this between the reel frames and the reel window's cover.
    void addReelNodes(const zest::NodePtr& window);
    // What the machine drives besides its own nodes: the menu's spin and ok
    // buttons, the two texts, the pool its payments play in, and what to
    // call once the third reel has paid.
    void bind(const zest::Gui::ButtonPtr& twist, const zest::Gui::ButtonPtr& ok,
              const zest::NodePtr& text1, const zest::NodePtr& text2, shell::EffectPool* pool,
              std::function<void()> onFinished);

    // The spin button: starts the machine once.
    void onTwist();
    // Reads the level's prizes, deals the reels and draws the targets.
    void start(const std::string& levelName);
    // One frame of the running machine.
    void step();

    bool running() const { return running_; }
    bool finished() const { return finished_; }

    // What tests read.
    const Reel& reel(int r) const { return reels_[r]; }
    const std::array<int, kPuzzlePrizeKinds>& values() const { return values_; }

private:
    void dealIcon(Symbol& s, int kind);
    void stepSpinning(Reel& reel);
    void pay(Reel& reel);
    void end();

    std::array<Reel, kReels> reels_;
    std::array<zest::NodePtr, kPuzzlePrizeKinds> templates_;
    std::array<zest::NodePtr, kPuzzlePrizeKinds> prizeTexts_;
    std::array<int, kPuzzlePrizeKinds> values_{};
    zest::NodePtr window_;
    zest::Gui::ButtonPtr twist_, ok_;
    zest::NodePtr text1_, text2_;
    shell::EffectPool* pool_ = nullptr;
    std::function<void()> onFinished_;
    bool running_ = false;
    bool finished_ = false;
};

}  // namespace level_windows
