#pragma once
// The boot scene's hidden developer panel. In its start step (after the boot
// controller's) it decides whether the content economy counts as chosen:
// not while manual economy buttons are enabled or content refresh is on
// (the boot then waits for the choice or the download), yes otherwise.
#include "core/boot/RemoteConfigController.h"
#include "core/state/GameSettingsSO.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class PPUIController : public eng::Component {
 public:
  eng::Ref<RemoteConfigController> controller;

  void OnStart() override {
    RemoteConfigController* boot = controller.Get();
    if (!boot) return;
    const auto settings = GameSettingsSO::Setting();
    boot->isEconomSet =
        !(settings && (settings->enableManualEconomyButton || settings->RefreshDataEveryOpening));
  }
};
