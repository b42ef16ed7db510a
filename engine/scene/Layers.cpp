/*
 * Keeps one table of 32 layer names and builds masks from it. Lookups take the lowest matching
 * index, and only layers from 8 up can be renamed.
 */
#include "engine/scene/Layers.h"

#include "engine/core/ProcessStatic.h"
#include "engine/log/Log.h"

namespace eng {
namespace {

using Names = std::array<std::string, Layers::Count>;

Names BuiltIn() {
  Names n;
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
  return n;
}

ProcessStatic<Names> names{BuiltIn()};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers hold "", so an empty name would otherwise match layer 3.
  if (name.empty()) return -1;
  for (int i = 0; i < Count; ++i)
    if (names->at(static_cast<std::size_t>(i)) == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= Count) return {};
  return names->at(static_cast<std::size_t>(layer));
}

void Layers::SetName(int layer, std::string name) {
  if (layer < 8 || layer >= Count) {
    Log::Error("Layer " + std::to_string(layer) + " is not a user layer (8..31).");
    return;
  }
  names->at(static_cast<std::size_t>(layer)) = std::move(name);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  unsigned v = 0;
  for (auto n : layerNames) {
    int l = Layers::NameToLayer(n);
    // Unknown names add no bit; {"Default", "UI"} gives 1 | 32 = 33.
    if (l >= 0) v |= 1u << l;
  }
  return LayerMask(v);
}

}  // namespace eng
