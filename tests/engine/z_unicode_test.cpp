/*
 * Checks the conversions between UTF-8 and UTF-16 and the function that walks UTF-8 text piece by
 * piece. Most tests are tables of cases run in a loop, with the case's name put in the trace so
 * that a failure tells which row broke. Together they fix the rules callers rely on: valid text
 * survives both ways, malformed input turns into U+FFFD, and a conversion ends at a zero or at its
 * size limit. The walker differs on one point, as it treats a zero byte as a character and goes
 * on.
 */
#include "z_unicode.h"

#include <gtest/gtest.h>

#include <vector>

namespace zest {
namespace {

// Valid text both ways: the UTF-8 bytes and the UTF-16 units of the same
// characters.
TEST(Unicode, RoundTripsOfValidText) {
    struct Case {
        const char* what;
        std::string narrow;
        WideString wide;
    };
    // The rows sit on both sides of each change in length: U+07FF is the last character of two
    // bytes and U+0800 the first of three, while U+FFFF is the last that fits one unit. The emoji
    // shows the pair arithmetic: 0x1F600 - 0x10000 = 0xF600, whose upper bits 0x3D give 0xD83D and
    // whose lower ten bits 0x200 give 0xDE00.
    const Case cases[] = {
        {"empty", "", u""},
        {"ASCII", "Play 1!", u"Play 1!"},
        {"e acute", "\xC3\xA9", {0x00E9}},
        {"Latin-1 top", "\xC3\xBF", {0x00FF}},
        {"first two-byte", "\xC2\x80", {0x0080}},
        {"last two-byte", "\xDF\xBF", {0x07FF}},
        {"Greek", "\xCE\xA9\xCE\xB1", {0x03A9, 0x03B1}},
        {"Cyrillic", "\xD0\x96", {0x0416}},
        {"first three-byte", "\xE0\xA0\x80", {0x0800}},
        {"euro sign", "\xE2\x82\xAC", {0x20AC}},
        {"CJK", "\xE6\x96\x87", {0x6587}},
        {"before the surrogates", "\xED\x9F\xBF", {0xD7FF}},
        {"after the surrogates", "\xEE\x80\x80", {0xE000}},
        {"U+FFFF", "\xEF\xBF\xBF", {0xFFFF}},
        {"first pair", "\xF0\x90\x80\x80", {0xD800, 0xDC00}},
        {"emoji", "\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},
        {"last code point", "\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},
        {"mixed",
         "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z",
         {'a', 0xE9, 0x20AC, 0xD83D, 0xDE00, 'z'}},
        {"byte-order mark kept", "\xEF\xBB\xBFx", {0xFEFF, 'x'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(toWide(c.narrow), c.wide);
        EXPECT_EQ(toNarrow(c.wide), c.narrow);
    }
}

// Every bad piece becomes one U+FFFD and the text after it survives.
TEST(Unicode, InvalidUtf8IsReplacedPieceByPiece) {
    const char16_t R = 0xFFFD;
    struct Case {
        const char* what;
        std::string narrow;
        WideString wide;
    };
    // A piece is the longest start of a character that could still have become valid, or else a
    // single byte. So "\xE2\x82" at the end is one piece, but "\xE0\x80\xAF" is three: 0x80 may
    // not follow 0xE0, which leaves the lead alone and two stray continuations after it.
    const Case cases[] = {
        {"stray continuation", "a\x80z", {'a', R, 'z'}},
        {"two stray continuations", "\x80\xBF", {R, R}},
        {"C0 and C1 leads", "\xC0\xAF", {R, R}},
        {"overlong three-byte", "\xE0\x80\xAF", {R, R, R}},
        {"overlong four-byte", "\xF0\x80\x80\xAF", {R, R, R, R}},
        {"encoded surrogate", "\xED\xA0\x80", {R, R, R}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"F5 lead", "\xF5\x80", {R, R}},
        {"FF byte", "x\xFFy", {'x', R, 'y'}},
        {"cut two-byte at end", "a\xC3", {'a', R}},
        {"cut three-byte at end", "a\xE2\x82", {'a', R}},
        {"cut four-byte before ASCII", "\xF0\x9F\x98z", {R, 'z'}},
        {"lead followed by a lead", "\xC3\xC3\xA9", {R, 0xE9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only one direction is checked, since the original bytes cannot be recovered from U+FFFD.
        EXPECT_EQ(toWide(c.narrow), c.wide);
    }
}

TEST(Unicode, UnpairedSurrogatesBecomeTheReplacementCharacter) {
    // U+FFFD itself, written as its three UTF-8 bytes.
    const std::string R = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        WideString wide;
        std::string narrow;
    };
    // A high surrogate pairs only with a low one directly after it. In the row with two highs the
    // first is replaced, and the second still joins the low one to make U+1F600.
    const Case cases[] = {
        {"lone high at end", {'a', 0xD83D}, "a" + R},
        {"lone low", {0xDE00, 'b'}, R + "b"},
        {"high then ASCII", {0xD83D, 'c'}, R + "c"},
        {"two highs then a low", {0xD83D, 0xD83D, 0xDE00}, R + "\xF0\x9F\x98\x80"},
        {"reversed pair", {0xDE00, 0xD83D}, R + R},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(toNarrow(c.wide), c.narrow);
    }
}

TEST(Unicode, ConversionStopsAtTheFirstZero) {
    // The explicit length 5 keeps the zero and "cd" inside the string; without it the constructor
    // would stop at the zero itself and the test would prove nothing about the conversion.
    EXPECT_EQ(toWide(std::string("ab\0cd", 5)), u"ab");
    EXPECT_EQ(toNarrow(WideString(u"ab\0cd", 5)), "ab");
}

// A text walked piece by piece: each whole character is one piece (a zero
// byte and the controls too), each malformed piece one more, as `toWide`
// cuts it; every byte is visited once.
TEST(Unicode, ATextWalksInWholeCharactersAndMalformedPieces) {
    // `valid` is what tells a real U+FFFD in the text from one standing for a malformed piece, as
    // both carry the same `character`. `control` comes from `isControlCharacter`, not from the
    // walker.
    struct Piece {
        std::size_t size;
        char32_t character;
        bool valid;
        bool control;
    };
    struct Case {
        const char* what;
        std::string text;
        std::vector<Piece> pieces;
    };
    const char32_t R = 0xFFFD;
    const Case cases[] = {
        {"letters and a zero byte",
         std::string("a\0", 2),
         {{1, 'a', true, false}, {1, 0, true, true}}},
        {"tab, DEL", "\t\x7F", {{1, '\t', true, true}, {1, 0x7F, true, true}}},
        {"C1 NEL, then U+00A0",
         "\xC2\x85\xC2\xA0",
         {{2, 0x85, true, true}, {2, 0xA0, true, false}}},
        {"a stray FF, a four-byte character",
         "\xFF\xF0\x9F\x98\x80",
         {{1, R, false, false}, {4, 0x1F600, true, false}}},
        {"a three-byte start cut by a space",
         "\xE2\x82 ",
         {{2, R, false, false}, {1, ' ', true, false}}},
        {"the replacement character itself", "\xEF\xBF\xBD", {{3, R, true, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Piece> got;
        for (std::size_t at = 0; at < c.text.size();) {
            const Utf8Piece p = utf8PieceAt(c.text, at);
            got.push_back({p.size, p.character, p.valid, isControlCharacter(p.character)});
            // The walk relies on each piece having a size of at least one, malformed ones
            // included; a size of zero would never end the loop.
            at += p.size;
        }
        // Must stop the test on a mismatch, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(got.size(), c.pieces.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].size, c.pieces[i].size);
            EXPECT_EQ(got[i].character, c.pieces[i].character);
            EXPECT_EQ(got[i].valid, c.pieces[i].valid);
            EXPECT_EQ(got[i].control, c.pieces[i].control);
        }
    }
}

// The result has room for 65,534 units plus the terminating zero; a longer
// one is cut after the last whole character that fits.
TEST(Unicode, LongTextIsCutAtAWholeCharacter) {
    // One unit of the limit is kept for the terminating zero. The same room counts UTF-16 units in
    // `toWide` and bytes in `toNarrow`.
    const std::size_t room = kMaxConvertedUnits - 1;

    EXPECT_EQ(toWide(std::string(room, 'x')).size(), room);
    EXPECT_EQ(toWide(std::string(room + 10, 'x')).size(), room);

    // 65,533 units, then a pair that would need two: the pair is dropped
    // whole rather than split.
    const std::string pairs = std::string(room - 1, 'x') + "\xF0\x9F\x98\x80";
    const WideString wide = toWide(pairs);
    EXPECT_EQ(wide.size(), room - 1);
    // The last unit is a plain letter, so no lone high surrogate was left in the one free place.
    EXPECT_EQ(wide.back(), u'x');

    // 21,844 three-byte characters fill 65,532 bytes; the next would need 65,535.
    const WideString euros(room / 3 + 1, 0x20AC);
    const std::string narrow = toNarrow(euros);
    // 65,534 / 3 rounds down to 21,844 characters, or 65,532 bytes; the two bytes left over stay
    // unused instead of holding part of a character.
    EXPECT_EQ(narrow.size(), (room / 3) * 3);
    EXPECT_EQ(toWide(narrow), WideString(room / 3, 0x20AC));

    // With one byte for each character the room is filled exactly: 65,539 units in, 65,534 bytes
    // out.
    EXPECT_EQ(toNarrow(WideString(room + 5, u'y')).size(), room);
}

}  // namespace
}  // namespace zest
