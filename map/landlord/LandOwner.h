#pragma once
// The landlord slot of the land panels, as far as the panels need it so far:
// the land it shows and the events of a landlord or a rewarded landlord
// being posted. Picking, posting and firing a landlord come with the
// landlord page.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "map/lands/Land.h"

class LandOwner : public eng::Component {
 public:
  // Raised after every assignment or removal of a landlord.
  static inline eng::ProcessStatic<eng::Event<>> OnLandOwnerAssigned{};
  // Raised when a rewarded landlord starts.
  static inline eng::ProcessStatic<eng::Event<>> OnRVLandOwnerAssigned{};

  // The land the slot shows.
  eng::Ref<Land> SelectedLand;
};
