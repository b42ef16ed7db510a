#pragma once
// The 32 object layers (named; unnamed ones read as "") and layer masks.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

class Layers {
 public:
  static constexpr int Count = 32;
  static constexpr int Default = 0;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int UI = 5;

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // Names a user layer (8..31) for the rest of the run.
  static void SetName(int layer, std::string name);
};

struct LayerMask {
  unsigned value = 0xFFFFFFFFu;  // every layer

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(unsigned v) : value(v) {}
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static constexpr LayerMask Of(int layer) { return LayerMask(layer >= 0 && layer < 32 ? 1u << layer : 0u); }
  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0;
  }
  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
  constexpr LayerMask operator~() const { return LayerMask(~value); }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace eng
