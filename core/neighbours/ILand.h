#pragma once
// A land tile of the world map as the layers before the map reach it: its
// id, owner kingdom, saved record and bordering lands, the point the camera
// focuses on, and the few effects other parts ask of it. The map's land tile
// derives from it.
#include <vector>

#include "core/save/KingdomFamily.h"
#include "core/save/LandData.h"
#include "core/save/SaveTypes.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class ILand : public eng::Component {
 public:
  // Raised when a land's warning marker changes.
  static inline eng::ProcessStatic<eng::Event<>> OnWarningChange{};

  virtual int LandID() const = 0;
  // The kingdom that owns the land now.
  virtual ::KingdomFamily KingdomFamily() const = 0;
  // The land's saved record; null when it has none.
  virtual save::Ptr<LandData> GetLandData() const = 0;
  // The bordering lands, in order.
  virtual std::vector<ILand*> NeighbourLandList() const = 0;
  // The castle when it is shown, else the city: the camera focus point of map cards.
  virtual eng::Transform& GetEffectTransform() = 0;
  // The land's scale and colour animation.
  virtual void ApplyCanvasEffect() = 0;
  // The land passes to the kingdom.
  virtual void ChangeLandOwner(::KingdomFamily newKingdom, bool skipResourceChange, bool multiplyReward) = 0;
  // The taking effect when the player's kingdom takes a land with a castle.
  virtual void SetLandTakingEffect(::KingdomFamily newKingdom) = 0;
  // Shows the warning marker exactly when the land is the player's, is
  // neither the main land nor the capital and has no landlord.
  virtual void SetWarning() = 0;
  // The warning marker is shown (the land needs a landlord).
  virtual bool IsWarningShown() const = 0;

  // The first neighbour, in neighbour order, owned by that kingdom; null when none is.
  ILand* GetRandomNeigbour(::KingdomFamily family) const {
    for (ILand* n : NeighbourLandList())
      if (n && n->KingdomFamily() == family) return n;
    return nullptr;
  }
};
