// Bitmap fonts: every glyph of a character set rendered once into a texture
// atlas (white, coverage in alpha, so the engine can tint it), with a plain
// glyph table beside it.
//
// Table format (fonts/<name>.txt): lines starting with '#' are comments; the
// first one also names the atlas and carries the line metrics as key=value
// pairs. Every other line is one glyph:
//   codepoint x y w h xoffset yoffset advance
// x y w h is the glyph's box in the atlas (w = h = 0 for blank glyphs such
// as the space); xoffset is the box's left edge from the pen position,
// yoffset its top edge from the top of the line (the baseline lies `ascent`
// below the top); advance moves the pen to the next glyph. All in pixels.
#include <cstdio>
#include <sstream>

#include "artgen.h"
#include "draw.h"

namespace artgen {
namespace {

struct FontSpec {
    const char* name;
    bool bold;
    int size;
};

const FontSpec kFonts[] = {{"plain20", false, 20}, {"title40", true, 40}};

#ifdef ARTGEN_HAVE_TTF

// Printable ASCII, the Latin-1 letters and signs, the Greek capitals.
std::vector<unsigned> characterSet() {
    std::vector<unsigned> set;
    for (unsigned c = 32; c <= 126; ++c) set.push_back(c);
    for (unsigned c = 160; c <= 255; ++c) set.push_back(c);
    for (unsigned c = 0x391; c <= 0x3A9; ++c) set.push_back(c);
    return set;
}

struct Glyph {
    unsigned codepoint = 0;
    SDL_Surface* image = nullptr;  // cropped, RGBA32; null for blank glyphs
    int x = 0, y = 0, w = 0, h = 0, xoffset = 0, yoffset = 0, advance = 0;
};

// Renders one glyph and crops it to its inked pixels. The rendered surface
// starts at the top of the line; it is shifted right by the left bearing
// when that is negative.
bool renderGlyph(TTF_Font* font, Glyph& g) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, g.codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0)
        return false;
    g.advance = advance;
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font, g.codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return true;  // nothing to draw (a blank glyph)
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s) return false;
    auto alpha = [s](int x, int y) {
        return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3];
    };
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alpha(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) {
        SDL_FreeSurface(s);
        return true;
    }
    const int penX = minx < 0 ? -minx : 0;
    g.w = x1 - x0 + 1;
    g.h = y1 - y0 + 1;
    g.xoffset = x0 - penX;
    g.yoffset = y0;
    g.image = SDL_CreateRGBSurfaceWithFormat(0, g.w, g.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (g.image) {
        SDL_Rect from{x0, y0, g.w, g.h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, &from, g.image, nullptr);
    }
    SDL_FreeSurface(s);
    return g.image != nullptr;
}

bool makeFont(const std::string& dir, const FontSpec& spec) {
    TTF_Font* font = openFont(spec.bold, spec.size);
    if (!font) return true;  // no font installed: the atlas is left out
    std::vector<Glyph> glyphs;
    bool ok = true;
    for (unsigned cp : characterSet()) {
        if (!TTF_GlyphIsProvided32(font, cp)) continue;  // e.g. the unassigned U+03A2
        Glyph g;
        g.codepoint = cp;
        ok = renderGlyph(font, g) && ok;
        glyphs.push_back(g);
    }

    // Shelf packing in code point order, two pixels apart so filtering never
    // bleeds a neighbour in.
    const int atlasWidth = spec.size <= 24 ? 256 : 512, pad = 2;
    int x = pad, y = pad, shelf = 0;
    for (Glyph& g : glyphs) {
        if (!g.image) continue;
        if (x + g.w + pad > atlasWidth) x = pad, y += shelf + pad, shelf = 0;
        g.x = x, g.y = y;
        x += g.w + pad;
        shelf = std::max(shelf, g.h);
    }
    int atlasHeight = 16;
    while (atlasHeight < y + shelf + pad) atlasHeight *= 2;

    Canvas atlas(atlasWidth, atlasHeight);
    std::ostringstream table;
    table << "# " << spec.name << ".png size=" << spec.size << " height=" << TTF_FontHeight(font)
          << " ascent=" << TTF_FontAscent(font) << " descent=" << TTF_FontDescent(font)
          << " lineskip=" << TTF_FontLineSkip(font) << "\n"
          << "# codepoint x y w h xoffset yoffset advance\n";
    for (Glyph& g : glyphs) {
        if (g.image) {
            for (int gy = 0; gy < g.h; ++gy)
                for (int gx = 0; gx < g.w; ++gx) {
                    const Uint8* p =
                        static_cast<const Uint8*>(g.image->pixels) + gy * g.image->pitch + gx * 4;
                    atlas.set(g.x + gx, g.y + gy, rgb(255, 255, 255, p[3]));
                }
            SDL_FreeSurface(g.image);
            g.image = nullptr;
        }
        table << g.codepoint << ' ' << g.x << ' ' << g.y << ' ' << g.w << ' ' << g.h << ' '
              << g.xoffset << ' ' << g.yoffset << ' ' << g.advance << '\n';
    }
    if (!ok) {
        std::fprintf(stderr, "artgen: some glyphs of %s could not be rendered\n", spec.name);
        return false;
    }
    const std::string base = dir + "/fonts/" + spec.name;
    return atlas.savePng(base + ".png") && writeFileAtomically(base + ".txt", table.str());
}

#else

bool makeFont(const std::string&, const FontSpec&) { return true; }

#endif

}  // namespace

void addFonts(std::vector<Job>& jobs) {
    // Without the font file nothing can be drawn; the stamp records that, so
    // the atlases are not asked for on every build.
    if (!labelsAvailable()) return;
    for (const FontSpec& spec : kFonts) {
        std::string base = std::string("fonts/") + spec.name;
        jobs.push_back({{base + ".png", base + ".txt"},
                        [&spec](const std::string& dir) { return makeFont(dir, spec); }});
    }
}

}  // namespace artgen
