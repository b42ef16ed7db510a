#pragma once
// Base of designer assets (settings, cards, texts, templates). Assets are
// shared and mutable: every holder of an AssetRef sees the same object, and
// run-time changes last as long as the asset is held (the whole run for
// registered assets).
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace eng {

class Asset : public Object {
 public:
  explicit Asset(std::string name = {}) : Object(std::move(name)) {}
};

template <class T>
using AssetRef = std::shared_ptr<T>;

}  // namespace eng
