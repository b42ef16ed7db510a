/*
 * Builds the mission list's tab, its panel with three blank rows, and the buttons that open and
 * close it. Both buttons call the tab's opener effect directly, which holds the full height and
 * the panel's rect.
 */
#include "presentation/scene/BuildMissionListTab.h"

#include "presentation/animation/UIActivationEffect.h"
#include "presentation/labels/TextConverter.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

constexpr float kTabHeight = 1100;
constexpr eng::Vec2 kTabPosition{0, 240};
constexpr eng::Vec2 kOpenButtonPosition{420, 380};
constexpr eng::Vec2 kOpenButtonSize{200, 100};
constexpr int kRows = 3;

eng::Button& CaptionedButton(UiBuilder& ui, eng::SceneObject& parent, const char* name, eng::Vec2 position,
                             eng::Vec2 size, const std::map<std::string, eng::AssetRef<TextSO>>& texts,
                             const char* key, eng::Vec2 anchor) {
  // The key doubles as the first caption, so a button whose text is absent from the map, or null
  // there, shows the key and its converter gets no text holder. Otherwise the text is set at once
  // and the converter keeps the asset.
  eng::Button& button = ui.Button(parent, name, position, size, key, nullptr, anchor);
  eng::TextLabel& caption = *button.GetComponentInChildren<eng::TextLabel>();
  auto& converter = caption.Owner().AddComponent<TextConverter>();
  if (const auto it = texts.find(key); it != texts.end() && it->second) {
    converter.TextHolder = it->second;
    caption.SetText(it->second->Text);
  }
  return button;
}

}  // namespace

UITabOpenerEffect& BuildMissionListTab(eng::Scene& scene, eng::SceneObject& missionCanvas,
                                       const std::map<std::string, eng::AssetRef<TextSO>>& texts) {
  UiBuilder ui(scene);
  eng::SceneObject& tabObject =
      ui.Box(missionCanvas, "MissionListTab", kTabPosition, {1080, kTabHeight}, UiBuilder::kBottom);
  auto& tab = tabObject.AddComponent<UITabOpenerEffect>();
  tab.Height = kTabHeight;
  eng::SceneObject& panel =
      ui.Box(tabObject, "MissionListPanel", {0, 0}, {1080, kTabHeight}, UiBuilder::kBottom);
  tab.PanelRectTransform = eng::Ref<eng::RectTransform>(&UiBuilder::RectOf(panel));

  // The rows of the list pop in one after another as the tab opens.
  eng::SceneObject& rows = ui.Box(panel, "MissionRows", {0, -80}, {1000, 800}, UiBuilder::kTop);
  rows.AddComponent<UIActivationEffect>();
  // Rows are 260 apart and 220 high, which leaves 40 between them: y is -40, -300 and -560. Their
  // images are no raycast targets, so they do not catch taps.
  for (int i = 0; i < kRows; ++i)
    ui.Box(rows, "MissionRow" + std::to_string(i + 1), {0, -40 - 260.0f * static_cast<float>(i)}, {960, 220},
           UiBuilder::kTop)
        .AddComponent<eng::Image>()
        .SetRaycastTarget(false);

  // Anchored to the panel's top right corner, so the negative offsets move the button inwards.
  eng::Button& close = CaptionedButton(ui, panel, "CloseButton", {-40, -20}, {200, 90}, texts,
                                       InterfaceTexts::kTabClose, {1, 1});
  close.OnClick.AddPersistent<&UITabOpenerEffect::OnClose>(&tab);
  // Hidden only after the panel, rows and close button are in place.
  tabObject.SetActive(false);

  // The open button is a child of the mission canvas and not of the tab, so it remains usable
  // while the tab is inactive.
  eng::Button& open =
      CaptionedButton(ui, missionCanvas, "MissionsButton", kOpenButtonPosition, kOpenButtonSize, texts,
                      InterfaceTexts::kTabMissions, UiBuilder::kBottom);
  open.OnClick.AddPersistent<&UITabOpenerEffect::ButtonActivation>(&tab);
  return tab;
}
