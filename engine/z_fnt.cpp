/*
 * Loads bitmap fonts from the `FONTS` table and keeps them in one registry keyed by name. loadFont
 * answers from the registry when it can; otherwise it fills a new Font and registers it as the
 * last step. Glyph counts and character map entries are checked while loading, so lookups can
 * index the width arrays with any stored glyph number.
 */
#include "z_fnt.h"

#include <unordered_map>

#include "z_image_node.h"
#include "z_log.h"
#include "z_lua.h"
#include "z_readers.h"

namespace zest {
namespace {

// Every loaded font, for the whole run; nothing is removed but by forgetFonts.
std::unordered_map<std::string, FontPtr>& registry() {
    // The 100 is a starting bucket count, not a limit on the number of fonts.
    static std::unordered_map<std::string, FontPtr> fonts(100);
    return fonts;
}

}  // namespace

// The arrays have their full size from the start, so a font without a descriptor can still be
// queried.
Font::Font()
    : w_(kMaxFontGlyphs, 0),
      k_(kMaxFontGlyphs, 0),
      image_(0, 0.0f, 0.0f, 1.0f, 1.0f),
      charMap_(kFontCharMapSize, kNoGlyph) {}

int Font::glyphIndex(char16_t ch) const {
    // 0xFFFF is the one 16-bit code beyond the map's 65535 entries, so it must be caught before
    // indexing.
    if (ch == 0xFFFF) return 0;
    const int v = charMap_[ch];
    return v == kNoGlyph ? 0 : v;
}

bool Font::shows(char16_t ch) const {
    if (ch == 0xFFFF) return false;
    const int v = charMap_[ch];
    // Glyph 0 counts as shown only when mapped and wider than 0, which tells a space from an
    // unmapped character; glyphIndex gives 0 for both.
    return v != kNoGlyph && (v > 0 || w_[0] > 0);
}

NodePtr Font::createGlyphNode(char16_t ch) {
    image_.setFrame(glyphIndex(ch));
    return std::make_shared<ImageNode>(image_);
}

// Fonts still held through a FontPtr elsewhere live on; only the registry lets go of them.
void forgetFonts() { registry().clear(); }

FontPtr loadFont(const std::string& name) {
    auto found = registry().find(name);
    if (found != registry().end()) return found->second;

    FontPtr font = std::make_shared<Font>();
    Lua::StackValue d = Lua::descriptorEntry("FONTS", name);
    if (!d.isTable()) {
        ZLOGF(kLogError, boost::format("font descriptor [%1%] not found") % name);
        return font;
    }

    int n = d["num_symbols"].toInt();
    if (n > kMaxFontGlyphs || n < 0) {
        // The arrays have room for so many glyphs; a table claiming more is
        // cut rather than read past their end.
        const int kept = n < 0 ? 0 : kMaxFontGlyphs;
        ZLOGF(kLogWarning,
              boost::format("font [%1%] has %2% glyphs, %3% are used") % name % n % kept);
        n = kept;
    }
    font->numSymbols_ = n;
    font->fw_ = d["fw"].toInt();
    font->fh_ = d["fh"].toInt();
    font->dh_ = d["dh"].toInt();
    font->image_ = *getImage(luaToString(d["image"]));

    Lua::StackValue w = d["w"];
    // Lua lists start at 1 and glyphs at 0, so the width of glyph 0 is w[1]. The character map
    // below has no such shift: code 65 is read from map[65].
    if (w.isTable())
        for (int i = 0; i < n; ++i) font->w_[i] = w[i + 1].toInt();
    Lua::StackValue k = d["k"];
    if (k.isTable())
        for (int i = 0; i < n; ++i) font->k_[i] = k[i + 1].toInt();

    Lua::StackValue map = d["char_map"];
    if (map.isTable()) {
        int skipped = 0, firstCode = 0, firstValue = 0;
        for (int c = 0; c < kFontCharMapSize; ++c) {
            Lua::StackValue v = map[c];
            if (!v.isNumber()) continue;
            // With 100 glyphs, 99 is accepted and 100 is skipped; kNoGlyph is let through as an
            // explicit entry for no glyph.
            const int g = v.toInt();
            // A glyph number the font does not have would index past the
            // width arrays at layout time; such entries are left unmapped.
            if (g != kNoGlyph && (g < 0 || g >= n)) {
                // Only the first bad entry is recorded, so a broken map gives one warning with a
                // count instead of one for each code.
                if (skipped++ == 0) firstCode = c, firstValue = g;
                continue;
            }
            font->charMap_[c] = g;
        }
        if (skipped)
            ZLOGF(
                kLogWarning,
                boost::format("font [%1%]: %2% char_map entries name no glyph of the font and are "
                              "skipped (the first: code %3% -> %4%)") %
                    name % skipped % firstCode % firstValue);
    }

    registry()[name] = font;
    return font;
}

FontPtr getFont(const std::string& name, bool loadIfMissing) {
    auto found = registry().find(name);
    if (found != registry().end()) return found->second;
    if (loadIfMissing) return loadFont(name);
    ZLOGF(kLogWarning, boost::format("font [%1%] not loaded.") % name);
    return FontPtr();
}

}  // namespace zest
