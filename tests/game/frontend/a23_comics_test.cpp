// The comics player on small scripts: the reel under its cover, the timing
// of the tracks, clicks that jump to the next caption, the skip button, the
// final story's rockets and markers, the ways on, and scripts beyond what
// the player holds.
#include "frontend/a23_comics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "frontend_fixture.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "support/fake_audio.h"
#include "support/run_headless.h"
#include "z_sound.h"

namespace frontend {
namespace {

using testing_front::FrontendTest;
using K = shell::TransitionKind;
namespace comics = A23_COMICS;

// Runs the comics without a real window or sound: play() writes a script table and opens it,
// tick() runs one frame of 50 ms, and untilClock() runs frames up to a point in the story. Results
// are read from the player's state, from the names of the nodes it made and from how often they
// were drawn.
class ComicsTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        id = shell::WindowId::A23_COMICS;
        zest::setSoundGroupVolume(0, 100);
        zest::setSoundGroupVolume(1, 100);
        useTexts(R"(
SOUNDS = { m1 = { 'm1.ogg', 1, true, 100 }, m2 = { 'm2.ogg', 1, true, 100 },
           s1 = { 's1.wav', 0, false, 100 }, v1 = { 'v1.wav', 0, false, 100 },
           v2 = { 'v2.wav', 0, false, 100 } }
for _, name in ipairs({ "a23_reel_cover_app", "a23_reel_cover_dis", "a25_fw" }) do
    FX[name] = { stopflags = 1, lifetime = 100 }
end
GUI.a23_skip = { type = 1, name = "a23_skip", width = 100, height = 40,
                 node_data = { x = 900, y = 700, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
)");
        // Remember every node made, by name, in order.
        shell::setSceneNodeMaker([this](const std::string& name) {
            // The list counts how often a node was made, while draws counts how often it was
            // drawn. The captions need the first and the marker test needs both.
            made.push_back(name);
            return std::make_shared<testing_support::CountingNode>(&draws[name]);
        });
    }

    // a23_comics with `script` as its "intro" or "final" table, then open.
    void play(const char* name, const std::string& script, int nextTime = 1500) {
        // The two long times keep the skip button and the end of the story out of tests that do
        // not ask for them. The script is put in last, so that a skip_time of its own can take the
        // place of the one before it.
        useTables("a23_comics = { next_time = " + std::to_string(nextTime) + ", " + name +
                  " = { cover_node_name = 'cover', back_node_name = 'back', "
                  "frame_node_name = 'frame', skip_time = 100000, comics_time = 100000, " +
                  script + " } }");
        comics::open(name);
    }
    void tick(std::initializer_list<int> held = {}) {
        keys(held);
        frame(comics::update, comics::frame, comics::render);
    }
    void untilClock(int ms) {
        // Stops at the first frame whose clock has reached ms. The limit of 2000 frames ends the
        // loop if the clock stands still.
        for (int n = 0; n < 2000 && comics::state().clock < ms; ++n) tick();
    }
    int made_count(const std::string& name) const {
        return static_cast<int>(std::count(made.begin(), made.end(), name));
    }
    int holderCount() const {
        int n = 0;
        // Free places in the holder are null, so only the others count as pictures on show.
        for (const zest::NodePtr& p : comics::state().pictures) n += p != nullptr;
        return n;
    }
    static std::string coverFx() {
        const zest::FxPtr fx = comics::state().cover->getFx();
        return fx ? fx->name() : "";
    }
    void click() {
        // tick() sets the keys again, to none, before its frame. The press and the release thus
        // cost a single frame, which the check for clock + 50 below depends on.
        keys({1});
        tick();
    }

    testing_support::ScopedFakeSound sound;
    std::vector<std::string> made;
};

TEST_F(ComicsTest, TheReelBuildsUpUnderTheCoverAndAClosingEntryEndsIt) {
    // Two entries due together: the cover entry's change comes first, the
    // plain entry's picture is added beside its pictures in the same frame.
    play("intro",
         "reel = { { true, 100, 'p1', 'p2' }, { false, 0, 'p3' }, { true, 500, 'p4', '' }, "
         "{ false, 100, 'p5' } }");
    untilClock(150);
    // The cover starts closed: it does not close again.
    EXPECT_TRUE(comics::state().coverBusy);
    EXPECT_EQ(made_count("p1"), 0);
    tick();
    // Two pictures from the cover entry and one from the plain entry share the holder.
    EXPECT_EQ(holderCount(), 3);
    EXPECT_EQ(made_count("p1") + made_count("p2") + made_count("p3"), 3);
    EXPECT_EQ(coverFx(), "a23_reel_cover_dis");
    EXPECT_FALSE(comics::state().coverClosed);

    // 500 ms on, the closing entry closes the cover for good.
    untilClock(650);
    // An entry acts in the first frame past its time, so the one due at 600 ms shows its effect at
    // 650. That effect lasts 100 ms and is over by 900, when the holder is empty.
    EXPECT_EQ(coverFx(), "a23_reel_cover_app");
    untilClock(900);
    EXPECT_TRUE(comics::state().coverClosed);
    EXPECT_EQ(holderCount(), 0);
    untilClock(3000);
    // The closing entry's own p4 is never made, and p5, due at 700 ms, is not added behind the
    // closed cover.
    EXPECT_EQ(made_count("p4"), 0);
    EXPECT_EQ(made_count("p5"), 0);
    EXPECT_EQ(holderCount(), 0);
    EXPECT_TRUE(comics::state().coverClosed);
}

TEST_F(ComicsTest, DelaysAddUpAndACaptionShowsInTheFirstFrameAfterItsTime) {
    play("intro", "text = { { 1000, 't1' }, { 2000, 't2' }, { 500, 'nt_notext' } }");
    // At exactly 1000 ms the caption is not there yet; the frame at 1050 makes it. The same holds
    // for the second one at 1000 + 2000 = 3000.
    untilClock(1000);
    EXPECT_EQ(made_count("t1"), 0);
    tick();
    EXPECT_EQ(made_count("t1"), 1);
    EXPECT_EQ(made_count("nt_a23_next"), 1);
    untilClock(3000);
    EXPECT_EQ(made_count("t2"), 0);
    tick();
    EXPECT_EQ(made_count("t2"), 1);
    EXPECT_EQ(comics::script().text.entries[1].time, 3000);
    // "nt_notext" shows no marker for the next caption.
    untilClock(3550);
    EXPECT_EQ(made_count("nt_notext"), 1);
    EXPECT_EQ(made_count("nt_a23_next"), 2);
}

TEST_F(ComicsTest, AClickAfterTheNextTimeJumpsToTheNextCaptionPassingItsSounds) {
    play("intro",
         "text = { { 1000, 't1' }, { 4000, 't2' } }, sound = { { 4000, 's1' } }, "
         "music = { { 4500, 'm2' } }, voice = { { 1100, 'v1' }, { 3500, 'v2' } }");
    untilClock(1150);
    ASSERT_EQ(made_count("t1"), 1);
    EXPECT_TRUE(zest::isSoundPlaying("v1"));
    click();  // too soon after the caption
    EXPECT_EQ(made_count("t2"), 0);
    EXPECT_LT(comics::state().clock, 2000);
    untilClock(2650);  // 1500 ms after the caption
    click();
    EXPECT_EQ(made_count("t2"), 1);
    EXPECT_GT(comics::state().clock, 5000);
    // After the jump the music and the voice are those due at the new time, while a sound effect
    // whose moment was passed is left out.
    EXPECT_TRUE(zest::isSoundPlaying("m2"));
    EXPECT_TRUE(zest::isSoundPlaying("v2"));
    EXPECT_FALSE(zest::isSoundPlaying("v1"));  // the voice before it stopped
    EXPECT_FALSE(zest::isSoundPlaying("s1"));  // passed over by the jump
    // No caption left: a click does nothing and stays armed.
    untilClock(7000);
    const int clock = comics::state().clock;
    click();
    EXPECT_EQ(comics::state().clock, clock + 50);
    EXPECT_TRUE(comics::state().clickArmed);
}

TEST_F(ComicsTest, EscapeSkipsOnlyOnceTheSkipButtonShowsAndTheIntroCountsItsSkips) {
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        // The fixture is set up only once per test, so each run rebuilds it by hand to begin
        // without a running transition.
        TearDown();
        testing_support::freshStart();
        SetUp();
        shell::playerProfile().intro_reel_skip = run - 1;
        play("intro", "");
        useTables("a23_comics.intro.skip_time = 500");
        // The story is opened again because the changed skip time was written after play() had
        // already opened it.
        comics::open("intro");
        // Escape before the skip time must do nothing. The button shows from the frame at 550 ms,
        // the first past 500, and the same key then ends the story.
        tick({27});
        tick();
        EXPECT_FALSE(shell::isTransitionRunning());
        EXPECT_FALSE(comics::state().skipShown);
        untilClock(550);
        EXPECT_TRUE(comics::state().skipShown);
        tick({27});
        tick();
        EXPECT_TRUE(comics::state().ended);
        EXPECT_EQ(shell::sceneTransition().kind, K::IntroComicToLoading);
        EXPECT_EQ(shell::playerProfile().intro_reel_skip, run);
    }
    // The final story's skip is not counted.
    TearDown();
    testing_support::freshStart();
    SetUp();
    play("final", "skip_time = 0");
    tick();
    tick({27});
    tick();
    EXPECT_EQ(shell::sceneTransition().kind, K::FinalComicToMainMenu);
    EXPECT_EQ(shell::playerProfile().intro_reel_skip, 0);
}

TEST_F(ComicsTest, EachStoryAsksForItsWayOnWhenItsTimeIsUp) {
    const struct {
        const char* script;
        K kind;
    } cases[] = {{"intro", K::IntroComicToLoading}, {"final", K::FinalComicToMainMenu}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        TearDown();
        testing_support::freshStart();
        SetUp();
        play(c.script, "");
        useTables(std::string("a23_comics.") + c.script + ".comics_time = 300");
        comics::open(c.script);
        untilClock(300);
        // At 300 ms the time is only just reached; the next frame, at 350, is the first one past
        // it and asks for the change.
        EXPECT_FALSE(shell::isTransitionRunning());
        tick();
        EXPECT_TRUE(comics::state().ended);
        EXPECT_EQ(shell::sceneTransition().kind, c.kind);
    }
}

TEST_F(ComicsTest, TheFinalStoryCountsTheCampaignAsWonBeforeItsFirstFrame) {
    shell::playerProfile().is_game_ending = true;
    shell::playerProfile().is_game_win = false;
    // No tick follows, so the two flags must already have changed when the story opens.
    play("final", "");
    EXPECT_FALSE(shell::playerProfile().is_game_ending);
    EXPECT_TRUE(shell::playerProfile().is_game_win);
}

TEST_F(ComicsTest, RocketsFlyOnlyAtTheirCaptionsAndNoMarkerFollowsTheEighth) {
    std::string text = "text = {";
    // Nine captions 2000 ms apart put the last at 18000 ms. The 420 frames below cover 21000 ms,
    // enough to see what follows it.
    for (int i = 1; i <= 9; ++i) text += " { 2000, 't" + std::to_string(i) + "' },";
    play("final", text + " }");
    std::vector<int> rocketsAt(10, 0);
    std::vector<int> markerDraws(10, 0);
    int rockets = 0;
    for (int n = 0; n < 420; ++n) {
        draws["nt_a23_next"] = 0;
        tick();
        const int captions = comics::script().text.index;
        int now = 0;
        for (int f = 1; f <= 4; ++f) now += made_count("a25_fw_" + std::to_string(f));
        // made_count() gives totals since the start, so only the difference to the frame before is
        // booked, under the number of captions shown by then.
        rocketsAt[captions] += now - rockets;
        rockets = now;
        markerDraws[captions] += draws["nt_a23_next"];
    }
    for (int captions = 0; captions <= 9; ++captions) {
        SCOPED_TRACE(captions);
        // Rockets belong to captions 2 to 5 and to 8; under every other count, zero included, none
        // may start.
        const bool fireworks = (captions >= 2 && captions <= 5) || captions == 8;
        if (fireworks) {
            EXPECT_GT(rocketsAt[captions], 0);
        } else {
            EXPECT_EQ(rocketsAt[captions], 0);
        }
        if (captions >= 1 && captions < 8) {
            EXPECT_GT(markerDraws[captions], 0);
        }
    }
    EXPECT_EQ(markerDraws[8], 0);
    EXPECT_EQ(markerDraws[9], 0);
}

TEST_F(ComicsTest, ScriptsBeyondWhatThePlayerHoldsAreCutAndNeverHang) {
    // 21 pictures before a cover change: the holder takes 20 and the reel
    // goes on; a track of 120 entries keeps 100; an entry of 12 pictures 10.
    std::string reel = "reel = { { false, 10";
    // Of these 12 pictures 10 are kept. With 9 of b and one c the holder is full at 20, so the
    // first d is the one too many.
    for (int i = 0; i < 12; ++i) reel += ", 'a'";
    reel += " }, { false, 10";
    for (int i = 0; i < 9; ++i) reel += ", 'b'";
    reel += " }, { false, 10, 'c' }";
    for (int i = 0; i < 117; ++i) reel += ", { false, 10, 'd' }";
    reel += " }";
    play("intro", reel);
    EXPECT_EQ(comics::script().reel.size(), 100u);
    EXPECT_EQ(comics::script().reel[0].pictures.size(), 10u);
    untilClock(60);
    EXPECT_EQ(holderCount(), 20);
    EXPECT_EQ(made_count("c"), 1);
    EXPECT_EQ(made_count("a"), 10);
    EXPECT_EQ(made_count("b"), 9);
    EXPECT_GE(comics::script().reelIndex, 3);
    untilClock(2000);
    // The hundredth entry is due at 100 * 10 = 1000 ms, so by 2000 the reel has run to its end in
    // spite of the full holder.
    EXPECT_EQ(comics::script().reelIndex, 100);
}

TEST_F(ComicsTest, ClosingLeavesNoVoiceAndNoWindow) {
    play("intro", "voice = { { 10, 'v1' } }");
    tick();
    // The voice is due at 10 ms and starts in the first frame, so there is something for
    // closeNow() to stop.
    ASSERT_TRUE(zest::isSoundPlaying("v1"));
    comics::closeNow();
    EXPECT_FALSE(zest::isSoundPlaying("v1"));
    EXPECT_FALSE(shell::isWindowOpen(shell::WindowId::A23_COMICS));
}

}  // namespace
}  // namespace frontend
