// Bitmap fonts: one image whose frames are the glyph cells, the advance
// width and kerning shift of every glyph, and a flat map from 16-bit
// character codes to glyph numbers. Content describes each font by name in
// the `FONTS` table; a font loads on first use and stays for the whole run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "z_node.h"
#include "z_sprite.h"
#include "z_unicode.h"

namespace zest {

// Glyphs a font can hold.
constexpr int kMaxFontGlyphs = 1500;
// Entries of the character map: codes 0 .. 65534.
constexpr int kFontCharMapSize = 65535;
// A character map entry of a character without a glyph.
constexpr int kNoGlyph = 0xFFFF;

class Font {
public:
    // No glyphs, every size 0 and an untextured 1x1 image.
    Font();

    // The glyph number of a character; 0 both for glyph 0 and for a
    // character without a glyph (such a character draws nothing and
    // advances the pen by the fallback width).
    int glyphIndex(char16_t ch) const;
    int fallbackWidth() const { return w_[0]; }
    // Whether the font shows the character: it has a glyph of its own, or
    // the font maps it to glyph 0 and so advances over it (a space drawn as
    // nothing but its width). A character the font does not map is not shown.
    bool shows(char16_t ch) const;

    // A new image node showing the glyph of ch: the font's image is turned
    // to that glyph's frame (and stays there) and the node gets a copy of
    // it, hot spot included, so later changes of the font's image leave the
    // node alone.
    NodePtr createGlyphNode(char16_t ch);

    int fw() const { return fw_; }
    // Height of one line and the extra gap between two lines, in pixels.
    int fh() const { return fh_; }
    int dh() const { return dh_; }
    int numSymbols() const { return numSymbols_; }
    // Advance width and kerning shift of glyph g (0 outside the arrays):
    // the glyph is drawn k pixels left of the pen, so the pen moves w - k.
    int w(int g) const { return inRange(g) ? w_[g] : 0; }
    int k(int g) const { return inRange(g) ? k_[g] : 0; }

    // The glyph image; its frame n is glyph n.
    Image& image() { return image_; }
    const Image& image() const { return image_; }

private:
    friend std::shared_ptr<Font> loadFont(const std::string& name);

    static bool inRange(int g) { return g >= 0 && g < kMaxFontGlyphs; }

    int fw_ = 0, fh_ = 0, dh_ = 0;
    int numSymbols_ = 0;
    std::vector<int> w_, k_;
    Image image_;
    std::vector<int> charMap_;
};

using FontPtr = std::shared_ptr<Font>;

// The registered font of that name, or one loaded from `FONTS[name]` and
// registered. A missing descriptor is logged and gives a font without
// glyphs that is not registered, so the next request tries again.
FontPtr loadFont(const std::string& name);

// The registered font; when there is none, `loadFont` when `loadIfMissing`,
// else a Warning and an empty handle.
FontPtr getFont(const std::string& name, bool loadIfMissing);

// Forgets every registered font, so the next request loads it anew. For an
// engine started again in the same process (tests): a font holds the
// texture its platform made, which goes with that platform.
void forgetFonts();

}  // namespace zest
