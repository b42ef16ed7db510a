/*
 * Builds the settings panel as a tree of widgets on a canvas of its own and connects each control
 * to the object that acts on it. BuildSettingsPanel makes the panel, its switches and buttons and
 * the hidden password row, then leaves the rows at the top to PlaceSoundAndLanguage. Switch and
 * VolumeSlider each lay out one captioned row. Input travels from a widget's event to a handler on
 * the panel, the toggle, the language handler or the audio and haptics managers, and those two
 * managers are also given the sliders they work with.
 */
#include "presentation/scene/BuildSettingsPanel.h"

#include <memory>
#include <string>
#include "core/state/GameSettingsSO.h"
#include "engine/platform/Application.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventTrigger.h"
#include "engine/ui/Slider.h"
#include "presentation/localization/LanguageHandler.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

// Lower than the view bar's 45 and the toast's 50, so both are drawn over this panel.
constexpr int kSettingsOrder = 20;
constexpr eng::Color kPanelColor{0.14f, 0.11f, 0.09f, 0.97f};
constexpr eng::Color kFieldColor{0.92f, 0.89f, 0.82f, 1};

// A row with its caption on the left and a switch on the right.
ToggleButton& Switch(UiBuilder& ui, eng::SceneObject& parent, const char* name, const char* variable, float y,
                     const std::map<std::string, eng::AssetRef<TextSO>>& texts, const char* captionKey) {
  // The label is made empty because its words come from the caption key. Its object name is
  // derived from the row's, so "SoundToggle" gets "SoundToggleCaption".
  InterfaceTexts::Localize(ui.Label(parent, std::string(name) + "Caption", "", {-180, y}, {420, 90}, 46),
                           texts, captionKey);
  eng::Button& button = ui.Button(parent, name, {230, y}, {240, 100}, "ON");
  auto& toggle = button.Owner().AddComponent<ToggleButton>();
  toggle.VariableName = variable;
  // The toggle works on the button's own picture and label, so the button has to be built first.
  toggle.image = button.Owner().GetComponent<eng::Image>();
  toggle._text = button.GetComponentInChildren<eng::TextLabel>(true);
  // Toggle is a member of ToggleButtonBase, so the target is passed as that base type to match the
  // handler.
  button.OnClick.AddPersistent<&ToggleButtonBase::Toggle>(static_cast<ToggleButtonBase*>(&toggle));
  return toggle;
}

// A row with its caption on the left and a 0-to-1 slider on the right.
eng::Slider& VolumeSlider(UiBuilder& ui, eng::SceneObject& parent, const char* name, float y,
                          const std::map<std::string, eng::AssetRef<TextSO>>& texts, const char* captionKey) {
  InterfaceTexts::Localize(ui.Label(parent, std::string(name) + "Caption", "", {-180, y}, {420, 80}, 42),
                           texts, captionKey);
  // The box itself is the slider's track, with the fill and the handle as its children. The handle
  // is 70 high on a track of 60, so it stands out a little.
  eng::SceneObject& o = ui.Box(parent, name, {230, y}, {300, 60});
  o.AddComponent<eng::Image>().SetColor(kFieldColor);
  eng::Image& fill = ui.Image(o, "Fill", nullptr, {0, 0}, {300, 60});
  eng::Image& handle = ui.Image(o, "Handle", nullptr, {0, 0}, {40, 70});
  auto& slider = o.AddComponent<eng::Slider>();
  // The slider is given only the rects. PlaceSoundAndLanguage finds the images again through the
  // owners of these rects, so both must sit on the objects that carry the images.
  slider.fillRect = &UiBuilder::RectOf(fill.Owner());
  slider.handleRect = &UiBuilder::RectOf(handle.Owner());
  slider.SetMin(0);
  slider.SetMax(1);
  return slider;
}

// The sound, music and haptics sliders and the language dropdown, at the top
// of the panel. The sliders' parts show the on and off pictures of their channel.
struct SoundAndLanguage {
  // These start as null, and PlaceSoundAndLanguage fills all four on its single path to the
  // return, which is why BuildSettingsPanel can dereference them without a check.
  LanguageHandler* language = nullptr;
  eng::Slider* soundSlider = nullptr;
  eng::Slider* musicSlider = nullptr;
  eng::Slider* hapticSlider = nullptr;
};

SoundAndLanguage PlaceSoundAndLanguage(UiBuilder& ui, eng::SceneObject& background,
                                       Vorlund::Audio::AudioManager& audioManager,
                                       VibrationController& haptics,
                                       const std::map<std::string, eng::AssetRef<TextSO>>& texts) {
  SoundAndLanguage objects;
  // One pair of pictures serves the sound and the haptics slider, for the handle and the fill
  // alike.
  const auto on = std::make_shared<eng::Sprite>("Settings/SliderOn");
  const auto off = std::make_shared<eng::Sprite>("Settings/SliderOff");
  eng::SceneObject& languageRow = ui.Box(background, "LanguageDropdown", {120, 760}, {520, 80});
  InterfaceTexts::Localize(ui.Label(background, "LanguageCaption", "", {-300, 760}, {260, 80}, 42), texts,
                           InterfaceTexts::kSettingsLanguage);
  languageRow.AddComponent<eng::Image>().SetColor(kFieldColor);
  auto& dropdown = languageRow.AddComponent<eng::Dropdown>();
  dropdown.captionText = &ui.Label(languageRow, "Label", "", {0, 0}, {500, 80}, 40);
  auto& language = languageRow.AddComponent<LanguageHandler>();
  // The handler gets its dropdown before the change event is connected, so a change cannot reach
  // it without one.
  language.languageDropdown = &dropdown;
  dropdown.OnValueChanged.AddPersistent<&LanguageHandler::OnLanguageChanged>(&language);
  objects.language = &language;

  {
    Vorlund::Audio::AudioManager* audio = &audioManager;
    eng::Slider& sound =
        VolumeSlider(ui, background, "SoundSlider", 655, texts, InterfaceTexts::kSettingsSound);
    eng::Slider& music =
        VolumeSlider(ui, background, "MusicSlider", 560, texts, InterfaceTexts::kSettingsMusic);
    // From here on the audio manager refers to widgets of this panel, so a panel that is built
    // anew has to be connected in the same way again.
    audio->_soundSlider = &sound;
    audio->_musicSlider = &music;
    audio->_soundSliderHandle = sound.handleRect->Owner().GetComponent<eng::Image>();
    audio->_soundSliderFill = sound.fillRect->Owner().GetComponent<eng::Image>();
    audio->_musicSliderHandle = music.handleRect->Owner().GetComponent<eng::Image>();
    audio->_musicSliderFill = music.fillRect->Owner().GetComponent<eng::Image>();
    audio->_soundSliderHandleOn = audio->_soundSliderFillOn = on;
    audio->_soundSliderHandleOff = audio->_soundSliderFillOff = off;
    // Despite its name, SoundButtonClicked is the handler for changes of the sound slider's value.
    sound.OnValueChanged.AddPersistent<&Vorlund::Audio::AudioManager::SoundButtonClicked>(audio);
    music.OnValueChanged.AddPersistent<&Vorlund::Audio::AudioManager::SetMusicVolume>(audio);
    objects.soundSlider = &sound;
    objects.musicSlider = &music;
  }
  {
    eng::Slider& haptic =
        VolumeSlider(ui, background, "HapticSlider", 465, texts, InterfaceTexts::kSettingsHaptics);
    haptics._hapticSlider = &haptic;
    haptics._hapticSliderHandle = haptic.handleRect->Owner().GetComponent<eng::Image>();
    haptics._hapticSliderFill = haptic.fillRect->Owner().GetComponent<eng::Image>();
    haptics._hapticSliderHandleOn = haptics._hapticSliderFillOn = on;
    haptics._hapticSliderHandleOff = haptics._hapticSliderFillOff = off;
    haptic.OnValueChanged.AddPersistent<&VibrationController::OnHapticSlider>(&haptics);
    // Changes of value alone do not tell when a drag is over, so the haptic slider also listens to
    // the pointer. Leaving and releasing both call OnPointerExit, so a release on the slider
    // followed by leaving it runs the handler twice. The lambdas hold the controller by reference,
    // so it has to outlive the slider.
    auto& exit = haptic.Owner().AddComponent<eng::PointerEventTrigger>();
    exit.Add(eng::PointerEventKind::PointerExit)
        .AddPersistent([&haptics](const eng::PointerEvent&) { haptics.OnPointerExit(); }, &haptics);
    // A drag in the terminal ends with the release; the slider settles on or off then.
    exit.Add(eng::PointerEventKind::PointerUp)
        .AddPersistent([&haptics](const eng::PointerEvent&) { haptics.OnPointerExit(); }, &haptics);
    objects.hapticSlider = &haptic;
  }
  return objects;
}

}  // namespace

SettingsPanelObjects BuildSettingsPanel(eng::Scene& scene, eng::Button& settingsButton,
                                        const std::map<std::string, eng::AssetRef<TextSO>>& texts,
                                        Vorlund::Audio::AudioManager& audio, VibrationController& haptics) {
  using InterfaceTexts::Localize;
  UiBuilder ui(scene);
  const auto settings = GameSettingsSO::Setting();
  eng::SceneObject& canvas = ui.Canvas("SettingsCanvas", kSettingsOrder);
  eng::SceneObject& root = ui.Box(canvas, "SettingsPanel", {0, 0}, {1080, 1920});
  auto& panel = root.AddComponent<UISettingsPanel>();
  panel.developerPassword = settings->developerPassword;
  // The panel's visible parts all hang below this background, so moving it carries them along
  // while the root stays in place.
  eng::SceneObject& background = ui.Box(root, "Background", {0, 0}, {900, 1800});
  background.AddComponent<eng::Image>().SetColor(kPanelColor);
  panel.Background = &background.GetTransform();

  Localize(ui.Label(background, "Title", "", {0, 840}, {800, 110}, 64), texts,
           InterfaceTexts::kSettingsTitle);
  // This switch takes the same caption key as the sound slider, so the two rows carry the same
  // words.
  ToggleButton& sound =
      Switch(ui, background, "SoundToggle", ToggleButton::kAudio, 330, texts, InterfaceTexts::kSettingsSound);
  ToggleButton& vibration = Switch(ui, background, "VibrationToggle", ToggleButton::kVibration, 190, texts,
                                   InterfaceTexts::kSettingsVibration);

  // The English words given to this button, and to the close and unlock buttons, are only starting
  // text; Localize then works on the label with its key.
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
  // The version looks like a label but is a button, so that taps on it reach OnClickVersion. Its
  // text is the version string itself and has no text key.
  eng::Button& version =
      ui.Button(background, "VersionButton", {120, -300}, {220, 70}, eng::Application::Version());
  // An alpha of 0.01 makes the button's picture practically invisible while the image component
  // stays in place.
  version.Owner().GetComponent<eng::Image>()->SetColor({0, 0, 0, 0.01f});
  version.OnClick.AddPersistent<&UISettingsPanel::OnClickVersion>(&panel);

  // The password entry is two nested objects, a box of 500 by 110 and the field of 480 by 100
  // inside it. The panel is given the box as InputFieldObject and the field as passwordText.
  eng::SceneObject& input = ui.Box(background, "PasswordInput", {-110, -450}, {500, 110});
  input.AddComponent<eng::Image>().SetColor(kFieldColor);
  eng::SceneObject& fieldObject = ui.Box(input, "PasswordField", {0, 0}, {480, 100});
  fieldObject.AddComponent<eng::Image>().SetColor(kFieldColor);
  auto& field = fieldObject.AddComponent<eng::InputField>();
  eng::TextLabel& placeholder = ui.Label(fieldObject, "Placeholder", "", {0, 0}, {460, 90}, 40);
  Localize(placeholder, texts, InterfaceTexts::kSettingsPassword);
  field.placeholder = &placeholder;
  // The typed text and the placeholder are separate labels with the same place and size, and the
  // field has to be told which is which.
  field.textComponent = &ui.Label(fieldObject, "Text", "", {0, 0}, {460, 90}, 40);
  field.SetContentType(eng::ContentType::Password);
  panel.passwordText = &field;
  panel.InputFieldObject = &input;

  eng::Button& debug = ui.Button(background, "DebugButton", {290, -450}, {240, 110}, "Unlock");
  Localize(*debug.GetComponentInChildren<eng::TextLabel>(true), texts, InterfaceTexts::kSettingsUnlock);
  debug.OnClick.AddPersistent<&UISettingsPanel::OnClickOpenDebugConsole>(&panel);
  panel.DebugButton = &debug.Owner();

  // The opening tap has to come from a button outside the panel, because the panel's own root is
  // switched off below.
  settingsButton.OnClick.AddPersistent<&UISettingsPanel::OnClickOpen>(&panel);
  // The password parts are switched off one by one, so turning on the root does not reveal them.
  // The field is off in its own right, so showing the box around it is not enough either.
  input.SetActive(false);
  fieldObject.SetActive(false);
  debug.Owner().SetActive(false);
  root.SetActive(false);
  // This runs after the root is switched off, so the dropdown and the sliders are added below an
  // inactive parent. Moving the call up would add their components to an active panel instead.
  const SoundAndLanguage controls = PlaceSoundAndLanguage(ui, background, audio, haptics, texts);
  return SettingsPanelObjects{panel,
                              sound,
                              vibration,
                              feedback,
                              close,
                              version,
                              debug,
                              *controls.language,
                              *controls.soundSlider,
                              *controls.musicSlider,
                              *controls.hapticSlider};
}
