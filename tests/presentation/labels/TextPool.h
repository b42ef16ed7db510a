#pragma once
// The floating-text pool of the income texts for tests: installed as the
// handlers' PullText and PushText while the test runs.
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"
#include "presentation/labels/TycoonTextHandler.h"

// A pool of text objects (a label with a coin sprite below it); it hands out
// its idle objects in order and takes them back hidden.
struct TextPool {
  std::vector<eng::SceneObject*> idle;
  std::vector<eng::SceneObject*> returned;

  TextPool(eng::Scene& scene, int count) {
    for (int i = 0; i < count; ++i) {
      eng::SceneObject& object = scene.CreateObject("IncomeText" + std::to_string(i));
      eng::SceneObject& label = scene.CreateRectObject("Label", &object.GetTransform());
      label.AddComponent<eng::TextLabel>();
      scene.CreateObject("Coin", &label.GetTransform()).AddComponent<eng::SpriteRenderer>();
      object.SetActive(false);
      idle.push_back(&object);
    }
    TycoonTextHandler::PullText = [this]() -> eng::SceneObject* {
      if (idle.empty()) return nullptr;
      eng::SceneObject* o = idle.front();
      idle.erase(idle.begin());
      return o;
    };
    TycoonTextHandler::PushText = [this](eng::SceneObject& o) {
      o.SetActive(false);
      returned.push_back(&o);
    };
  }
};
