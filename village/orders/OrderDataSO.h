#pragma once
// One order card of a trade building: the customer's wish (an amount of the
// building's goods), the money paid for it and the bubble text the customer
// says, in the player's language. The portrait, the background and the
// special look are written each time the card is offered and so hold its
// last offer.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "presentation/localization/ILocalizable.h"

class OrderDataSO : public eng::Asset, public ILocalizable {
 public:
  // The card's identifier is its own name.
  explicit OrderDataSO(std::string name = {}) : eng::Asset(name), ID(std::move(name)) {}

  std::string localizationKey;
  std::string ID;
  eng::AssetRef<eng::Sprite> Icon;
  int IconBGIndex = 0;
  int OrderAmount = 0;
  int Reward = 0;
  bool IsSpecialOrder = false;
  std::string Text;

  const std::string& LocalizationKey() const override { return localizationKey; }
  void SetLocalizationKey(std::string key) override { localizationKey = std::move(key); }
  void ApplyLocalization(const std::string& value, const LocalizationDictionary&) override { Text = value; }
};
