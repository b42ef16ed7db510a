/*
 * Checks two parts of the label's text handling, the removal of rich text tags and the line count
 * after wrapping, each with a table of inputs and results.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::uitest {
namespace {

TEST(TextLabel, PlainTextStripsRichTextTags) {
  struct Case {
    const char* text;
    const char* plain;
  };
  // Brackets alone do not make a tag: "< b and c >" has both and is kept as text.
  const Case cases[] = {
      {"<color=#FF0000>100</color> gold", "100 gold"},
      {"<b>Bold</b> and <size=40>big</size>", "Bold and big"},
      {"<color=red><b>x</b></color>", "x"},
      {"a < b and c > d", "a < b and c > d"},
      {"<3 hearts", "<3 hearts"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TextLabel::StripTags(c.text), c.plain) << c.text;
}

TEST(TextLabel, LineCountWrapsAtWidthOverHalfTheFontSize) {
  UiFixture f;
  auto& label = f.Box("Text", nullptr, {}, {200, 100}).AddComponent<TextLabel>();
  label.SetFontSize(40);  // 200 / 20 = 10 characters a line
  struct Case {
    const char* text;
    int lines;
  };
  // "exactly ten" would need 11 characters, so that text breaks at the space before "ten". The 25
  // letters are cut into 10, 10 and 5. An empty line between two others counts, but empty text has
  // no lines.
  const Case cases[] = {
      {"short", 1},
      {"ten chars!", 1},
      {"exactly ten more", 2},
      {"one\ntwo\nthree", 3},
      {"<b>aaaa bbbb</b> cccc", 2},      // tags do not count
      {"abcdefghijklmnopqrstuvwxy", 3},  // a long word is cut
      {"line\n\nafter", 3},
      {"", 0},
  };
  for (const auto& c : cases) {
    label.SetText(c.text);
    label.UpdateLayout();
    EXPECT_EQ(label.LineCount(), c.lines) << c.text;
  }
}

}  // namespace
}  // namespace eng::uitest
