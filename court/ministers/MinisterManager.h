#pragma once
// The cabinet: the five posts of the administration view, what their
// holders add per second, the notice that a post was unlocked and the
// notice that a post fell vacant (its holder died or was crowned). The
// posts refresh from the save in the start step, after the family tree was
// rebuilt from it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/save/NodeData.h"
#include "core/save/SaveTypes.h"
#include "core/singleton/Singleton.h"
#include "court/ministers/DiplomacyMinister.h"
#include "court/ministers/EconomyMinister.h"
#include "court/ministers/IMinisterController.h"
#include "court/ministers/InteriorMinister.h"
#include "court/ministers/MilitaryMinister.h"
#include "court/ministers/ReligionMinister.h"
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class MinisterManager : public Singleton<MinisterManager> {
 public:
  // After the family tree's start step, which rebuilds the members the posts look up.
  static constexpr int ExecutionOrder = 10;
  static constexpr float kDeadCanvasDelay = 0.1f;

  struct MinisterInfo {
    std::function<save::Ptr<NodeData>()> GetData;
    IMinisterController* Controller = nullptr;
    eng::AssetRef<TextSO> NameText;
    // Clears the saved holder where the post has no component on screen.
    std::function<void()> ClearData;
  };

  eng::Ref<EconomyMinister> _economyMinister;
  eng::Ref<MilitaryMinister> _militaryMinister;
  eng::Ref<ReligionMinister> _religionMinister;
  eng::Ref<DiplomacyMinister> _diplomacyMinister;
  eng::Ref<InteriorMinister> _interiorMinister;
  eng::Ref<eng::SceneObject> _ministerUnlockCanvas;
  eng::Ref<eng::SceneObject> _ministerDeadCanvas;
  eng::Ref<eng::TextLabel> _ministerUnlockText;
  eng::Ref<eng::TextLabel> _ministerDeadText;
  // The posts' names ("Economy" ... "Religion" in the current language).
  eng::AssetRef<TextSO> _economyTextSO;
  eng::AssetRef<TextSO> _militaryTextSO;
  eng::AssetRef<TextSO> _interiorTextSO;
  eng::AssetRef<TextSO> _diplomacyTextSO;
  eng::AssetRef<TextSO> _religionTextSO;
  // The word of a post left by a crowned holder.
  eng::AssetRef<TextSO> _emptyTextSO;
  eng::AssetRef<TextSO> _ministerUnlockDescription;
  eng::AssetRef<TextSO> _ministerIsTextSO;
  eng::AssetRef<TextSO> _ministerDeadTextSO;

  // Economy, military, religion, diplomacy, interior (built in the creation step).
  std::vector<MinisterInfo> _ministerInfoList;

  void OnCreate() override;
  // Every post refreshes from the save, in list order.
  void OnStart() override;

  // ---- what the holders add (0 for a vacant post) ----
  int GetEconomyMinisterIncomeAddition() const;
  int GetDiplomacyMinisterIncomeAddition() const;
  int GetMilitaryMinisterPopulationAddition() const;
  int GetInteriorMinisterPopulationAddition() const;
  int GetDiplomacyMinisterPopulationAddition() const;
  int GetInteriorMinisterHappinessAddition() const;
  int GetReligionMinisterHappinessAddition() const;
  // The two happiness values together (shown only; no rule of the game applies them).
  int GetHappinessAddition() const;

  // The member being crowned leaves the first post, in list order, held by
  // its ID, and the vacancy notice names the post.
  void RemoveIfMinister(const save::Ptr<NodeData>& node);
  // 0.1 s later the vacancy notice opens and game time stops: ministerName,
  // " ", the "is" text, " ", verb and the closing text.
  void ActivateMinisterDeadCanvas(const std::string& ministerName, const std::string& verb);
  // Hides the vacancy notice and switches to the administration view.
  void CloseMinisterDeadCanvas();
  // The unlock notice opens with the post's name and the unlock description; game time stops.
  void ActivateMinisterUnlockCanvas(const std::string& ministerName);
  void CloseMinisterUnlockCanvas();
  // Some unlocked post waits for a holder.
  bool CheckUnassignedMinister() const;

 private:
  // The five posts, economy to interior; unset ones are null.
  std::array<IMinisterController*, 5> Posts() const;
};
