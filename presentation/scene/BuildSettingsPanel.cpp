#include "presentation/scene/BuildSettingsPanel.h"

#include "core/state/GameSettingsSO.h"
#include "engine/platform/Application.h"
#include "engine/ui/InputField.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

constexpr int kSettingsOrder = 20;
constexpr eng::Color kPanelColor{0.14f, 0.11f, 0.09f, 0.97f};
constexpr eng::Color kFieldColor{0.92f, 0.89f, 0.82f, 1};

// A row with its caption on the left and a switch on the right.
ToggleButton& Switch(UiBuilder& ui, eng::SceneObject& parent, const char* name, const char* variable, float y,
                     const std::map<std::string, eng::AssetRef<TextSO>>& texts, const char* captionKey) {
  InterfaceTexts::Localize(ui.Label(parent, std::string(name) + "Caption", "", {-180, y}, {420, 90}, 46),
                           texts, captionKey);
  eng::Button& button = ui.Button(parent, name, {230, y}, {240, 100}, "ON");
  auto& toggle = button.Owner().AddComponent<ToggleButton>();
  toggle.VariableName = variable;
  toggle.image = button.Owner().GetComponent<eng::Image>();
  toggle._text = button.GetComponentInChildren<eng::TextLabel>(true);
  button.OnClick.AddPersistent<&ToggleButtonBase::Toggle>(static_cast<ToggleButtonBase*>(&toggle));
  return toggle;
}

}  // namespace

SettingsPanelObjects BuildSettingsPanel(eng::Scene& scene, eng::Button& settingsButton,
                                        const std::map<std::string, eng::AssetRef<TextSO>>& texts) {
  using InterfaceTexts::Localize;
  UiBuilder ui(scene);
  const auto settings = GameSettingsSO::Setting();
  eng::SceneObject& canvas = ui.Canvas("SettingsCanvas", kSettingsOrder);
  eng::SceneObject& root = ui.Box(canvas, "SettingsPanel", {0, 0}, {1080, 1920});
  auto& panel = root.AddComponent<UISettingsPanel>();
  panel.developerPassword = settings->developerPassword;
  eng::SceneObject& background = ui.Box(root, "Background", {0, 0}, {900, 1300});
  background.AddComponent<eng::Image>().SetColor(kPanelColor);
  panel.Background = &background.GetTransform();

  Localize(ui.Label(background, "Title", "", {0, 540}, {800, 110}, 64), texts,
           InterfaceTexts::kSettingsTitle);
  ToggleButton& sound =
      Switch(ui, background, "SoundToggle", ToggleButton::kAudio, 330, texts, InterfaceTexts::kSettingsSound);
  ToggleButton& vibration = Switch(ui, background, "VibrationToggle", ToggleButton::kVibration, 190, texts,
                                   InterfaceTexts::kSettingsVibration);

  eng::Button& feedbackButton = ui.Button(background, "FeedbackButton", {0, 20}, {600, 120}, "Send Feedback");
  Localize(*feedbackButton.GetComponentInChildren<eng::TextLabel>(true), texts,
           InterfaceTexts::kSettingsFeedback);
  auto& feedback = feedbackButton.Owner().AddComponent<FeedbackButton>();
  feedback.feedbackButton = &feedbackButton;
  feedback.supportMail = settings->supportMail;

  eng::Button& close = ui.Button(background, "CloseButton", {0, -140}, {600, 120}, "Close");
  Localize(*close.GetComponentInChildren<eng::TextLabel>(true), texts, InterfaceTexts::kSettingsClose);
  close.OnClick.AddPersistent<&UISettingsPanel::OnClickClose>(&panel);

  Localize(ui.Label(background, "VersionCaption", "", {-120, -300}, {300, 70}, 36), texts,
           InterfaceTexts::kSettingsVersion);
  eng::Button& version =
      ui.Button(background, "VersionButton", {120, -300}, {220, 70}, eng::Application::Version());
  version.Owner().GetComponent<eng::Image>()->SetColor({0, 0, 0, 0.01f});
  version.OnClick.AddPersistent<&UISettingsPanel::OnClickVersion>(&panel);

  eng::SceneObject& input = ui.Box(background, "PasswordInput", {-110, -450}, {500, 110});
  input.AddComponent<eng::Image>().SetColor(kFieldColor);
  eng::SceneObject& fieldObject = ui.Box(input, "PasswordField", {0, 0}, {480, 100});
  fieldObject.AddComponent<eng::Image>().SetColor(kFieldColor);
  auto& field = fieldObject.AddComponent<eng::InputField>();
  eng::TextLabel& placeholder = ui.Label(fieldObject, "Placeholder", "", {0, 0}, {460, 90}, 40);
  Localize(placeholder, texts, InterfaceTexts::kSettingsPassword);
  field.placeholder = &placeholder;
  field.textComponent = &ui.Label(fieldObject, "Text", "", {0, 0}, {460, 90}, 40);
  field.SetContentType(eng::ContentType::Password);
  panel.passwordText = &field;
  panel.InputFieldObject = &input;

  eng::Button& debug = ui.Button(background, "DebugButton", {290, -450}, {240, 110}, "Unlock");
  Localize(*debug.GetComponentInChildren<eng::TextLabel>(true), texts, InterfaceTexts::kSettingsUnlock);
  debug.OnClick.AddPersistent<&UISettingsPanel::OnClickOpenDebugConsole>(&panel);
  panel.DebugButton = &debug.Owner();

  settingsButton.OnClick.AddPersistent<&UISettingsPanel::OnClickOpen>(&panel);
  input.SetActive(false);
  fieldObject.SetActive(false);
  debug.Owner().SetActive(false);
  root.SetActive(false);
  return SettingsPanelObjects{panel, sound, vibration, feedback, close, version, debug};
}
