// Text layout on a bitmap font's glyph widths: white space, line widths,
// word wrap at a maximum width, and the placement of every drawn glyph of a
// block aligned around a point. The text node builds its letters from it.
#pragma once

#include <cstddef>
#include <vector>

#include "z_fnt.h"
#include "z_unicode.h"

namespace zest {

// The white space of text layout: tab, line feed, vertical tab, form feed,
// carriage return, space, U+0085, the no-break space U+00A0, U+1680, the
// spaces U+2000..U+200A, the line and paragraph separators U+2028/U+2029,
// U+202F, U+205F and the ideographic space U+3000. A fixed class, so layout
// does not depend on the locales a machine has installed.
bool isTextSpace(char16_t c);

// The string without its leading white space.
WideString trimLeadingSpaces(const WideString& s);

// The width of one line of s from `start` up to the next line feed (or the
// end): w - k of each glyph, w[0] for a character without a glyph. With
// `skipLeadingSpaces` the white space at the start is not counted.
float measureLine(const Font& font, const WideString& s, std::size_t start, bool skipLeadingSpaces);

// Wraps the text at word boundaries to `maxWidth` by inserting line feeds. A
// word is never split: one that does not fit starts a new line. The white
// space that ended a word stays at the end of its line, white space at the
// start of a line is dropped, and a line feed of the source always breaks.
WideString wrapText(const Font& font, const WideString& text, float maxWidth);

// One drawn glyph of a laid-out text.
struct GlyphPlacement {
    std::size_t index = 0;  // position of the character in the text
    char16_t ch = 0;
    int glyph = 0;
    float x = 0, y = 0;        // top-left corner of the glyph cell, relative to the block's anchor
    float hotX = 0, hotY = 0;  // the glyph's hot spot within its cell: (w[g], image height / 2)
    float z = 0;               // 0, 0.001, 0.002, ... in text order
};

struct TextLayout {
    std::vector<GlyphPlacement> glyphs;
    float width = 0;   // the widest line
    float height = 0;  // (lines - 1) x dh + lines x fh
    int lineCount = 1;
};

// Lays the text out line by line (split at line feeds). `hAlign` puts each
// line's left edge (0), centre (1) or right edge (2) at x = 0, `vAlign` the
// block's top (0), middle (1) or bottom (2) at y = 0; with any other value
// that coordinate of every glyph is 0. Characters without a glyph only
// advance the pen.
TextLayout layoutText(const Font& font, const WideString& text, int hAlign, int vAlign);

}  // namespace zest
