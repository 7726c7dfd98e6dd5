// The city's dwellings: three small houses (walls, a tiled roof, a chimney,
// a door and a dark window), the lit window laid over the dark one, and the
// chimney's smoke puff. Everything lands in gen/houses/.
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"
#include "draw.h"

namespace artgen {

namespace {

std::string out(const std::string& dir, const std::string& name) {
    return dir + "/houses/" + name + ".png";
}

struct HouseColours {
    Rgba wall, roof;
};

// 48 x 44, the foot at the bottom centre. The window's centre is at (15, 29)
// and the chimney's top at (35, 4): the content places the light and the
// smokes there.
bool house(const std::string& dir, const std::string& name, const HouseColours& c) {
    Canvas k(48, 44);
    const Rgba rim = rgb(70, 50, 40);
    // Chimney behind the roof.
    k.fillOutlined([](float x, float y) { return sdBox(x, y, 35, 10, 4, 7); }, rgb(150, 90, 70),
                   rim, 1.5f);
    k.fillOutlined([](float x, float y) { return sdBox(x, y, 24, 32, 18, 11); }, c.wall, rim, 1.5f);
    k.fillOutlined(
        [](float x, float y) {
            return sdPolygon(x, y, {{1, 23}, {24, 6}, {47, 23}});
        },
        c.roof, shade(c.roof, 0.6f), 1.5f);
    // The door and the dark window.
    k.fillOutlined([](float x, float y) { return sdBox(x, y, 32, 36, 4, 7); }, rgb(110, 70, 45),
                   rim, 1);
    k.fillOutlined([](float x, float y) { return sdBox(x, y, 15, 29, 4, 4); }, rgb(45, 50, 70), rim,
                   1);
    return k.savePng(out(dir, name));
}

// The lit window: warm glass with a soft glow around it, centred.
bool light(const std::string& dir) {
    Canvas k(20, 20);
    k.paint([](float x, float y) { return std::hypot(x - 10, y - 10) - 10; },
            [](float x, float y) {
                const float d = std::hypot(x - 10, y - 10) / 10.f;
                return rgb(255, 220, 120, int(140 * (1 - d)));
            });
    k.fill([](float x, float y) { return sdBox(x, y, 10, 10, 4, 4); }, rgb(255, 236, 150));
    return k.savePng(out(dir, "light"));
}

// A round grey puff, soft at its rim.
bool puff(const std::string& dir) {
    Canvas k(16, 16);
    k.paint([](float x, float y) { return std::hypot(x - 8, y - 8) - 8; },
            [](float x, float y) {
                const float d = std::hypot(x - 8, y - 8) / 8.f;
                return rgb(235, 235, 235, int(255 * (1 - d * d)));
            });
    return k.savePng(out(dir, "smoke"));
}

}  // namespace

void addHouseImages(std::vector<Job>& jobs) {
    const struct {
        const char* name;
        HouseColours colours;
    } houses[] = {
        {"house_1", {rgb(236, 224, 196), rgb(190, 80, 60)}},
        {"house_2", {rgb(222, 206, 170), rgb(150, 96, 70)}},
        {"house_3", {rgb(240, 236, 226), rgb(70, 110, 160)}},
    };
    for (const auto& h : houses) {
        const std::string name = h.name;
        const HouseColours colours = h.colours;
        jobs.push_back({{"houses/" + name + ".png"},
                        [name, colours](const std::string& d) { return house(d, name, colours); }});
    }
    jobs.push_back({{"houses/light.png"}, light});
    jobs.push_back({{"houses/smoke.png"}, puff});
}

}  // namespace artgen
