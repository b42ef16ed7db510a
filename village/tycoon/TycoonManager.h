#pragma once
// The village's keeper. When it is created it builds the village once from
// its template (the village builder) and keeps the copy; it shows the copy
// when the village becomes available (the court's SetMapActive, or the
// population's OnTycoonActive, which the capital check raises half a second
// after start for a save that owns the capital but has not yet opened its
// village), and it shows the low-money hint when a building tab closes in
// the village view while the kingdom is short of money.
#include <functional>
#include <optional>

#include "core/neighbours/ITycoonManager.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "village/scene/BuildVillageObjects.h"

class TycoonLockInfo;

class TycoonManager : public Singleton<TycoonManager>, public ITycoonManager {
 public:
  using VillageBuilder = std::function<VillageObjects(eng::Scene&)>;

  // Unscaled seconds from the start step to the capital check.
  static constexpr float kCapitalCheckDelay = 0.5f;
  // The hint shows only while the kingdom holds less money than this...
  static constexpr double kTreeBackInfoMoneyLimit = 25000;
  // ...and only while it has been shown at most this many times.
  static constexpr int kTreeBackInfoMaxCount = 2;

  // The village template: the builder that lays the village out.
  explicit TycoonManager(VillageBuilder tycoonMapTemplate = {});

  eng::Ref<TycoonLockInfo> _treeBackInfo;

  // Registers as the singleton and the court's village, then creates the village.
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Builds the village from the template unless it exists (or there is no template).
  void CreateTycoonMap();
  // Shows or hides the village (nothing before it exists).
  void SetMapActive(bool isActive) override;
  void ActivateTycoon();
  // The capital check: a player who owns the capital gets the village once.
  void CheckTycoonLandTaken();
  bool CanShowTreeBackInfo() const;
  // A building tab closed: shows the hint when it may, clears its flag and counts it.
  void ActivateTreeBackInfo();

  // The village created from the template; null before (or without a template).
  VillageObjects* TycoonMapInstance() { return _tycoonMapInstance ? &*_tycoonMapInstance : nullptr; }

 private:
  VillageBuilder _tycoonMapTemplate;
  std::optional<VillageObjects> _tycoonMapInstance;
  eng::Tween _capitalCheck;
  bool subscribed_ = false;
};
