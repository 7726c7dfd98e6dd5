// A tour of screens for the content check: the running game, headless, goes
// through a list of stops; at each one a test puts a screen up (with its
// longest texts and fullest data), waits until it has settled, reads the
// frame back and checks it (support/content_check.h): texts, pictures and
// plain quads, the hover popups the stop names and the panels it names, and
// the captions the suite names at every stop. Every fault of every stop is listed at the end, each
// line beginning with the stop's name.
//
// A suite derives from ContentTour (its name ends in Run, as every
// whole-game suite's does), fills `stops`, writes the player files it wants
// and calls runTour with the content folder, then expectAllChecked. A fault
// the check must let pass goes into `rules.exceptions`, naming the node and
// why.
//
// Reading the failures: each line is "<stop>: <fault>"; a fault names the
// node by its entry in quotes and gives boxes as (left, top)-(right,
// bottom) in screen pixels. "never came up" means the stop's screen did not
// settle within kPatience frames. With CONTENT_CHECK_TRACE set, each stop
// is logged as it begins; with CONTENT_CHECK_SHOTS naming a folder, each
// checked frame is kept there as a picture (without its texts, as the check
// reads it).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frontend/a13_loading.h"
#include "game/app/game_run_fixture.h"
#include "shell/dialog.h"
#include "shell/hover_popups.h"
#include "shell/hover_texts.h"
#include "shell/intersect_areas.h"
#include "shell/transitions.h"
#include "shell/window_table.h"
#include "support/content_check.h"
#include "z_fnt.h"
#include "z_input.h"
#include "z_lua.h"

namespace shell {
namespace content_testing {

using testing_support::Box;
using testing_support::CheckingPlatform;
using testing_support::FrameRecorder;
using testing_support::Panel;
using testing_support::Popup;

constexpr float kCheckFrameSeconds = 0.05f;

// Sixteen of the widest capital: the longest name the name window takes.
inline const std::string kLongestName(16, 'W');
// The player list of one player of that name.
inline const std::string kLongestNamePlayers =
    "next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\n"
    "name = { \"" +
    kLongestName + "\",\"\",\"\",\"\",\"\",\"\" };\nslot = { 0,1,2,3,4,5 };\n";
// A Lua list of n items, each `value`: "{ v,v,v }".
inline std::string luaList(int n, const std::string& value) {
    std::string s = "{ ";
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + value;
    return s + " }";
}

// Frames a screen may take to come up before the check gives up on it.
constexpr int kPatience = 400;
// Frames after its act before a stop asks whether its screen is absent.
constexpr int kAbsentAfter = 3;

// One place on the tour. Its screen is put up by `act`, counted as up once
// `ready` has held for `settle` frames, then drawn once and checked (unless
// the stop only leads on), and left by `leave`.
struct Stop {
    using Act = std::function<void(zest::platform::Platform&)>;
    Stop() = default;
    Stop(std::string stopName, Act stopAct, std::function<bool()> stopReady, int stopSettle,
         std::function<std::vector<Panel>(const FrameRecorder&)> stopPanels, Act stopLeave,
         std::function<std::vector<Popup>()> stopPopups = nullptr)
        : name(std::move(stopName)),
          act(std::move(stopAct)),
          ready(std::move(stopReady)),
          settle(stopSettle),
          panels(std::move(stopPanels)),
          leave(std::move(stopLeave)),
          popups(std::move(stopPopups)) {}

    std::string name;
    Act act;                      // once, as the stop begins
    std::function<bool()> ready;  // the screen to check is up
    int settle = 0;               // frames it stays up before the check
    std::function<std::vector<Panel>(const FrameRecorder&)> panels;
    Act leave;  // once, after the check
    // The hover popups up in the checked frame, with their controls.
    std::function<std::vector<Popup>()> popups;
    // False for a stop that only leads on to the next: nothing is drawn or
    // checked there.
    bool inspect = true;
    // Checks of the frame that only this stop makes, each fault one line.
    std::function<std::vector<std::string>(const FrameRecorder&)> more;
    // True when what the stop checks cannot come up for a player (a hover
    // text whose area lies under a panel, which takes the mouse first): the
    // stop is passed over once its act has had a few frames.
    std::function<bool()> absent;
};

inline bool settledWindow(WindowId id) { return isWindowOpen(id) && !isTransitionRunning(); }

inline bool liveFront(WindowId id, const shell::Dialog& w) {
    return settledWindow(id) && shell::takesInput(w);
}

// The box of a hit area as the file draws it (or moved to a position).
inline Box areaBox(const std::string& group, const std::string& area, int posX = kNoAreaPosition,
                   int posY = kNoAreaPosition) {
    Box box;
    const AreaBounds b = areaBounds(group, area, posX, posY);
    if (b.found) {
        box.add(b.x0, b.y0);
        box.add(b.x1, b.y1);
    }
    return box;
}

// Where a player's pointer rests on a hit area for the check. At the edge:
// the point of the area nearest to the screen's edge, where a popup has the
// least room; in the middle: the point nearest to the middle of the area's
// box, where a player points at a building. (-1, -1) when the area holds no
// point of the screen.
enum class Anchor { Edge, Middle };
inline zest::PointF anchorIn(const std::string& group, const std::string& area,
                             int posX = kNoAreaPosition, int posY = kNoAreaPosition,
                             Anchor where = Anchor::Edge, float screenW = 1024,
                             float screenH = 768) {
    const Box box = areaBox(group, area, posX, posY);
    zest::PointF best(-1, -1);
    if (!box.any) return best;
    const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
    float bestScore = 1e9f;
    const int step = 2;
    for (int y = static_cast<int>(box.y0); y <= static_cast<int>(box.y1); y += step) {
        for (int x = static_cast<int>(box.x0); x <= static_cast<int>(box.x1); x += step) {
            if (x < 1 || y < 1 || x >= screenW - 1 || y >= screenH - 1) continue;
            if (!pointInArea(group, area, x, y, posX, posY)) continue;
            const float score = where == Anchor::Edge
                                    ? std::min(std::min(static_cast<float>(x), screenW - x),
                                               std::min(static_cast<float>(y), screenH - y))
                                    : std::hypot(x - cx, y - cy);
            if (score < bestScore) {
                bestScore = score;
                best = zest::PointF(static_cast<float>(x), static_cast<float>(y));
            }
        }
    }
    return best;
}

// The popup a hover popup item draws, explaining its hit area.
inline Popup popupOf(const std::string& name, const CoverNode& item) {
    Popup p;
    p.name = name;
    p.root = item.rootNode().get();
    p.control = item.hasOffset()
                    ? areaBox(item.intersectGroup(), item.intersect(),
                              static_cast<int>(item.offset().x), static_cast<int>(item.offset().y))
                    : areaBox(item.intersectGroup(), item.intersect());
    return p;
}

// The caption a hover-text manager draws: it names what lies under the
// pointer, so it may stand over its area.
inline Popup captionOf(const std::string& name, const CoverTextManager& texts) {
    Popup p;
    p.name = name;
    p.root = texts.popupNode().get();
    return p;
}

class ContentTour : public game_run_testing::GameRunTest {
protected:
    // Runs the game from `folder` on the checking platform through the stops.
    void runTour(const std::string& folder) {
        ASSERT_TRUE(zest::platform::changeDir(folder));
        zest::setPlatformFactory([this] {
            auto p = std::make_unique<CheckingPlatform>(zest::platform::createPlatform());
            screen = p.get();
            p->setFixedDelta(kCheckFrameSeconds);
            p->setHook([this](zest::platform::Platform& inner) {
                inner.setFixedDelta(kCheckFrameSeconds);
                ++frames;
                if (frames == 1) zest::seedRandom(randomSeed);
                step(inner);
            });
            return std::unique_ptr<zest::platform::Platform>(std::move(p));
        });
        writeUserFile("config.lua",
                      "CONFIG = { screen_width = 1024, screen_heigth = 768, "
                      "screen_bpp = 32, fullscreen = 0, sound_volume = 50, "
                      "music_volume = 50 }");
        app::runEntry();
    }

    // Every stop came up and was checked, and none had a fault.
    void expectAllChecked() {
        std::string all;
        for (const std::string& f : faults) all += f + "\n";
        EXPECT_EQ(current, stops.size())
            << "stopped at " << (current < stops.size() ? stops[current].name : "");
        EXPECT_EQ(checked + passed, static_cast<int>(stops.size()));
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
    }

    // Stops that can only be listed once the tour is there (what they check
    // is known then): `make` pushes them onto `stops` as usual, and they run
    // right after the current stop. Call it from a stop's `leave`.
    void insertNext(const std::function<void()>& make) {
        std::vector<Stop> kept;
        std::swap(kept, stops);
        make();
        std::swap(kept, stops);
        stops.insert(stops.begin() + static_cast<std::ptrdiff_t>(current) + 1, kept.begin(),
                     kept.end());
    }

    // A stop on the way, not checked: `ready` holds, then `leave`.
    static Stop wayStop(const std::string& name, std::function<bool()> ready,
                        Stop::Act leave = nullptr, Stop::Act act = nullptr) {
        Stop s(name, std::move(act), std::move(ready), 0, nullptr, std::move(leave));
        s.inspect = false;
        return s;
    }

    // The way to the main menu of a tour that checks no screen on it: past
    // the loading and its prompt, to the menu once it takes input.
    void addRoadToMenu() {
        stops.push_back(wayStop(
            "the loading", [] { return frontend::A13_LOADING::state().pressPhase; },
            [](zest::platform::Platform&) {
                requestTransition(TransitionKind::LoadingToMainMenu);
            }));
        stops.push_back(wayStop("the main menu", game_run_testing::FrontRoad::menuReady));
    }

    // A stop that moves the pointer onto `at` and checks once `shown` has
    // held for a while: a hover popup or caption at its anchor. The pointer
    // goes away again afterwards.
    static Stop hoverStop(const std::string& name, zest::PointF at, std::function<bool()> shown,
                          std::function<std::vector<Popup>()> popups) {
        Stop s;
        s.name = name;
        s.act = [at](zest::platform::Platform& p) { p.injectMouse(at.x, at.y); };
        s.ready = std::move(shown);
        s.settle = 12;
        s.popups = std::move(popups);
        s.leave = [](zest::platform::Platform& p) { p.injectMouse(2, 2); };
        return s;
    }

    // The captions that may be up at any stop and the layers round them,
    // held to their place at every stop when set (`findCaptionFaults`); the
    // pointer is where the tour put it.
    std::function<testing_support::CaptionScene()> captionScene;

    CheckingPlatform* screen = nullptr;
    std::vector<Stop> stops;
    std::vector<std::string> faults;
    testing_support::CheckRules rules;
    std::size_t current = 0;
    int checked = 0;
    int maxFrames = 20000;

private:
    void step(zest::platform::Platform& p) {
        screen->drawQuads = false;
        if (frames > maxFrames || current >= stops.size()) {
            zest::requestQuit();
            return;
        }
        Stop& s = stops[current];
        switch (phase) {
            case 0:
                if (std::getenv("CONTENT_CHECK_TRACE"))
                    std::fprintf(stderr, "frame %d: %s\n", frames, s.name.c_str());
                if (s.act) s.act(p);
                phase = 1;
                readyFrames = 0;
                startedAt = frames;
                break;
            case 1:
                if (s.absent && frames - startedAt > kAbsentAfter && s.absent()) {
                    ++passed;
                    leave(s, p);
                    next();
                    break;
                }
                readyFrames = s.ready() ? readyFrames + 1 : 0;
                if (readyFrames > s.settle && !s.inspect) {
                    ++passed;
                    leave(s, p);
                    next();
                } else if (readyFrames > s.settle) {
                    screen->recordNextFrame();
                    screen->drawQuads = true;
                    phase = 2;
                } else if (frames - startedAt > kPatience) {
                    faults.push_back(s.name + ": never came up");
                    next();
                }
                break;
            case 2:
                if (!screen->recorded) {
                    screen->recordNextFrame();
                    screen->drawQuads = true;
                    break;
                }
                screen->recorded = false;
                check(s);
                leave(s, p);
                next();
                break;
            default:
                break;
        }
    }

    void next() {
        ++current;
        phase = 0;
    }

    // A leave may insert stops, which moves the stop it belongs to.
    static void leave(const Stop& s, zest::platform::Platform& p) {
        const Stop::Act act = s.leave;
        if (act) act(p);
    }

    // The outlined fonts as the engine loaded them, with their rim's colour
    // (the descriptor's `outline`: alpha, red, green, blue).
    void readOutlines() {
        zest::Lua::StackValue fonts = zest::Lua::State::instance().global("FONTS");
        if (!fonts.isTable()) return;
        for (const std::string& name : fonts.keys()) {
            zest::Lua::StackValue rim = fonts[name]["outline"];
            if (!rim.isTable()) continue;
            const zest::FontPtr font = zest::getFont(name, false);
            if (!font) continue;
            const auto c = [&rim](int i) { return static_cast<float>(rim[i].toInt()) / 255.0f; };
            rules.outlines[font.get()] = zest::Color(c(2), c(3), c(4), c(1));
        }
    }

    void check(const Stop& s) {
        ++checked;
        keepShot(s.name);
        readOutlines();  // fonts load as their first text needs them
        testing_support::Backdrop back{&screen->pixels, screen->width, screen->height};
        std::vector<std::string> found = findTextFaults(screen->frame, back, rules);
        for (const std::string& f : findDrawingFaults(screen->frame, rules)) found.push_back(f);
        if (s.popups)
            for (const std::string& f : findPopupFaults(screen->frame, s.popups(), rules))
                found.push_back(f);
        if (s.panels)
            for (const std::string& f : findOverlaps(s.panels(screen->frame))) found.push_back(f);
        if (s.more)
            for (const std::string& f : s.more(screen->frame)) found.push_back(f);
        if (captionScene) {
            testing_support::CaptionScene scene = captionScene();
            const zest::PointF pointer = zest::mousePosition();
            scene.pointerX = pointer.x;
            scene.pointerY = pointer.y;
            for (const std::string& f : findCaptionFaults(screen->frame, scene, rules))
                found.push_back(f);
        }
        for (const std::string& f : found) faults.push_back(s.name + ": " + f);
        int texts = 0;
        for (const testing_support::DrawnPart& part : screen->frame.parts())
            texts += part.isText && part.box.any ? 1 : 0;
        if (texts == 0) faults.push_back(s.name + ": no text was drawn");
    }

    // With CONTENT_CHECK_SHOTS naming a folder, each checked frame (as the
    // check reads it back: without its texts) is kept there as a PPM
    // picture, named by the stop's number.
    void keepShot(const std::string& name) {
        const char* folder = std::getenv("CONTENT_CHECK_SHOTS");
        if (!folder || screen->pixels.empty()) return;
        const std::string file = std::string(folder) + "/" + std::to_string(checked) + ".ppm";
        std::ofstream out(file, std::ios::binary);
        out << "P6\n# " << name << "\n" << screen->width << " " << screen->height << "\n255\n";
        for (std::uint32_t c : screen->pixels) {
            const char rgb[3] = {static_cast<char>((c >> 16) & 0xFF),
                                 static_cast<char>((c >> 8) & 0xFF), static_cast<char>(c & 0xFF)};
            out.write(rgb, 3);
        }
    }

    int passed = 0;  // stops that only led on
    int phase = 0;
    int readyFrames = 0;
    int startedAt = 0;
};

}  // namespace content_testing
}  // namespace shell
