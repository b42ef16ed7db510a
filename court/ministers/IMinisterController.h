#pragma once
// What the cabinet's manager asks of every post (and the map of every
// landlord slot): refresh from the save, vacate, and whether it waits for a
// holder.
class IMinisterController {
 public:
  virtual ~IMinisterController() = default;
  virtual void OnDataLoaded() = 0;
  virtual void RemoveMinister() = 0;
  // The post is unlocked and has no holder.
  virtual bool IsUnassigned() const = 0;
};
