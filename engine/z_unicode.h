// Conversions between the program's narrow strings (UTF-8: every name, key
// and display text) and the 16-bit wide strings that text layout works on
// (UTF-16 code units).
#pragma once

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

// UTF-16 to UTF-8, read up to the first zero unit; an unpaired surrogate
// becomes U+FFFD (EF BF BD).
std::string toNarrow(const WideString& wide);

}  // namespace zest
