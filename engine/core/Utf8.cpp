/*
 * Walks UTF-8 text one code point at a time, with Decode() as the step that counting, slicing,
 * comparing and trimming build on. A walk starts at byte 0 and advances by the length Decode()
 * reports, which is at least 1, so it ends even on malformed bytes. Case mapping works on single
 * bytes instead and leaves multi-byte characters whole, as their bytes are all 0x80 or above.
 */
#include "engine/core/Utf8.h"

namespace eng {
namespace {

bool IsSpace(char32_t c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// pos must be below s.size(), as the first byte is read without a check. The bytes E2 82 AC give
// need 2 and cp 2, then 0x82, then 0x20AC with length 3.
char32_t Utf8::Decode(std::string_view s, std::size_t pos, std::size_t& length) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = b(pos);
  // Stays 1 on every failure below, so a caller resumes at the very next byte and a cut-off
  // sequence counts once per byte.
  length = 1;
  if (c < 0x80) return c;
  std::size_t need;
  char32_t cp;
  char32_t min;
  if ((c & 0xE0) == 0xC0) {
    need = 1, cp = c & 0x1F, min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    need = 2, cp = c & 0x0F, min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    need = 3, cp = c & 0x07, min = 0x10000;
  } else {
    return 0xFFFD;
  }
  for (std::size_t k = 1; k <= need; ++k) {
    if (pos + k >= s.size() || (b(pos + k) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (b(pos + k) & 0x3F);
  }
  // Rejects overlong forms (C0 80 decodes to 0, below the minimum 0x80), values past the Unicode
  // range and surrogate halves.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  length = need + 1;
  return cp;
}

std::size_t Utf8::FirstNonText(std::string_view s) {
  for (std::size_t pos = 0, len = 0; pos < s.size(); pos += len) {
    const char32_t cp = Decode(s, pos, len);
    const bool control = (cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || cp == 0x7F;
    // A genuine U+FFFD in the text is three bytes long, so a length of 1 marks a decoding failure.
    if (control || (cp == 0xFFFD && len == 1)) return pos;
  }
  return npos;
}

void Utf8::Append(std::string& out, char32_t cp) {
  // Values that UTF-8 cannot carry are written as U+FFFD, which takes the three-byte branch.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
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

std::size_t Utf8::Length(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t pos = 0, len = 0; pos < s.size(); pos += len) {
    Decode(s, pos, len);
    ++n;
  }
  return n;
}

std::size_t Utf8::Utf16Length(std::string_view s) {
  std::size_t n = 0;
  // Code points from 0x10000 up need a surrogate pair: "a" followed by U+1F600 gives 1 + 2 = 3.
  for (std::size_t pos = 0, len = 0; pos < s.size(); pos += len) n += Decode(s, pos, len) >= 0x10000 ? 2 : 1;
  return n;
}

std::size_t Utf8::ByteOffset(std::string_view s, std::size_t charIndex) {
  std::size_t pos = 0, len = 0;
  for (std::size_t i = 0; i < charIndex && pos < s.size(); ++i, pos += len) Decode(s, pos, len);
  return pos < s.size() ? pos : s.size();
}

std::string Utf8::Substring(std::string_view s, std::size_t start, std::size_t count) {
  std::size_t from = ByteOffset(s, start);
  std::string_view rest = s.substr(from);
  // Counted from the start of rest, not of s. For "héllo" with start 1 and count 2, from is 1 and
  // to is 3 bytes, which gives "él".
  std::size_t to = count == npos ? rest.size() : ByteOffset(rest, count);
  return std::string(rest.substr(0, to));
}

// Invalid bytes compare as U+FFFD, so two strings that differ only in such bytes come out equal.
int Utf8::CompareOrdinal(std::string_view a, std::string_view b) {
  std::size_t pa = 0, pb = 0, la = 0, lb = 0;
  while (pa < a.size() && pb < b.size()) {
    char32_t ca = Decode(a, pa, la), cb = Decode(b, pb, lb);
    if (ca != cb) return ca < cb ? -1 : 1;
    pa += la;
    pb += lb;
  }
  // One text is a prefix of the other here, and the longer one sorts later.
  if (pa < a.size()) return 1;
  if (pb < b.size()) return -1;
  return 0;
}

bool Utf8::EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
  // Folding ASCII case keeps the byte count, so different sizes can't match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

std::vector<std::string> Utf8::Split(std::string_view s, char separator) {
  return Split(s, std::string_view(&separator, 1));
}

std::vector<std::string> Utf8::Split(std::string_view s, std::string_view separator) {
  std::vector<std::string> parts;
  // find() would match an empty separator at start without moving on, and the loop would never
  // end.
  if (separator.empty()) {
    parts.emplace_back(s);
    return parts;
  }
  std::size_t start = 0;
  for (;;) {
    std::size_t at = s.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(s.substr(start));
      return parts;
    }
    parts.emplace_back(s.substr(start, at - start));
    start = at + separator.size();
  }
}

std::string Utf8::TrimStart(std::string_view s) {
  std::size_t pos = 0, len = 0;
  while (pos < s.size() && IsSpace(Decode(s, pos, len))) pos += len;
  return std::string(s.substr(pos));
}

std::string Utf8::TrimEnd(std::string_view s) {
  // Stays 0 for text that is all white space, which then trims to an empty string.
  std::size_t keep = 0;  // end of the last non-space character
  for (std::size_t pos = 0, len = 0; pos < s.size(); pos += len)
    if (!IsSpace(Decode(s, pos, len))) keep = pos + len;
  return std::string(s.substr(0, keep));
}

std::string Utf8::Trim(std::string_view s) {
  return TrimEnd(TrimStart(s));
}

std::string Utf8::ToLowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

std::string Utf8::ToUpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperAscii(c);
  return out;
}

}  // namespace eng
