// Conversions between the program's narrow strings (UTF-8: every name, key
// and display text) and the 16-bit wide strings that text layout works on
// (UTF-16 code units).
#pragma once

#include <cstddef>
#include <string>

namespace zest {

using WideString = std::u16string;

// Room for a converted string, counting its terminating zero; a longer result
// is cut after the last whole character that fits.
constexpr std::size_t kMaxConvertedUnits = 65535;

// UTF-8 to UTF-16, read up to the first zero byte. Each malformed piece of
// the input (a stray continuation byte, a cut-off or overlong sequence, an
// encoded surrogate, a value beyond U+10FFFF) becomes one U+FFFD; characters
// above U+FFFF become surrogate pairs. No byte-order mark is added or
// removed and nothing is normalised.
WideString toWide(const std::string& narrow);

// One piece of a UTF-8 text: a whole character, or one malformed piece of
// the kind `toWide` replaces (a stray byte, a cut-off or overlong sequence, an
// encoded surrogate, a value beyond U+10FFFF), which is no character.
struct Utf8Piece {
    std::size_t size = 0;    // its bytes, at least 1
    char32_t character = 0;  // U+FFFD for a malformed piece
    bool valid = false;      // a whole character
};
// The piece of `text` that begins at byte `at` (below text.size()); a zero
// byte is a character like any other. Walking a text piece by piece visits
// every byte once.
Utf8Piece utf8PieceAt(const std::string& text, std::size_t at);

// C0 (U+0000..U+001F: the zero byte, line breaks, tabs), DEL and C1
// (U+0080..U+009F): characters that show nothing and may move or end a line.
bool isControlCharacter(char32_t c);

// UTF-16 to UTF-8, read up to the first zero unit; an unpaired surrogate
// becomes U+FFFD (EF BF BD).
std::string toNarrow(const WideString& wide);

}  // namespace zest
