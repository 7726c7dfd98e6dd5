// The tasks panel's art: the slot plates (obligatory, optional, the hover
// cover and the completed look), the progress bar, and one sheet of 40x40
// icons for the task kinds, the chip colours, the heroes, the prizes and the
// completed mark.
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "chip_colours.h"
#include "draw.h"

namespace artgen {
namespace {

constexpr int kSlotW = 300, kSlotH = 76;
constexpr int kIcon = 40, kIconColumns = 8, kIconRows = 6;

bool makePlate(const std::string& dir, const std::string& name, const Rgba& top, const Rgba& bottom,
               const Rgba& rim) {
    Canvas c(kSlotW, kSlotH);
    auto box = [](float x, float y) {
        return sdBox(x, y, kSlotW / 2.f, kSlotH / 2.f, kSlotW / 2.f - 1, kSlotH / 2.f - 1, 14);
    };
    c.fill(box, rim);
    c.paint([&](float x, float y) { return box(x, y) + 3.f; },
            [&](float, float y) { return mix(top, bottom, y / kSlotH); });
    return c.savePng(dir + "/tasks/" + name + ".png");
}

bool makeBar(const std::string& dir) {
    Canvas c(60, 10);
    c.paint([](float x, float y) { return sdBox(x, y, 30, 5, 29.5f, 4.5f, 3); },
            [](float x, float) { return mix(rgb(90, 200, 90), rgb(230, 240, 80), x / 60.f); });
    return c.savePng(dir + "/tasks/bar.png");
}

struct IconLook {
    const char* label;
    Rgba colour;
};

// In the order of the sheet, row by row.
std::vector<IconLook> iconLooks() {
    std::vector<IconLook> looks = {
        {"M", rgb(220, 180, 60)},   {"T", rgb(150, 150, 158)},  {"G", rgb(90, 196, 250)},
        {"Mo", rgb(120, 110, 100)}, {"C", rgb(170, 110, 50)},   {"Ph", rgb(240, 110, 40)},
        {"$", rgb(250, 210, 60)},   {"St", rgb(110, 110, 120)}, {"B", rgb(60, 60, 70)},
        {"Co", rgb(200, 90, 220)},  {"Sc", rgb(90, 160, 240)},  {"Au", rgb(240, 190, 40)},
    };
    // The chip tasks count chips by skin: their icons wear the skins'
    // colours in the skins' order, as their names and texts do.
    for (const Rgba& chip : kChipColours) looks.push_back({"", chip});
    static const char* const kHeroes[8] = {"Ze", "Pr", "At", "Po", "Cy", "He", "Od", "Ap"};
    for (const char* h : kHeroes) looks.push_back({h, rgb(230, 200, 150)});
    looks.push_back({"+", rgb(90, 160, 240)});   // score prize
    looks.push_back({"Au", rgb(240, 190, 40)});  // gold prize
    looks.push_back({"Ph", rgb(240, 110, 40)});  // phoenix prize
    looks.push_back({"s", rgb(120, 200, 240)});  // time prize
    looks.push_back({"$", rgb(250, 210, 60)});   // coin prize
    looks.push_back({"P", rgb(200, 160, 120)});  // people prize
    looks.push_back({"OK", rgb(80, 200, 90)});   // completed
    return looks;
}

bool makeIcons(const std::string& dir) {
    Canvas c(kIcon * kIconColumns, kIcon * kIconRows);
    const std::vector<IconLook> looks = iconLooks();
    for (size_t i = 0; i < looks.size(); ++i) {
        const float cx = (i % kIconColumns) * kIcon + kIcon / 2.f;
        const float cy = (i / kIconColumns) * kIcon + kIcon / 2.f;
        const Rgba& body = looks[i].colour;
        c.fillOutlined([&](float x, float y) { return sdCircle(x, y, cx, cy, 17); }, body,
                       shade(body, 0.5f), 2.f);
        if (*looks[i].label) {
            const Rgba shadow = rgb(0, 0, 0, 160);
            drawLabel(c, looks[i].label, 16, true, cx, cy, rgb(255, 255, 255), 30, &shadow);
        }
    }
    return c.savePng(dir + "/tasks/icons.png");
}

}  // namespace

void addTaskImages(std::vector<Job>& jobs) {
    jobs.push_back({{"tasks/slot_obligatory.png"}, [](const std::string& dir) {
                        return makePlate(dir, "slot_obligatory", rgb(110, 80, 40), rgb(60, 40, 20),
                                         rgb(230, 190, 90));
                    }});
    jobs.push_back({{"tasks/slot_optional.png"}, [](const std::string& dir) {
                        return makePlate(dir, "slot_optional", rgb(60, 80, 110), rgb(30, 40, 60),
                                         rgb(150, 180, 220));
                    }});
    jobs.push_back({{"tasks/slot_cover.png"}, [](const std::string& dir) {
                        return makePlate(dir, "slot_cover", rgb(255, 255, 255, 70),
                                         rgb(255, 255, 255, 30), rgb(255, 255, 255, 160));
                    }});
    jobs.push_back({{"tasks/slot_completed.png"}, [](const std::string& dir) {
                        return makePlate(dir, "slot_completed", rgb(60, 130, 60, 200),
                                         rgb(30, 80, 30, 200), rgb(150, 230, 150));
                    }});
    jobs.push_back({{"tasks/bar.png"}, makeBar});
    jobs.push_back({{"tasks/icons.png"}, makeIcons});
}

}  // namespace artgen
