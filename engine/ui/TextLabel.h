#pragma once
// A rich-text label. The text may hold <color=...>, <b>, <i>, <size=...> and
// similar tags; PlainText() is the text without them. LineCount() follows a
// deterministic wrap: explicit line breaks first, then words at
// Width / (0.5 x FontSize) characters per line.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class TextLabel : public Graphic {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  std::string PlainText() const { return StripTags(text_); }
  AssetRef<Font> GetFont() const { return font_; }
  void SetFont(AssetRef<Font> f) { font_ = std::move(f); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s; }
  TextAlignment Alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a) { alignment_ = a; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool w) { wordWrap_ = w; }

  // Lines of the plain text as laid out at the current width.
  int LineCount() const;
  // Lays the text out now (the count above is always current; kept for callers that ask for it).
  void UpdateLayout() {}

  static std::string StripTags(const std::string& text);
  // Lines of plain text wrapped at maxChars characters per line (0: no wrap).
  static int CountLines(const std::string& plain, int maxChars);

 private:
  std::string text_;
  AssetRef<Font> font_;
  float fontSize_ = 36;
  TextAlignment alignment_ = TextAlignment::TopLeft;
  bool wordWrap_ = true;
};

}  // namespace eng
