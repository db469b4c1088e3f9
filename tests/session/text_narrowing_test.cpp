/*
 * Tests the conversion between UTF-8 text and fixed-width Latin-1 fields that end in a terminator.
 * NarrowToField writes characters and a zero within the width. It reports whether text was cut and
 * whether any character could not be written in Latin-1, putting '?' in its place. WidenLatin1 and
 * WidenField convert back to UTF-8, and NarrowText narrows without a width.
 */
#include "session/text_narrowing.h"

#include <gtest/gtest.h>

#include <string>

namespace zpk::session {
namespace {

struct Case {
  const char* name;
  std::string utf8;
  size_t width;
  std::string field;  // the bytes before the terminator
  bool cut, unrepresentable;
};

TEST(TextNarrowingTest, NarrowsIntoTheField) {
  // The width includes the terminator, so width 5 holds four characters and "abcde" is cut. A
  // valid character outside Latin-1 becomes one '?'. Truncated, overlong, surrogate and
  // out-of-range sequences give one '?' per byte. A zero byte in the input ends the text.
  const Case cases[] = {
      {"ascii", "Office", 33, "Office", false, false},
      {"latin1", "Caf\xc3\xa9", 33, "Caf\xe9", false, false},
      {"exact fit", "abcd", 5, "abcd", false, false},
      {"one too many", "abcde", 5, "abcd", true, false},
      // Two bytes of UTF-8, one of Latin-1: the width counts Latin-1 characters.
      {"wide input that fits", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 5, "\xe9\xe9\xe9\xe9", false,
       false},
      {"cut before a character", "abc\xc3\xa9z", 5, "abc\xe9", true, false},
      {"euro sign", "5\xe2\x82\xac", 33, "5?", false, true},
      {"emoji", "\xf0\x9f\x98\x80!", 33, "?!", false, true},
      {"truncated sequence", "ab\xc3", 33, "ab?", false, true},
      {"overlong slash", "\xc0\xaf", 33, "??", false, true},
      {"surrogate", "\xed\xa0\x80", 33, "???", false, true},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", 33, "????", false, true},
      {"zero ends the text", std::string("ab\0cd", 5), 33, "ab", false, false},
      {"width one", "x", 1, "", true, false},
      {"empty", "", 33, "", false, false},
  };
  for (const Case& c : cases) {
    // The buffer is one byte longer than the field. The byte at the width must still be '#', which
    // shows nothing was written past the field.
    std::string field(c.width + 1, '#');  // one guard byte past the field
    Narrowing narrowing = NarrowToField(c.utf8, field.data(), c.width);
    EXPECT_EQ(std::string(field.data(), narrowing.length), c.field) << c.name;
    EXPECT_EQ(field[narrowing.length], '\0') << c.name;
    EXPECT_EQ(field[c.width], '#') << c.name;
    EXPECT_EQ(narrowing.cut, c.cut) << c.name;
    EXPECT_EQ(narrowing.unrepresentable, c.unrepresentable) << c.name;
  }
}

TEST(TextNarrowingTest, WidthZeroWritesNothing) {
  char guard = '#';
  // With width 0 not even a terminator fits. The cut flag is set only when there was text to
  // write.
  EXPECT_TRUE(NarrowToField("x", &guard, 0).cut);
  EXPECT_FALSE(NarrowToField("", &guard, 0).cut);
  EXPECT_EQ(guard, '#');
}

TEST(TextNarrowingTest, WidensEveryLatin1Character) {
  std::string latin1;
  for (int byte = 1; byte < 256; ++byte)
    latin1 += static_cast<char>(byte);
  std::string utf8 = WidenLatin1(latin1);
  // Bytes 1 to 127 take one UTF-8 byte each and bytes 128 to 255 take two: 127 + 256 = 383.
  EXPECT_EQ(utf8.size(), 127u + 2 * 128u);
  // Starts as true, so the check below shows that NarrowText clears it.
  bool unrepresentable = true;
  EXPECT_EQ(NarrowText(utf8, &unrepresentable), latin1);
  EXPECT_FALSE(unrepresentable);
  // A field without terminator is read to its width.
  const char full[4] = {'a', '\xe9', 'c', 'd'};
  EXPECT_EQ(WidenField(full, sizeof full),
            "a\xc3\xa9"
            "cd");
}

}  // namespace
}  // namespace zpk::session
