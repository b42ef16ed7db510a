/*
 * Looks up store products by identifier and names the resource types as text.
 */
#include "engine/sdk/PublisherSdk.h"

namespace eng {

// Searches in order, so the first of any duplicates wins. The pointer refers into the collection
// and must not outlive it.
const StoreProduct* ProductCollection::WithId(const std::string& id) const {
  for (const auto& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

StoreProduct* ProductCollection::WithId(const std::string& id) {
  for (auto& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

const char* SdkResourceTypeName(SdkResourceType type) {
  switch (type) {
    case SdkResourceType::Gems:
      return "gems";
    case SdkResourceType::Coins:
      return "coins";
    case SdkResourceType::Population:
      return "population";
    case SdkResourceType::Happiness:
      return "happiness";
  }
  return "unknown";
}

}  // namespace eng
