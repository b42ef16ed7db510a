#pragma once
// A rewarded offer button that the map places on one of the player's lands:
// money or population worth some seconds of the kingdom's per-second figure.
// The buttons belong to the advertising services; the map's offer manager
// finds them among the descendants of its offer objects.
enum class OfferType { Money = 0, Population = 1 };

class IMapOfferButton {
 public:
  virtual ~IMapOfferButton() = default;
  // Which kind of offer the button carries.
  virtual OfferType Kind() const = 0;
  // Counts one more offer of the button's placement (and tells the publisher it was offered).
  virtual void SetOfferCount() = 0;
  // Shows the amount (times the manager's ratio of the kind) and restarts the countdown.
  virtual void SetAmount(int amount) = 0;
  // One frame of the countdown; at 0 the offer counts as ignored and closes.
  virtual void UpdateMap() = 0;
};
