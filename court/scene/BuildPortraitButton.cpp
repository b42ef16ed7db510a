/*
 * Supplies a recipe for a portrait button whose picture and texts start empty. Each run builds a
 * separate object and hands its parts to the click handler on the root, to be filled in later. The
 * recipe captures nothing, so it depends on no other object's lifetime.
 */
#include "court/scene/BuildPortraitButton.h"

#include <memory>

#include "court/family/CharacterImageClickHandler.h"
#include "presentation/scene/UiBuilder.h"

namespace {

constexpr eng::Color kShadowColor{0, 0, 0, 0.6f};

}  // namespace

eng::AssetRef<eng::ObjectTemplate> PortraitButtonTemplate() {
  return std::make_shared<eng::ObjectTemplate>(
      "PortraitButton", [](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        UiBuilder ui(scene);
        eng::SceneObject& root = scene.CreateRectObject("PortraitButton", parent);
        UiBuilder::RectOf(root).SetSizeDelta({260, 320});
        eng::Image& bg = root.AddComponent<eng::Image>();
        auto& button = root.AddComponent<CharacterImageClickHandler>();
        button.targetGraphic = eng::Ref<eng::Graphic>(&bg);
        button._bgSpriteRenderer = &bg;
        button._characterIcon = &ui.Image(root, "Portrait", nullptr, {0, 30}, {230, 230});
        // Made before the name so that it lies beneath, shifted 3 right and 3 down.
        button._nameTextShadow = &ui.Label(root, "NameShadow", "", {3, -123}, {250, 60}, 40);
        button._nameTextShadow->SetColor(kShadowColor);
        button._nameText = &ui.Label(root, "Name", "", {0, -120}, {250, 60}, 40);
        button._ageText = &ui.Label(root, "Age", "", {95, 125}, {70, 50}, 34);
        return root;
      });
}
