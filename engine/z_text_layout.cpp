/*
 * Places the glyphs of a text in two steps that a caller runs in order. wrapText adds line feeds
 * where a word would pass the maximum width, then layoutText walks the result and gives each drawn
 * glyph its position around the anchor. Both take their widths from measureLine, so breaking and
 * alignment agree. No state is kept between calls.
 */
#include "z_text_layout.h"

#include <algorithm>

namespace zest {
namespace {

// The share of a line's width (or the block's height) that lies before the
// anchor; negative for an alignment value that has none.
float alignShare(int align) {
    switch (align) {
        case 0:
            return 0.0f;
        case 1:
            return 0.5f;
        case 2:
            return 1.0f;
        default:
            return -1.0f;
    }
}

}  // namespace

bool isTextSpace(char16_t c) {
    if (c >= 0x09 && c <= 0x0D) return true;
    if (c < 0x80) return c == 0x20;
    switch (c) {
        case 0x0085:
        case 0x00A0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

WideString trimLeadingSpaces(const WideString& s) {
    std::size_t i = 0;
    while (i < s.size() && isTextSpace(s[i])) ++i;
    return s.substr(i);
}

// The sum stops before a line feed, but the leading skip passes over line feeds too. A start at
// the end of s gives 0, which layoutText needs for a text that ends in a line feed.
float measureLine(const Font& font, const WideString& s, std::size_t start,
                  bool skipLeadingSpaces) {
    std::size_t i = start;
    if (skipLeadingSpaces)
        while (i < s.size() && isTextSpace(s[i])) ++i;
    int sum = 0;
    for (; i < s.size() && s[i] != u'\n'; ++i) {
        const int g = font.glyphIndex(s[i]);
        sum += g != 0 ? font.w(g) - font.k(g) : font.fallbackWidth();
    }
    return static_cast<float>(sum);
}

// Gathers a word until white space ends it, then decides whether it joins the pending line. With
// every character 10 wide and a limit of 50, "ab cd ef" gathers "ab cd " because 30 + 20 just
// fits; at the end 60 + 20 does not, so "ef" follows a line feed.
WideString wrapText(const Font& font, const WideString& text, float maxWidth) {
    WideString line, word, out;
    for (char16_t c : text) {
        if (!isTextSpace(c)) {
            word += c;
            continue;
        }
        // Leading spaces are not measured because trimLeadingSpaces drops them on output; trailing
        // ones do count.
        const float L = measureLine(font, line, 0, true);
        const float W = measureLine(font, word, 0, false);
        const bool fits = L + W <= maxWidth;
        if (c == u'\n') {
            out += trimLeadingSpaces(line);
            if (!fits) out += u'\n';
            out += word;
            out += u'\n';
            line.clear();
        } else {
            if (fits) {
                line += word;
            } else {
                out += trimLeadingSpaces(line);
                // When the very first word is too wide, nothing has been written yet and no line
                // feed is put before it.
                if (!out.empty()) out += u'\n';
                line = word;
            }
            line += c;
        }
        word.clear();
    }
    // The last word has no white space after it, so the loop leaves it pending.
    const float L = measureLine(font, line, 0, true);
    const float W = measureLine(font, word, 0, false);
    out += trimLeadingSpaces(line);
    if (L + W > maxWidth) out += u'\n';
    out += word;
    return out;
}

TextLayout layoutText(const Font& font, const WideString& text, int hAlign, int vAlign) {
    TextLayout result;
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), u'\n'));
    // Three lines with fh 20 and dh 4 make 2 x 4 + 3 x 20 = 68. Bottom-aligned, the last line
    // starts at 48 - 68 = -20 and ends at 0.
    const float blockHeight = static_cast<float>((lines - 1) * font.dh() + lines * font.fh());
    const float a = alignShare(hAlign), b = alignShare(vAlign);
    const float halfHeight = static_cast<float>(static_cast<int>(font.image().height()) / 2);

    float lineWidth = measureLine(font, text, 0, false);
    float widest = lineWidth;
    float pen = 0.0f, zStep = 0.0f;
    int line = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\n') {
            ++line;
            pen = 0.0f;
            // Each line is aligned by its own width, so it is measured again from just after the
            // line feed.
            lineWidth = measureLine(font, text, i + 1, false);
            widest = std::max(widest, lineWidth);
            continue;
        }
        const int g = font.glyphIndex(c);
        if (g == 0) {
            pen += static_cast<float>(font.fallbackWidth());
            continue;
        }
        // Taking k off before the glyph and adding w after it advances the pen by w - k, the same
        // as measureLine; otherwise right-aligned lines would miss x = 0.
        pen -= static_cast<float>(font.k(g));
        GlyphPlacement p;
        p.index = i;
        p.ch = c;
        p.glyph = g;
        p.x = a < 0.0f ? 0.0f : pen - a * lineWidth;
        p.y =
            b < 0.0f ? 0.0f : static_cast<float>(line * (font.fh() + font.dh())) - b * blockHeight;
        p.hotX = static_cast<float>(font.w(g));
        p.hotY = halfHeight;
        p.z = zStep;
        result.glyphs.push_back(p);
        zStep += 0.001f;
        pen += static_cast<float>(font.w(g));
    }
    result.width = widest;
    result.height = blockHeight;
    result.lineCount = lines;
    return result;
}

}  // namespace zest
