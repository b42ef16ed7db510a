#pragma once
// Text helpers over UTF-8 strings that count in characters (code points), not
// bytes. A byte that is not valid UTF-8 counts as one character.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Utf8 {
 public:
  static constexpr std::size_t npos = std::string_view::npos;

  // Number of characters.
  static std::size_t Length(std::string_view s);
  // Number of UTF-16 code units (characters outside the basic plane count twice).
  static std::size_t Utf16Length(std::string_view s);
  // count characters from character start (both limited to the text).
  static std::string Substring(std::string_view s, std::size_t start, std::size_t count = npos);
  // Byte offset of character index (s.size() when past the end).
  static std::size_t ByteOffset(std::string_view s, std::size_t charIndex);

  // Ordinal comparison by code point: negative, 0 or positive.
  static int CompareOrdinal(std::string_view a, std::string_view b);
  static bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

  // Every part between separators, empty parts kept ("a,,b" → "a", "", "b").
  static std::vector<std::string> Split(std::string_view s, char separator);
  static std::vector<std::string> Split(std::string_view s, std::string_view separator);

  // White space at either end removed (ASCII white space, no-break space and
  // the Unicode space characters U+2000..U+200A, U+2028, U+2029, U+3000).
  static std::string Trim(std::string_view s);
  static std::string TrimStart(std::string_view s);
  static std::string TrimEnd(std::string_view s);

  // ASCII letters only; other bytes unchanged.
  static std::string ToLowerAscii(std::string_view s);
  static std::string ToUpperAscii(std::string_view s);

  // The code point at byte offset pos and the byte length of its encoding
  // (U+FFFD and 1 for an invalid byte).
  static char32_t Decode(std::string_view s, std::size_t pos, std::size_t& length);
  // Byte offset of the first byte that is not text: not valid UTF-8, or a
  // control character other than tab, line feed and carriage return; npos
  // when the whole string is text.
  static std::size_t FirstNonText(std::string_view s);
  static void Append(std::string& out, char32_t codePoint);
};

}  // namespace eng
