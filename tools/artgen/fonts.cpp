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
//
// The engine reads fonts as `FONTS` descriptors, whose glyphs are the frames
// of one image: equal cells in rows of the texture. So every font is also
// drawn into fonts/<name>_cells.png, glyph i in cell i (16 cells a row).
// Cell 0 is the fallback: blank and mapped to no character, it advances
// every character without a glyph by a space's width. The glyphs follow in
// code point order, the space first with an entry of its own, so a text box
// can tell a space it may take from a character the font cannot show; and
// fonts/fonts.lua adds the `TEXTURES`, `IMAGES` and `FONTS` entries:
//   TEXTURES.font_<name>, IMAGES.font_<name> (one cell, `frames` = glyphs),
//   FONTS.<name> = { num_symbols, fw, fh, dh, image, w, k, char_map }.
// A cell is the line height plus a blank pixel above and below, and as wide
// as the widest glyph plus a blank pixel each side, so scaled letters never
// pick up a neighbour's edge. The glyph's ink sits in its cell where it sits
// on the line; k shifts the cell left by what the ink overhangs the pen
// (plus the blank column), and w = advance + k keeps the net advance.
#include <algorithm>
#include <cmath>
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
    int outline;  // pixels of a dark rim around each glyph; 0 for none
};

// The outlined fonts carry their rim in the glyphs: white ink that the
// engine tints, in a rim the tint leaves dark, so a line reads on any
// backdrop. Their descriptors name the rim's colour for the content check.
const FontSpec kFonts[] = {{"plain20", false, 20, 0},
                           {"title40", true, 40, 0},
                           {"plain20_outline", false, 20, 2},
                           {"title40_outline", true, 40, 3}};
const int kRim[3] = {28, 18, 10};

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

// Widens a rendered glyph by `o` pixels on every side and lays its ink over
// a dark rim: the rim's cover at a pixel is the most ink within `o` pixels,
// softened over its last pixel. The pen moves `o` further, so neighbouring
// rims do not cover the ink before them.
bool outlineGlyph(Glyph& g, int o) {
    if (!g.image) {
        g.advance += o;
        return true;
    }
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, g.w + 2 * o, g.h + 2 * o, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return false;
    auto ink = [&g](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= g.w || y >= g.h) return 0.f;
        return static_cast<const Uint8*>(g.image->pixels)[y * g.image->pitch + x * 4 + 3] / 255.f;
    };
    for (int y = 0; y < out->h; ++y)
        for (int x = 0; x < out->w; ++x) {
            float rim = 0;
            for (int dy = -o - 1; dy <= o + 1; ++dy)
                for (int dx = -o - 1; dx <= o + 1; ++dx) {
                    const float d = std::sqrt(float(dx * dx + dy * dy));
                    const float reach = std::clamp(o + 0.5f - d, 0.f, 1.f);
                    rim = std::max(rim, reach * ink(x - o + dx, y - o + dy));
                }
            const float a = ink(x - o, y - o);
            const float alpha = a + rim * (1 - a);
            Uint8* p = static_cast<Uint8*>(out->pixels) + y * out->pitch + x * 4;
            for (int c = 0; c < 3; ++c) {
                const float v = alpha > 0 ? (255.f * a + kRim[c] * rim * (1 - a)) / alpha : 0.f;
                p[c] = static_cast<Uint8>(std::clamp(v, 0.f, 255.f));
            }
            p[3] = static_cast<Uint8>(std::clamp(alpha * 255.f, 0.f, 255.f));
        }
    SDL_FreeSurface(g.image);
    g.image = out;
    g.w = out->w;
    g.h = out->h;
    g.xoffset -= o;
    // The line grows by `o` above and below: the ink keeps its place in it.
    g.advance += o;
    return true;
}

constexpr int kCellColumns = 16;

// Draws the glyphs into equal cells and appends the font's descriptors.
bool makeCells(const std::string& dir, const FontSpec& spec, TTF_Font* font,
               const std::vector<Glyph>& drawn, const Canvas& atlas, std::string& descriptor) {
    std::vector<Glyph> glyphs(1);
    for (const Glyph& g : drawn)
        if (g.codepoint == ' ') glyphs[0].advance = g.advance;
    glyphs.insert(glyphs.end(), drawn.begin(), drawn.end());
    const int height = TTF_FontHeight(font) + 2 * spec.outline;
    const int gap = std::max(0, TTF_FontLineSkip(font) - TTF_FontHeight(font));
    const int n = static_cast<int>(glyphs.size());
    std::vector<int> w(n), k(n);
    int cellW = 2;
    for (int i = 0; i < n; ++i) {
        const Glyph& g = glyphs[i];
        // Glyph 0 is never drawn and advances by w alone.
        k[i] = i == 0 ? 0 : (g.xoffset < 0 ? -g.xoffset : 0) + 1;
        w[i] = g.advance + k[i];
        cellW = std::max(cellW, g.xoffset + k[i] + g.w + 1);
    }
    const int cellH = height + 2;
    const int rows = (n + kCellColumns - 1) / kCellColumns;
    Canvas cells(cellW * kCellColumns, std::max(1, rows) * cellH);
    for (int i = 0; i < n; ++i) {
        const Glyph& g = glyphs[i];
        const int ox = (i % kCellColumns) * cellW + g.xoffset + k[i];
        const int oy = (i / kCellColumns) * cellH + g.yoffset + 1;
        // Ink lies within the line's height; clip all the same, so a glyph
        // can never bleed into the cell below.
        const int rowsInCell = std::min(g.h, cellH - 1 - (g.yoffset + 1));
        for (int y = 0; y < rowsInCell; ++y)
            for (int x = 0; x < g.w; ++x) cells.set(ox + x, oy + y, atlas.at(g.x + x, g.y + y));
    }

    std::ostringstream d;
    const std::string id = std::string("font_") + spec.name;
    d << "\nTEXTURES." << id << " = { file = \"gen\\\\fonts\\\\" << spec.name
      << "_cells.png\", id = 0 }\n"
      << "IMAGES." << id << " = { name = \"" << id << "\", tex = \"" << id
      << "\", x = 0, y = 0, w = " << cellW << ", h = " << cellH << ", frames = " << n
      << ", hot_spot = { 0, 0 }, blend_mode = 2 }\n"
      << "FONTS." << spec.name << " = {\n\tnum_symbols = " << n << ", fw = " << cellW
      << ", fh = " << height << ", dh = " << gap << ", image = \"" << id << "\",\n";
    if (spec.outline > 0)
        d << "\toutline = { 255, " << kRim[0] << ", " << kRim[1] << ", " << kRim[2] << " },\n";
    d << "\tw = {";
    for (int i = 0; i < n; ++i) d << (i ? ", " : " ") << w[i];
    d << " },\n\tk = {";
    for (int i = 0; i < n; ++i) d << (i ? ", " : " ") << k[i];
    d << " },\n\tchar_map = {";
    for (int i = 1; i < n; ++i)
        d << ((i - 1) % 8 ? " " : "\n\t\t") << "[" << glyphs[i].codepoint << "] = " << i << ",";
    d << "\n\t},\n}\n";
    descriptor += d.str();
    return cells.savePng(dir + "/fonts/" + spec.name + "_cells.png");
}

bool makeFont(const std::string& dir, const FontSpec& spec, std::string& descriptor) {
    TTF_Font* font = openFont(spec.bold, spec.size);
    if (!font) return true;  // no font installed: the atlas is left out
    std::vector<Glyph> glyphs;
    bool ok = true;
    for (unsigned cp : characterSet()) {
        if (!TTF_GlyphIsProvided32(font, cp)) continue;  // e.g. the unassigned U+03A2
        Glyph g;
        g.codepoint = cp;
        ok = renderGlyph(font, g) && ok;
        if (spec.outline > 0) ok = outlineGlyph(g, spec.outline) && ok;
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
    table << "# " << spec.name << ".png size=" << spec.size
          << " height=" << TTF_FontHeight(font) + 2 * spec.outline
          << " ascent=" << TTF_FontAscent(font) << " descent=" << TTF_FontDescent(font)
          << " lineskip=" << TTF_FontLineSkip(font) << "\n"
          << "# codepoint x y w h xoffset yoffset advance\n";
    for (Glyph& g : glyphs) {
        if (g.image) {
            for (int gy = 0; gy < g.h; ++gy)
                for (int gx = 0; gx < g.w; ++gx) {
                    const Uint8* p =
                        static_cast<const Uint8*>(g.image->pixels) + gy * g.image->pitch + gx * 4;
                    atlas.set(
                        g.x + gx, g.y + gy,
                        spec.outline > 0 ? rgb(p[0], p[1], p[2], p[3]) : rgb(255, 255, 255, p[3]));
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
    return atlas.savePng(base + ".png") && writeFileAtomically(base + ".txt", table.str()) &&
           makeCells(dir, spec, font, glyphs, atlas, descriptor);
}

#else

bool makeFont(const std::string&, const FontSpec&, std::string&) { return true; }

#endif

// All fonts' atlases and tables, and the descriptor file naming them (with
// no entries when no font could be drawn, so the engine script still runs).
bool makeFonts(const std::string& dir) {
    std::string descriptors =
        "-- The fonts drawn by the content tool: glyph cell textures, their images\n"
        "-- and the FONTS descriptors. Generated at build time; do not edit.\n";
    bool ok = true;
    if (labelsAvailable())
        for (const FontSpec& spec : kFonts) ok = makeFont(dir, spec, descriptors) && ok;
    return ok && writeFileAtomically(dir + "/fonts/fonts.lua", descriptors);
}

}  // namespace

void addFonts(std::vector<Job>& jobs) {
    // Without the font file nothing can be drawn; the stamp records that, so
    // the atlases are not asked for on every build. The descriptor file is
    // always written.
    std::vector<std::string> outputs{"fonts/fonts.lua"};
    if (labelsAvailable())
        for (const FontSpec& spec : kFonts) {
            std::string base = std::string("fonts/") + spec.name;
            outputs.push_back(base + ".png");
            outputs.push_back(base + ".txt");
            outputs.push_back(base + "_cells.png");
        }
    jobs.push_back({outputs, makeFonts});
}

}  // namespace artgen
