#pragma once
// The stone chain as the designers lay it out in content/village/StoneChain.json:
// the six rubble carts (each with the depot layer it takes its levels from)
// and the stone cart, with bodies in the order cart's format; the golden
// wagon with its speed, turning rate and spawn interval;
// the stone yard's two gates (trigger volume and stop object), its two
// cranes (crane 1 unloads, crane 2 loads), its dump heap and brick stacks. A value that cannot
// be read is reported and its default kept; a missing or broken file is
// reported and every default kept.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"
#include "village/vehicles/OrderCartTemplate.h"

struct StoneChainLayout {
  struct RubbleCart {
    std::string kind;
    int layer = 0;
    OrderCartTemplate body;
  };
  struct Gate {
    bool carriageSide = true;
    eng::Vec3 at, size{12, 6, 12}, stopAt, stopSize{1, 6, 10};
  };
  struct Crane {
    eng::Vec3 at;
    bool giver = false;
    eng::Vec3 take, drop;
  };
  std::vector<RubbleCart> rubbleCarts;
  OrderCartTemplate stoneCart;
  OrderCartTemplate goldenWagon;
  double wagonSpeed = 1;
  float wagonRotationSpeed = 40;
  int spawnInterval = 300;
  std::vector<Gate> gates;
  std::vector<Crane> cranes;
  std::optional<eng::Vec3> dump;
  std::vector<eng::Vec3> bricks;

  static StoneChainLayout Load(const std::filesystem::path& file);
  static StoneChainLayout Parse(std::string_view text, std::string_view source);
  static std::filesystem::path ShippedFile();
  // The rubble cart of that kind; null when the layout has none.
  const RubbleCart* Cart(std::string_view kind) const;
};
