#pragma once
// The kingdoms' colours on the map: each kingdom's land and border colour,
// the colour of locked lands and the backdrop that darkens the map. The
// designer's table is content/map/KingdomColors.json:
//   {"shadowColor": [r, g, b], "kingdoms": [{"family": "DERADUR",
//     "background": [r, g, b], "border": [r, g, b]}, ...]}
// (colour parts 0..255). A kingdom listed twice keeps its first entry.
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "core/neighbours/ILandColorController.h"
#include "core/save/KingdomFamily.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

struct KingdomColor {
  KingdomFamily Family = KingdomFamily::DERADUR;
  eng::Color BackgroundColor = eng::Color::White();
  eng::Color BorderColor = eng::Color::White();
};

class LandColorController : public Singleton<LandColorController>, public ILandColorController {
 public:
  std::vector<KingdomColor> _kingdomColorList;
  eng::Color _shadowColor = eng::Color::Gray();
  eng::Ref<eng::SceneObject> DarkBg;

  // Registers, then builds the colour map from the list in order.
  void OnCreate() override;
  void OnDestroy() override;

  eng::Color ShadowColor() const { return _shadowColor; }
  // The kingdom's colours; white (1, 1, 1, 1) for a kingdom the table lacks.
  eng::Color GetBackgroundColor(KingdomFamily family) const override;
  eng::Color GetBorderColor(KingdomFamily family) const;
  // Shows or hides the darkening backdrop, when there is one.
  void SetDarkMode(bool active);

  // The designer's table into the list and the shadow colour; bad rows are
  // reported and skipped, a missing or broken file leaves both as they are.
  void LoadTable(const std::filesystem::path& file);
  void ParseTable(std::string_view text, std::string_view source);

 private:
  std::map<KingdomFamily, KingdomColor> _colorMap;
  bool _registered = false;
};
