// A small converter of our own rather than a library one: the standard
// wide-string converters are deprecated and throw on bad input, and the
// platform converters live behind the platform seam. Malformed input is
// replaced piece by piece (the "maximal subpart" rule), so one bad byte never
// swallows the good text after it.
#include "z_unicode.h"

namespace zest {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Units available for the text itself: the limit counts the terminating zero.
constexpr std::size_t kMaxTextUnits = kMaxConvertedUnits - 1;

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes the character starting at s[i] (end is where the text ends for
// the caller) and advances i past it: past the whole character, or past the
// malformed piece that stands there, which gives U+FFFD and `valid` false.
char32_t decodeUtf8(const std::string& s, std::size_t end, std::size_t& i, bool& valid) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    ++i;
    valid = true;
    if (lead < 0x80) return lead;
    valid = false;

    int more = 0;
    char32_t cp = 0;
    // The allowed range of the second byte narrows for the leads whose full
    // range would include overlong forms, surrogates or values past U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return kReplacement;  // a stray continuation byte, C0, C1 or F5..FF
    }

    for (int n = 0; n < more; ++n) {
        if (i >= end) return kReplacement;
        const unsigned char b = static_cast<unsigned char>(s[i]);
        const bool ok = n == 0 ? (b >= lo && b <= hi) : isContinuation(b);
        if (!ok) return kReplacement;  // the offending byte starts the next piece
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    valid = true;
    return cp;
}

char32_t decodeUtf8(const std::string& s, std::size_t end, std::size_t& i) {
    bool valid = true;
    return decodeUtf8(s, end, i, valid);
}

std::size_t utf8Length(char32_t cp) {
    if (cp < 0x80) return 1;
    if (cp < 0x800) return 2;
    if (cp < 0x10000) return 3;
    return 4;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

Utf8Piece utf8PieceAt(const std::string& text, std::size_t at) {
    std::size_t next = at;
    Utf8Piece piece;
    piece.character = decodeUtf8(text, text.size(), next, piece.valid);
    piece.size = next - at;
    return piece;
}

bool isControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

WideString toWide(const std::string& narrow) {
    const std::size_t zero = narrow.find('\0');
    const std::size_t end = zero == std::string::npos ? narrow.size() : zero;
    WideString out;
    out.reserve(end < kMaxTextUnits ? end : kMaxTextUnits);
    std::size_t i = 0;
    while (i < end) {
        const char32_t cp = decodeUtf8(narrow, end, i);
        if (cp < 0x10000) {
            if (out.size() + 1 > kMaxTextUnits) break;
            out += static_cast<char16_t>(cp);
        } else {
            if (out.size() + 2 > kMaxTextUnits) break;
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        }
    }
    return out;
}

std::string toNarrow(const WideString& wide) {
    const std::size_t zero = wide.find(u'\0');
    const std::size_t end = zero == WideString::npos ? wide.size() : zero;
    std::string out;
    out.reserve(end < kMaxTextUnits ? end : kMaxTextUnits);
    for (std::size_t i = 0; i < end; ++i) {
        const char16_t u = wide[i];
        char32_t cp = u;
        if (isHighSurrogate(u) && i + 1 < end && isLowSurrogate(wide[i + 1])) {
            cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
            ++i;
        } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
            cp = kReplacement;
        }
        if (out.size() + utf8Length(cp) > kMaxTextUnits) break;
        appendUtf8(out, cp);
    }
    return out;
}

}  // namespace zest
