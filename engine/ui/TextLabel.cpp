/*
 * Turns rich text into plain text and estimates how many lines it takes without measuring glyphs.
 * LineCount() derives a character limit from the rect's width and the font size, strips the tags,
 * and passes the result to CountLines(), which splits at newlines and wraps the paragraphs one by
 * one. Throughout, a limit of 0 means no wrapping.
 */
#include "engine/ui/TextLabel.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/input/OnScreenKeyboard.h"
#include "engine/scene/RectTransform.h"

namespace eng {

namespace {
constexpr std::array<std::string_view, 14> kTags = {"b",    "i",        "u",     "s",     "color",
                                                    "size", "alpha",    "mark",  "font",  "sup",
                                                    "sub",  "material", "align", "cspace"};

// Length of a rich-text tag starting at text[i] == '<', or 0 when it is not one.
std::size_t TagLength(const std::string& text, std::size_t i) {
  const std::size_t close = text.find('>', i);
  if (close == std::string::npos) return 0;
  std::string_view body(text.data() + i + 1, close - i - 1);
  // Closing tags share the name table: "</color>" is looked up as "color" and gives length 8.
  if (!body.empty() && body.front() == '/') body.remove_prefix(1);
  const std::size_t nameEnd = body.find_first_of("= ");
  const std::string_view name = body.substr(0, nameEnd);
  // An unlisted name, as in "<hero>", gives 0, so StripTags() keeps those characters as literal
  // text.
  for (auto t : kTags)
    if (name == t) return close - i + 1;
  return 0;
}

// Words of one paragraph laid out greedily; a word longer than a line is cut.
int WrapParagraph(std::string_view para, int maxChars) {
  if (maxChars <= 0) return 1;
  int lines = 1, used = 0;
  std::size_t i = 0;
  while (i < para.size()) {
    while (i < para.size() && para[i] == ' ') ++i;
    if (i >= para.size()) break;
    std::size_t j = para.find(' ', i);
    if (j == std::string_view::npos) j = para.size();
    int len = Utf8Length(std::string(para.substr(i, j - i)));
    i = j;
    if (used > 0 && used + 1 + len <= maxChars) {
      used += 1 + len;
      continue;
    }
    if (used > 0) ++lines;
    while (len > maxChars) {
      len -= maxChars;
      ++lines;
    }
    used = len;
  }
  return lines;
}
}  // namespace

std::string TextLabel::StripTags(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      if (std::size_t n = TagLength(text, i)) {
        i += n;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

int TextLabel::CountLines(const std::string& plain, int maxChars) {
  int lines = 0;
  std::size_t start = 0;
  for (;;) {
    // A trailing newline opens an empty paragraph that still counts, so "a\n" has 2 lines.
    const std::size_t nl = plain.find('\n', start);
    const std::string_view para(plain.data() + start, (nl == std::string::npos ? plain.size() : nl) - start);
    lines += WrapParagraph(para, maxChars);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

int TextLabel::LineCount() const {
  if (text_.empty()) return 0;
  int maxChars = 0;
  if (wordWrap_ && fontSize_ > 0) {
    const RectTransform* r = Rect();
    const float width = r ? r->GetRect().width : 0;
    // At width 180 and size 36 a character counts as 18 wide, so 10 fit. The minimum of 1 keeps a
    // very narrow rect from yielding 0, which would turn wrapping off.
    if (width > 0) maxChars = std::max(1, static_cast<int>(std::floor(width / (0.5f * fontSize_))));
  }
  return CountLines(PlainText(), maxChars);
}

}  // namespace eng
