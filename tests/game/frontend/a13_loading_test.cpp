#include "frontend/a13_loading.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/entry.h"
#include "frontend_fixture.h"
#include "shell/player_profile.h"
#include "shell/transitions.h"
#include "support/run_headless.h"
#include "support/temp_dir.h"
#include "z_texture.h"

namespace frontend {
namespace {

using testing_front::FrontendTest;
using W = shell::WindowId;
using K = shell::TransitionKind;
namespace loading = A13_LOADING;

constexpr int kEnter = 13;

class LoadingTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        id = W::A13_LOADING;
        // The bar's fill: a 200 x 10 piece of a picture.
        const std::string bar = dir.write("bar.png", "png");
        useTexts("TEXTURES = { bar = { file = '" + bar +
                 "', id = 13 } }\n"
                 "IMAGES = { bar = { name = 'bar', tex = 'bar', x = 0, y = 0, w = 200, h = 10 } }\n"
                 "NODES = { a13_loading = { type = 1, image = 'bar' } }\n"
                 "FX.a13_logo = { stopflags = 1, lifetime = 100 }\n");
        useTables("a13_intro = { time_go = 100, loading_end_pos = { 30, 40 } }");
    }

    // TEXTURES.logo_<n> for each of `numbers`, each with a file.
    void logos(std::initializer_list<int> numbers) {
        for (int n : numbers) {
            const std::string name = "logo_" + std::to_string(n);
            const std::string file = dir.write(name + ".png", "png");
            useTexts("TEXTURES." + name + " = { file = '" + file + "', id = 9999 }");
        }
    }
    // One frame as the shell runs it: the transition (its curtains take no
    // time), then the window's passes.
    void step(std::initializer_list<int> held = {}) {
        keys(held);
        shell::stepTransition();
        frame(loading::update, loading::frame, loading::render);
    }
    // A key pressed and let go.
    void press() {
        step({kEnter});
        step();
    }
    // Frames until a transition is asked for (at most `limit`).
    int untilTransition(int limit = 40) {
        int n = 0;
        while (!shell::isTransitionRunning() && n++ < limit) step();
        return n;
    }
    // The pictures the platform holds, by file name without its extension.
    std::set<std::string> held() {
        std::set<std::string> names;
        for (const auto& entry : platform->textures)
            if (!entry.second.path.empty())
                names.insert(std::filesystem::path(entry.second.path).stem().string());
        return names;
    }
    // Frames until the logo on top is `index` or the logos are done.
    void untilLogo(int index) {
        for (int n = 0; n < 40 && loading::state().logoIndex < index && !loading::state().logosDone;
             ++n)
            step();
    }
    void toPressPhase() {
        loading::logoPhase() = false;
        loading::loadingPhase() = true;
        frontend::A13_LOADING::loadingProgress() = 100;
        step();
        ASSERT_TRUE(loading::state().pressPhase);
    }

    testing_support::TempDir dir;
};

TEST_F(LoadingTest, OnlyAnUnbrokenRunOfAtMostFiveLogosCounts) {
    struct Case {
        std::initializer_list<int> files;
        int count;
    };
    const Case cases[] = {{{1, 2, 4}, 2}, {{1, 2, 3, 4, 5, 6}, 5}, {{2, 3}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        testing_support::freshStart();
        SetUp();
        logos(c.files);
        loading::open();
        EXPECT_EQ(loading::state().logoCount, c.count);
        EXPECT_EQ(loading::logoPhase(), c.count > 0);
        EXPECT_EQ(loading::loadingPhase(), c.count == 0);
        EXPECT_EQ(shell::sceneTransition().kind, c.count > 0 ? K::FadeInLogos : K::FadeInLoading);
        TearDown();
    }
}

// A logo's full-screen picture is loaded when its turn comes and freed once
// it is drawn no more; the loading screen's pictures wait for the bar, which
// frees the logos.
TEST_F(LoadingTest, OnlyTheLogosOnShowHoldTheirPicturesAndTheBarItsOwn) {
    using Names = std::set<std::string>;
    zest::initTextures();  // nothing registered from an earlier test's platform
    logos({1, 2, 3});
    shell::playerProfile().intro_reel_skip = 3;
    loading::open();
    EXPECT_EQ(held(), Names({"logo_1"}));
    step();  // the fade-in ends
    untilLogo(1);
    EXPECT_EQ(held(), Names({"logo_1", "logo_2"}));  // the new one comes out over the old
    untilLogo(2);
    EXPECT_EQ(held(), Names({"logo_2", "logo_3"}));
    untilTransition();
    EXPECT_EQ(shell::sceneTransition().kind, K::LogosToLoading);
    loading::logoPhase() = false;
    loading::loadingPhase() = true;
    step();
    EXPECT_EQ(held(), Names({"bar"}));
}

// A listed logo whose picture does not load ends the run before it: the one
// before stays on top and the intro follows.
TEST_F(LoadingTest, ALogoThatDoesNotLoadEndsTheRunBeforeIt) {
    logos({1});
    useTexts("TEXTURES.logo_2 = { file = 'missing.png', id = 9999 }");
    loading::open();
    EXPECT_EQ(loading::state().logoCount, 2);
    step();
    untilTransition();
    EXPECT_EQ(shell::sceneTransition().kind, K::LogosToIntroComic);
    EXPECT_EQ(loading::state().logoCount, 1);
    EXPECT_EQ(loading::state().logoIndex, 0);
    EXPECT_TRUE(platform->logged("missing.png"));
}

TEST_F(LoadingTest, WithoutLogosTheLoadingRunsAtOnceToThePressPrompt) {
    loading::open();
    int frames = 0;
    while (!loading::state().pressPhase && frames++ < 40) step();
    EXPECT_EQ(frontend::A13_LOADING::loadingProgress(), 100);
    EXPECT_FALSE(loading::loadingPhase());
    EXPECT_FALSE(shell::isTransitionRunning());  // it waits for a key
}

TEST_F(LoadingTest, TheIntroComicsFollowTheLogosUntilSkippedThreeTimes) {
    for (int skips : {2, 3}) {
        SCOPED_TRACE(skips);
        testing_support::freshStart();
        SetUp();
        logos({1, 2});
        shell::playerProfile().intro_reel_skip = skips;
        loading::open();
        step();  // the fade-in ends
        untilTransition();
        EXPECT_EQ(shell::sceneTransition().kind,
                  skips >= 3 ? K::LogosToLoading : K::LogosToIntroComic);
        EXPECT_EQ(loading::state().logoIndex, 1);  // the last logo stays on top
        TearDown();
    }
}

TEST_F(LoadingTest, AKeyCutsTheHoldOfALogoAndDoesNothingAfterTheLast) {
    useTexts(
        "FX.a13_logo = { stopflags = 1, lifetime = 100, pause = { type = 1, param = 0, "
        "data = { 0, 1, 1, 50, 1, 1, 50, 0, 0, 60000, 0, 0, 60000, 1, 1 } } }");
    logos({1});
    loading::open();
    step();
    for (int i = 0; i < 10; ++i) step();
    EXPECT_FALSE(loading::state().logosDone);  // held
    press();
    for (int i = 0; i < 5 && !loading::state().logosDone; ++i) step();
    EXPECT_TRUE(loading::state().logosDone);
    // The logos' end asks for the intro; a key now changes nothing.
    press();
    EXPECT_EQ(shell::sceneTransition().kind, K::LogosToIntroComic);
}

TEST_F(LoadingTest, TheBarFillsItsShareOfTheWidthWithTheEndPieceAtItsEdge) {
    loading::open();
    step();
    struct Case {
        int progress, width;
    };
    for (const Case c : {Case{0, 0}, Case{50, 100}, Case{100, 200}, Case{-5, 0}}) {
        SCOPED_TRACE(c.progress);
        frontend::A13_LOADING::loadingProgress() = c.progress;
        loading::render();
        EXPECT_EQ(loading::state().fillWidth, c.width);
        if (c.width > 0) {
            EXPECT_EQ(loading::state().end->getPosition().x, 30.f + c.width);
        }
    }
}

TEST_F(LoadingTest, ThePromptGoesOnByItselfOnlyAfterMoreThanItsTime) {
    loading::open();
    toPressPhase();
    step();
    step();  // 100 ms: not yet
    EXPECT_FALSE(shell::isTransitionRunning());
    step();
    EXPECT_EQ(shell::sceneTransition().kind, K::LoadingToMainMenu);
}

TEST_F(LoadingTest, ManyKeysAtThePromptAskForTheMenuOnce) {
    std::vector<std::string> made;
    shell::setSceneNodeMaker([&made](const std::string& name) {
        made.push_back(name);
        static int drawn = 0;
        return std::make_shared<testing_support::CountingNode>(&drawn);
    });
    useTables("a13_intro = { time_go = 100000 }");
    loading::open();
    toPressPhase();
    made.clear();
    for (int i = 0; i < 4; ++i) press();
    EXPECT_EQ(shell::sceneTransition().kind, K::LoadingToMainMenu);
    EXPECT_EQ(std::count(made.begin(), made.end(), "trans_cloud_start_3_loading"), 1);
}

}  // namespace
}  // namespace frontend
