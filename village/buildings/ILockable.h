#pragma once
// What can be locked and unlocked: the village buildings' unlock machine.
class ILockable {
 public:
  virtual ~ILockable() = default;
  virtual void UnlockBuilding() = 0;
  virtual void LockBuilding() = 0;
  virtual void CountdownBuilding() = 0;
  virtual bool IsUnlocked() const = 0;
};
