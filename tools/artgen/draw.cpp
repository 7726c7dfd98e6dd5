// Drawing helpers: polygon distances, labels and PNG output.
#include "draw.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "artgen.h"

namespace artgen {

const char* const kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The answer comes from is_directory, because create_directories also returns false when the
// folder already exists. A bare file name has no parent and needs no folder.
bool makeParentDirs(const std::string& path) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return true;
    std::filesystem::create_directories(parent, ec);
    return std::filesystem::is_directory(parent, ec);
}

bool Canvas::savePng(const std::string& path) const {
    if (!makeParentDirs(path)) {
        std::fprintf(stderr, "artgen: cannot create the folder of %s\n", path.c_str());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::fprintf(stderr, "artgen: %s\n", SDL_GetError());
        return false;
    }
    // Clamping comes first so that values outside 0 to 1 cannot wrap round in a byte; 0.5 becomes
    // 127.5 and rounds to 128.
    auto toByte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    for (int y = 0; y < h_; ++y) {
        // The pitch is in bytes and may exceed w_ * 4, so each row's start is computed from it.
        Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w_; ++x) {
            Rgba c = at(x, y);
            row[x * 4 + 0] = toByte(c.r);
            row[x * 4 + 1] = toByte(c.g);
            row[x * 4 + 2] = toByte(c.b);
            row[x * 4 + 3] = toByte(c.a);
        }
    }
    // The picture is written in full under a temporary name, so a failed write leaves an earlier
    // file at `path` as it was.
    std::string temp = path + ".tmp";
    bool ok = IMG_SavePNG(surface, temp.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        std::fprintf(stderr, "artgen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
        std::remove(temp.c_str());
        return false;
    }
    return commitTempFile(temp, path);
}

// Returns the distance to the nearest edge, negated when the point is inside. An empty polygon
// skips the loop and gives 1e30.
float sdPolygon(float x, float y, const std::vector<Pt>& poly) {
    float best = 1e30f;
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge is covered too. A
    // horizontal edge never passes the crossing test's first condition, which keeps its division
    // from meeting zero.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Pt& a = poly[j];
        const Pt& b = poly[i];
        best = std::min(best, sdSegment(x, y, a, b));
        // Even-odd crossing test along a ray to the right.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -best : best;
}

// Corners are spaced evenly from `rotation`, in radians. Four corners of radius 10 around (0, 0)
// with no rotation give (10, 0), (0, 10), (-10, 0) and (0, -10), up to rounding.
std::vector<Pt> regularPolygon(int corners, float cx, float cy, float radius, float rotation) {
    std::vector<Pt> pts;
    for (int i = 0; i < corners; ++i) {
        float t = rotation + 2.f * float(M_PI) * i / corners;
        pts.push_back(Pt{cx + radius * std::cos(t), cy + radius * std::sin(t)});
    }
    return pts;
}

// Outer and inner corners alternate, starting with an outer one straight above the centre, as y
// grows downwards. Five points make ten corners, 36 degrees apart.
std::vector<Pt> starPolygon(int points, float cx, float cy, float outer, float inner) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        float t = -float(M_PI) / 2 + float(M_PI) * i / points;
        pts.push_back(Pt{cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return pts;
}

#ifdef ARTGEN_HAVE_TTF

namespace {
// Keyed by bold and size. The map owns the fonts until closeFonts, so callers must not close them.
std::map<std::pair<bool, int>, TTF_Font*> g_fonts;
int g_ttfState = 0;  // 0 = not tried, 1 = ready, -1 = unavailable
}  // namespace

TTF_Font* openFont(bool bold, int size) {
    if (g_ttfState == 0) {
        // Marked unavailable before trying, so a failure is remembered and not tried again on each
        // call. Both faces must exist, even if only one is asked for.
        g_ttfState = -1;
        std::error_code ec;
        if (std::filesystem::is_regular_file(kFontRegular, ec) &&
            std::filesystem::is_regular_file(kFontBold, ec) && TTF_Init() == 0)
            g_ttfState = 1;
    }
    if (g_ttfState < 0) return nullptr;
    auto key = std::make_pair(bold, size);
    auto it = g_fonts.find(key);
    if (it != g_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(bold ? kFontBold : kFontRegular, size);
    if (!font) std::fprintf(stderr, "artgen: %s\n", TTF_GetError());
    // A null from a failed opening is stored as well, so the same face and size reports its error
    // once.
    g_fonts[key] = font;
    return font;
}

// Fonts have to be closed before TTF_Quit, and pointers handed out earlier are dead afterwards.
// Resetting the state lets a later openFont start the library again.
void closeFonts() {
    for (auto& entry : g_fonts)
        if (entry.second) TTF_CloseFont(entry.second);
    g_fonts.clear();
    if (g_ttfState > 0) TTF_Quit();
    g_ttfState = 0;
}

bool labelsAvailable() { return openFont(false, 12) != nullptr && openFont(true, 12) != nullptr; }

// Shrinks the text to fit, renders it in white, then uses only the alpha of that rendering as a
// mask to blend the shadow and the letters in their own colours. Returns false when the font or a
// surface cannot be had.
bool drawLabel(Canvas& canvas, const std::string& text, int size, bool bold, float cx, float cy,
               const Rgba& colour, float maxWidth, const Rgba* shadow, bool rimmed) {
    TTF_Font* font = nullptr;
    for (;;) {
        font = openFont(bold, size);
        if (!font) return false;
        // A rim reaches past the letters on both sides.
        const int rim = shadow && rimmed ? 2 * std::max(1, size / 12) : 0;
        int w = 0, h = 0;
        // A maxWidth of zero or less turns fitting off. Shrinking stops at size 6, so a long text
        // may still be wider than asked. At size 24 the rim takes 4 pixels, so a maxWidth of 100
        // leaves 96 for the letters.
        if (maxWidth <= 0 || size <= 6 ||
            (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 && w + rim <= maxWidth))
            break;
        --size;
    }
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    // The conversion fixes the byte order, so that alphaAt finds alpha in the fourth byte of each
    // pixel.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return false;
    // Centre the inked box, not the line box, so capitals sit in the middle.
    auto alphaAt = [surface](int x, int y) {
        return static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
    };
    // Starts as an inverted box; if no pixel has ink, x1 stays -1 and nothing is drawn, yet the
    // call succeeds.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 >= 0) {
        // The 1 is added because x1 is inclusive. Ink in columns 3 to 12 has its centre at 8; for
        // cx 50, ox is 42 and the ink lands on 45 to 54.
        int ox = int(std::lround(cx - (x0 + x1 + 1) / 2.0f));
        int oy = int(std::lround(cy - (y0 + y1 + 1) / 2.0f));
        const int d = std::max(1, size / 12);
        // The shadow falls below and right, or rims the letters all round.
        std::vector<std::pair<int, int>> shadowAt;
        if (shadow && rimmed) {
            // Stepping by d visits -d, 0 and d on each axis, giving eight offsets once the centre
            // is left out. d is at least 1, so the loops advance.
            for (int dy = -d; dy <= d; dy += d)
                for (int dx = -d; dx <= d; dx += d)
                    if (dx || dy) shadowAt.push_back({dx, dy});
        } else if (shadow) {
            shadowAt.push_back({d, d});
        }
        // Every shadow copy is blended before the letters, which therefore stay on top.
        for (const auto& at : shadowAt)
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (Uint8 a = alphaAt(x, y))
                        canvas.blend(ox + x + at.first, oy + y + at.second, *shadow, a / 255.f);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (Uint8 a = alphaAt(x, y)) canvas.blend(ox + x, oy + y, colour, a / 255.f);
    }
    SDL_FreeSurface(surface);
    return true;
}

#else  // no SDL2_ttf: labels are simply left out

bool labelsAvailable() { return false; }
bool drawLabel(Canvas&, const std::string&, int, bool, float, float, const Rgba&, float,
               const Rgba*) {
    return false;
}
// Defined in this build too, since closeFonts is declared whether or not SDL2_ttf is present.
void closeFonts() {}

#endif

}  // namespace artgen
