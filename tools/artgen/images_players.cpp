// The player windows' art: the player list's tall plate, the small plate of
// the name and delete questions, the slot plate that carries a player's
// name, the soft light over the selected slot, and the name field.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

namespace {

// A parchment plate with a rounded brown rim, lighter at the top.
bool makePlate(const std::string& path, int w, int h) {
    Canvas c(w, h);
    const float cx = w / 2.f, cy = h / 2.f;
    auto box = [=](float x, float y) { return sdBox(x, y, cx, cy, cx - 4, cy - 4, 26); };
    c.fill(box, rgb(150, 104, 36));
    c.paint([&](float x, float y) { return box(x, y) + 5.f; },
            [=](float, float y) { return mix(rgb(250, 238, 206), rgb(222, 196, 146), y / h); });
    return c.savePng(path);
}

// A player's row: wide enough for the longest name the name window takes.
bool makeSlot(const std::string& dir) {
    Canvas c(344, 42);
    auto box = [](float x, float y) { return sdBox(x, y, 172, 21, 169, 18, 10); };
    c.paint(box,
            [](float, float y) { return mix(rgb(255, 250, 232), rgb(236, 222, 186), y / 42); });
    c.fill([&](float x, float y) { return std::fabs(box(x, y)) - 1.2f; }, rgb(170, 130, 70));
    return c.savePng(dir + "/players/slot.png");
}

// Brightest in the middle, fading out to its rounded edge.
bool makeLight(const std::string& dir) {
    Canvas c(374, 58);
    c.paint([](float x, float y) { return sdBox(x, y, 187, 29, 184, 26, 24); },
            [](float x, float y) {
                const float d = std::hypot((x - 187) / 184, (y - 29) / 26);
                return rgb(255, 214, 90, int(110 * std::max(0.f, 1.f - d * d)));
            });
    return c.savePng(dir + "/players/light.png");
}

bool makeField(const std::string& dir) {
    Canvas c(320, 40);
    auto box = [](float x, float y) { return sdBox(x, y, 160, 20, 157, 17, 6); };
    c.fill(box, rgb(255, 253, 244));
    c.fill([&](float x, float y) { return std::fabs(box(x, y)) - 1.2f; }, rgb(120, 90, 50));
    return c.savePng(dir + "/players/field.png");
}

}  // namespace

void addPlayerImages(std::vector<Job>& jobs) {
    jobs.push_back({{"players/list_plate.png"}, [](const std::string& d) {
                        return makePlate(d + "/players/list_plate.png", 660, 470);
                    }});
    jobs.push_back({{"players/small_plate.png"}, [](const std::string& d) {
                        return makePlate(d + "/players/small_plate.png", 520, 230);
                    }});
    jobs.push_back({{"players/slot.png"}, makeSlot});
    jobs.push_back({{"players/light.png"}, makeLight});
    jobs.push_back({{"players/field.png"}, makeField});
}

}  // namespace artgen
