#pragma once
// A text file shipped with the game (language files, tables, JSON data).
#include <string>
#include <utility>

#include "engine/res/Asset.h"

namespace eng {

class TextAsset : public Asset {
 public:
  TextAsset(std::string name, std::string text) : Asset(std::move(name)), text_(std::move(text)) {}
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace eng
