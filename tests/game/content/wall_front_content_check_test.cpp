// The hero wall and the front end checked as a player sees them: the running
// game, headless, plays the intro comics caption by caption, opens the main
// menu's windows (the options, the credits, the final window, every page of
// the game help), the treasures hall with every trophy owned and the hover
// popup of each trophy, the new-trophy card of every trophy and the
// statistics with the widest numbers, the hero wall with a slot of every
// state and the popup of each, the picture puzzle and the hidden-object game
// with every hover text of their scenes and tubes, the wall's questions, and
// the final comics. No text may leave its plate or the screen or fade into
// what lies behind it, no picture may lack its texture, no plain quad or line
// may reach past its window's plate, and no hover popup may leave the screen,
// cover the control it explains or lie under what is drawn after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content_tour.h"
#include "frontend/a12_credits.h"
#include "frontend/a13_loading.h"
#include "frontend/a23_comics.h"
#include "frontend/a24_statistics.h"
#include "frontend/a25_treasures.h"
#include "frontend/a37_trophy.h"
#include "frontend/a47_final.h"
#include "frontend/a5_options.h"
#include "level_windows/a44_game_help.h"
#include "shell/content_folder.h"
#include "shell/hover_popups.h"
#include "shell/hover_texts.h"
#include "shell/node_fx.h"
#include "shell/player_profile.h"
#include "wall/a21_wall.h"
#include "wall/a42_wall_message.h"
#include "wall/game_ispy.h"
#include "wall/game_puzzle.h"
#include "wall/tube_hero.h"
#include "wall/tube_ispy.h"
#include "wall/tube_puzzle.h"
#include "wall/wall_tube.h"

namespace shell {
namespace {

using content_testing::anchorIn;
using content_testing::captionOf;
using content_testing::liveFront;
using content_testing::luaList;
using content_testing::popupOf;
using content_testing::settledWindow;
using content_testing::Stop;
using game_run_testing::FrontRoad;
using testing_support::Popup;
using Platform = zest::platform::Platform;
namespace A23 = frontend::A23_COMICS;
namespace HALL = frontend::A25_TREASURES;
namespace HELP = level_windows::A44_GAME_HELP;

bool hallIdle() {
    return settledWindow(WindowId::A25_TREASURES) && !HALL::hall().awardRunning &&
           !isWindowOpen(WindowId::A37_TROPHY) && !isWindowOpen(WindowId::A24_STATISTICS);
}

// The wall takes input, no tube slides and no question stands over it.
bool wallIdle() {
    return settledWindow(WindowId::A21_WALL) && wall::wallInputEnabled() &&
           !wall::wallMessageOpen() && !isWindowOpen(WindowId::A42_WALL_MESSAGE) &&
           !wall::W_TUBE_HERO::state().slide.moving && !wall::W_TUBE_PUZZLE::state().slide.moving &&
           !wall::W_TUBE_ISPY::state().slide.moving;
}

bool heroTubeIdle(int slot) {
    return wallIdle() && wall::tubeTakesInput(wall::W_TUBE_HERO::state().slide) &&
           wall::W_TUBE_HERO::state().selected == slot;
}

bool puzzleIdle() {
    const wall::GamePuzzle& p = wall::W_GAME_PUZZLE::state();
    return wallIdle() && p.playing && !p.moving &&
           wall::tubeTakesInput(wall::W_TUBE_PUZZLE::state().slide);
}

bool ispyIdle() {
    const wall::GameIspy& g = wall::W_GAME_ISPY::state();
    return wallIdle() && g.running && g.startStage == 1 && !g.startTimer.running &&
           wall::tubeTakesInput(wall::W_TUBE_ISPY::state().slide);
}

// As a click on the slot in the hero tube: the slot and its centre panel.
void chooseSlot(int slot) {
    wall::W_TUBE_HERO::selectSlot(slot);
    wall::W_TUBE_HERO::showSelectedHero();
}

class WallFrontContentCheckRun : public content_testing::ContentTour {
protected:
    // A window put up by `open` and checked once it takes input; `close`
    // begins its close and the tour goes on once it is gone.
    void addWindow(const std::string& name, std::function<void()> open, WindowId id,
                   std::function<const Dialog&()> dialog, std::function<void()> close,
                   int settle = 5) {
        stops.push_back(Stop(
            name, [open](Platform&) { open(); }, [id, dialog] { return liveFront(id, dialog()); },
            settle, nullptr, [close](Platform&) { close(); }));
        stops.push_back(
            wayStop(name + " gone", [id] { return !isWindowOpen(id) && !isTransitionRunning(); }));
    }

    // The character, when he looks in, stays clear of the caption scroll.
    static std::vector<testing_support::Panel> characterAndScroll(
        const testing_support::FrameRecorder& f) {
        const A23::State& s = A23::state();
        return {{"the character", f.boxOfRoots({s.zeus.get()}), {}, ""},
                {"the caption scroll", f.boxOfRoots({s.scroll.get()}), {}, ""}};
    }

    // Each caption of a comics with words, once its next marker shows; the
    // captions are listed once the script has been read.
    void addComics(const std::string& script) {
        stops.push_back(wayStop(
            "the " + script + " comics",
            [script] {
                return isWindowOpen(WindowId::A23_COMICS) && A23::state().scriptName == script;
            },
            [this, script](Platform&) {
                insertNext([this, script] {
                    const std::vector<A23::TimedEntry>& captions = A23::script().text.entries;
                    for (std::size_t k = 0; k < captions.size(); ++k) {
                        if (captions[k].name == "nt_notext") continue;
                        const int fired = static_cast<int>(k) + 1;
                        stops.push_back(Stop(
                            "the " + script + " comics, caption " + std::to_string(fired), nullptr,
                            [fired] {
                                const A23::State& s = A23::state();
                                return !isTransitionRunning() &&
                                       A23::script().text.index == fired && s.clickArmed;
                            },
                            4, characterAndScroll, nullptr));
                    }
                });
            }));
    }

    // Every hover popup of a manager at its anchor (the point of its area
    // nearest to the screen's edge).
    void addPopups(const std::string& what, const CoverNodeManager& manager) {
        for (int i = 0; i < CoverNodeManager::kItems; ++i) {
            if (!manager.isUsed(i) || !manager.item(i).isEnabled()) continue;
            const CoverNode& item = manager.item(i);
            const zest::PointF at = anchorIn(item.intersectGroup(), item.intersect());
            if (at.x < 0) continue;
            addPopup(what + " " + item.key(), item, at);
        }
    }

    void addPopup(const std::string& name, const CoverNode& item, zest::PointF at) {
        const CoverNode* p = &item;
        stops.push_back(hoverStop(
            name, at, [p] { return p->isShown() && isNodeFxFinished(p->fxNode()); },
            [p, name] { return std::vector<Popup>{popupOf(name, *p)}; }));
    }

    // Every caption of a hover-text manager, the pointer at the point of
    // its area nearest to the screen's edge.
    void addCaptions(const std::string& what, const CoverTextManager& texts) {
        for (int i = 0; i < texts.count(); ++i) addCaption(what, texts, texts.name(i));
    }

    void addCaption(const std::string& what, const CoverTextManager& texts,
                    const std::string& entry) {
        int i = 0;
        while (i < texts.count() && texts.name(i) != entry) ++i;
        ASSERT_LT(i, texts.count()) << entry;
        const zest::PointF at = anchorIn(texts.intersectGroup(), texts.intersect(i));
        ASSERT_GE(at.x, 0) << entry;
        const CoverTextManager* t = &texts;
        const std::string name = what + " " + entry;
        stops.push_back(hoverStop(
            name, at,
            [t, entry] {
                return t->isShown() && t->current() >= 0 && t->name(t->current()) == entry &&
                       isNodeFxFinished(t->textNode());
            },
            [t, name] { return std::vector<Popup>{captionOf(name, *t)}; }));
    }

    void addStart() {
        addComics("intro");
        stops.push_back(wayStop(
            "the loading", [] { return frontend::A13_LOADING::state().pressPhase; },
            [](Platform&) { requestTransition(TransitionKind::LoadingToMainMenu); }));
        stops.push_back(Stop("the main menu", nullptr, FrontRoad::menuReady, 10, nullptr, nullptr));
    }

    void addMenuWindows() {
        addWindow(
            "the options", [] { frontend::A5_OPTIONS::open(); }, WindowId::A5_OPTIONS,
            frontend::A5_OPTIONS::dialog, [] { frontend::A5_OPTIONS::beginClose(); });
        addWindow(
            "the credits", [] { frontend::A12_CREDITS::open(); }, WindowId::A12_CREDITS,
            frontend::A12_CREDITS::dialog, [] { frontend::A12_CREDITS::beginClose(); }, 40);
        addWindow(
            "the final window", [] { frontend::A47_FINAL::open(); }, WindowId::A47_FINAL,
            frontend::A47_FINAL::dialog, [] { frontend::A47_FINAL::beginClose(); });
        // The game help: every page of every tab.
        stops.push_back(wayStop(
            "the game help", [] { return liveFront(WindowId::A44_GAME_HELP, HELP::dialog()); },
            [this](Platform&) {
                insertNext([this] {
                    for (int tab = 0; tab < level_windows::kHelpTabs; ++tab) {
                        const int pages =
                            static_cast<int>(level_windows::unlockedHelpPages(tab).size());
                        for (int page = 0; page < pages; ++page) {
                            stops.push_back(Stop(
                                "the game help, tab " + std::to_string(tab + 1) + ", page " +
                                    std::to_string(page + 1),
                                [tab, page](Platform&) {
                                    if (page == 0)
                                        HELP::showTab(tab);
                                    else
                                        HELP::nextPage();
                                },
                                [tab, page] {
                                    return liveFront(WindowId::A44_GAME_HELP, HELP::dialog()) &&
                                           HELP::currentTab() == tab && HELP::currentPage() == page;
                                },
                                5, nullptr, nullptr));
                        }
                    }
                    stops.push_back(wayStop(
                        "the game help closed", [] { return true; },
                        [](Platform&) { HELP::beginClose(); }));
                    stops.push_back(wayStop("back at the menu", FrontRoad::menuReady));
                });
            },
            [](Platform&) { HELP::open(); }));
    }

    void addHall() {
        stops.push_back(Stop(
            "the treasures hall",
            [](Platform&) { requestTransition(TransitionKind::MainMenuToTreasures); }, hallIdle, 10,
            nullptr, nullptr));
        stops.push_back(wayStop("the trophies' popups", hallIdle, [this](Platform&) {
            insertNext([this] {
                addPopups("the popup of the trophy", HALL::hall().popups);
                for (int id = 0; id < kTrophyCount; ++id)
                    addWindow(
                        "the new-trophy card of " + HALL::hall().trophyNames[id],
                        [id] { frontend::A37_TROPHY::open(id, true); }, WindowId::A37_TROPHY,
                        frontend::A37_TROPHY::dialog, [] { frontend::A37_TROPHY::onOk(); });
                addWindow(
                    "the statistics", [] { frontend::A24_STATISTICS::open(); },
                    WindowId::A24_STATISTICS, frontend::A24_STATISTICS::dialog,
                    [] { frontend::A24_STATISTICS::onOk(); });
                stops.push_back(wayStop("back to the menu", hallIdle, [](Platform&) {
                    requestTransition(TransitionKind::TreasuresToMainMenu);
                }));
                stops.push_back(wayStop("the menu again", FrontRoad::menuReady));
            });
        }));
    }

    // The slot's centre panel with the hover popup of its state, if any.
    void addSlot(const std::string& name, int slot, const CoverNode* popup) {
        stops.push_back(Stop(
            "the wall, " + name, [slot](Platform&) { chooseSlot(slot); },
            [slot] { return heroTubeIdle(slot); }, 10, nullptr, nullptr));
        if (!popup) return;
        const zest::PointF at = anchorIn(popup->intersectGroup(), popup->intersect());
        ASSERT_GE(at.x, 0) << name;
        addPopup("the wall's popup, " + name, *popup, at);
    }

    // The wall's question of `kind`, answered by `answer`.
    void addQuestion(const std::string& name, std::function<void()> ask,
                     std::function<void()> answer) {
        addWindow("the wall's question " + name, ask, WindowId::A42_WALL_MESSAGE,
                  wall::A42_WALL_MESSAGE::dialog, answer);
    }

    void addWall() {
        stops.push_back(wayStop(
            "to the wall", [] { return heroTubeIdle(0); },
            [this](Platform&) {
                insertNext([this] {
                    const wall::TubeHero& tube = wall::W_TUBE_HERO::state();
                    addSlot("hidden objects offered", 0, &tube.ispyPopup);
                    addSlot("a puzzle offered", 1, &tube.puzzlePopup);
                    addSlot("the hero's picture open", 2, nullptr);
                    addQuestion(
                        "whether to set the wallpaper", [] { wall::W_TUBE_HERO::onWallpaper(); },
                        [] { wall::A42_WALL_MESSAGE::onNo(); });
                    addQuestion(
                        "that the wallpaper is set",
                        [] { wall::A42_WALL_MESSAGE::open(wall::WallMessageWallpaperSet); },
                        [] { wall::A42_WALL_MESSAGE::onNo(); });
                    addSlot("locked", 3, &tube.lockedPopup);
                    addPuzzle();
                    addIspy();
                    stops.push_back(wayStop(
                        "off the wall", [] { return heroTubeIdle(0); },
                        [](Platform&) { requestTransition(TransitionKind::WallToMainMenu); }));
                    stops.push_back(wayStop("the menu after the wall", FrontRoad::menuReady));
                });
            },
            [](Platform&) { requestTransition(TransitionKind::MainMenuToWall); }));
    }

    void addPuzzle() {
        stops.push_back(wayStop(
            "the puzzle's slot", [] { return heroTubeIdle(1) && wall::W_GAME_PUZZLE::isShown(); },
            nullptr, [](Platform&) { chooseSlot(1); }));
        stops.push_back(Stop(
            "the puzzle", [](Platform&) { wall::W_GAME_PUZZLE::onPlay(); }, puzzleIdle, 10, nullptr,
            nullptr));
        const wall::TubePuzzle& t = wall::W_TUBE_PUZZLE::state();
        addCaption("the puzzle tube's hover text", t.hoverTexts, "help_puzzle_loading");
        addQuestion(
            "whether to leave the puzzle", [] { wall::W_TUBE_PUZZLE::onBack(); },
            [] { wall::A42_WALL_MESSAGE::onYes(); });
        stops.push_back(wayStop("back from the puzzle", [] { return heroTubeIdle(1); }));
    }

    void addIspy() {
        stops.push_back(wayStop(
            "the hidden-object game's slot",
            [] { return heroTubeIdle(0) && wall::W_GAME_ISPY::isShown(); }, nullptr,
            [](Platform&) { chooseSlot(0); }));
        stops.push_back(Stop(
            "the hidden-object game", [](Platform&) { wall::W_GAME_ISPY::start(); }, ispyIdle, 10,
            nullptr, nullptr));
        stops.push_back(wayStop("the hidden objects' hover texts", ispyIdle, [this](Platform&) {
            insertNext([this] {
                addCaptions("the hover text of", wall::W_GAME_ISPY::state().hoverTexts);
                addCaptions("the hidden-object tube's hover text",
                            wall::W_TUBE_ISPY::state().hoverTexts);
                stops.push_back(wayStop("the hint used", ispyIdle, [this](Platform&) {
                    wall::W_TUBE_ISPY::useHint();
                    insertNext([this] {
                        addCaption("the hidden-object tube's hover text",
                                   wall::W_TUBE_ISPY::state().hoverTexts, "help_loading");
                        addQuestion(
                            "whether to leave the hidden-object game",
                            [] { wall::W_TUBE_ISPY::onBack(); },
                            [] { wall::A42_WALL_MESSAGE::onYes(); });
                    });
                }));
            });
        }));
    }
};

TEST_F(WallFrontContentCheckRun, EveryWallAndFrontEndScreenShowsItsFullestDataWholeAndInPlace) {
    ASSERT_FALSE(enterContentFolder().empty());
    const std::string data = zest::platform::currentDir();
    writeUserFile("profile_list.lua", content_testing::kLongestNamePlayers);
    // A player who has not seen the intro yet, owns every trophy and every
    // help page, has the widest statistics, and a wall with a slot of every
    // state: hidden objects, a puzzle, a finished picture, locked ones.
    const std::string wide = "888888888";
    std::string stats;
    for (const char* key :
         {"stat_chains", "stat_chips", "stat_max_chain", "stat_max_combo", "stat_gold",
          "stat_phoenix", "stat_monoliths", "stat_playtime", "stat_heroes", "stat_coins",
          "stat_chests", "stat_bonuslevel_chests", "stat_puzzle_completed", "stat_zeus_help"})
        stats += std::string(key) + " = " + wide + ";\n";
    writeUserFile("profile_0.lua",
                  "is_play = 1;\nintro_reel_skip = 0;\nis_show_tips = false;\n"
                  "is_trophy = " +
                      luaList(kTrophyCount, "true") +
                      ";\nis_gamehelp = " + luaList(kHelpPageCount, "true") +
                      ";\nheroinfo_state = { 2,1,3,0,0,0,0,0 };\n"
                      "chapter = 3;\nchapter_med = { 1,1,1,0,0,0,0,0 };\n" +
                      stats);
    addStart();
    addMenuWindows();
    addHall();
    addWall();
    stops.push_back(wayStop("to the final comics", FrontRoad::menuReady, [](Platform&) {
        requestTransition(TransitionKind::MainMenuToFinalComic);
    }));
    addComics("final");
    maxFrames = 60000;
    runTour(data);
    expectAllChecked();
}

}  // namespace
}  // namespace shell
