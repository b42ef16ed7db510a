/*
 * Checks the slider, toggle, input field and dropdown in two ways: values set from code and values
 * changed through simulated input. Listeners collect what each widget reports, which shows that
 * the calls named without notify stay silent while user input is reported. The linked parts, such
 * as a slider's fill or a dropdown's caption, must follow the value in both cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::uitest {
namespace {

TEST(UiSlider, SettingWithoutNotifyIsSilentAndADragReportsTheNewValue) {
  UiFixture f;
  SceneObject& o = f.ImageBox("Volume", nullptr, {}, {1000, 60});
  auto& slider = o.AddComponent<Slider>();
  // The fill has no size of its own, so its width comes from its anchors: a value of 0.25 in the
  // range 0 to 1 puts the right anchor at 0.25.
  SceneObject& fill = f.Box("Fill", &o, {}, {0, 0});
  slider.fillRect = &UiFixture::RectOf(fill);
  std::vector<float> seen;
  slider.OnValueChanged.AddListener([&](float v) { seen.push_back(v); });
  slider.SetValueWithoutNotify(0.25f);
  EXPECT_TRUE(seen.empty());
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
  EXPECT_FLOAT_EQ(UiFixture::RectOf(fill).AnchorMax().x, 0.25f);
  f.world.Frames(1);

  ASSERT_TRUE(f.ui.SetValue(slider, 0.75f));
  // A drag may report values on its way, so only the last one is compared.
  ASSERT_FALSE(seen.empty());
  EXPECT_FLOAT_EQ(seen.back(), 0.75f);
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
  EXPECT_FLOAT_EQ(UiFixture::RectOf(fill).AnchorMax().x, 0.75f);
}

TEST(UiSlider, WholeNumbersSnap) {
  UiFixture f;
  auto& slider = f.ImageBox("Count", nullptr, {}, {1000, 60}).AddComponent<Slider>();
  slider.SetMax(10);
  slider.SetWholeNumbers(true);
  slider.SetValue(3.4f);
  EXPECT_EQ(slider.Value(), 3.0f);
  slider.SetValue(3.6f);
  EXPECT_EQ(slider.Value(), 4.0f);
  // Halves go to the even neighbour.
  slider.SetValue(2.5f);
  EXPECT_EQ(slider.Value(), 2.0f);
  slider.SetValue(3.5f);
  EXPECT_EQ(slider.Value(), 4.0f);
  f.world.Frames(1);
  std::vector<float> seen;
  slider.OnValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // The slider stands at 4 here. The listener hears a single 7, so neither the unrounded 7.2 nor a
  // step between is reported.
  ASSERT_TRUE(f.ui.SetValue(slider, 7.2f));
  EXPECT_EQ(slider.Value(), 7.0f);
  EXPECT_EQ(seen, std::vector<float>{7.0f});
}

TEST(UiToggle, ClickFlipsWithoutNotifyStaysSilentAndAGroupKeepsOneOn) {
  UiFixture f;
  SceneObject& groupObj = f.Box("Tabs", nullptr, {}, {1000, 400});
  auto& group = groupObj.AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    // The tabs are 200 wide and 300 apart, so they do not overlap and each can be tapped.
    SceneObject& o = f.ImageBox("Tab" + std::to_string(i), &groupObj, {-300.0f + 300.0f * i, 0});
    auto& t = o.AddComponent<Toggle>();
    // The state is set before the toggle joins the group, and only the first is on, so the group
    // starts with one active toggle.
    t.SetIsOnWithoutNotify(i == 0);
    t.SetGroup(&group);
    t.OnValueChanged.AddListener(
        [&seen, i](bool on) { seen.push_back(std::to_string(i) + (on ? " on" : " off")); });
    toggles.push_back(&t);
  }
  toggles[1]->SetIsOnWithoutNotify(false);
  EXPECT_TRUE(seen.empty());
  f.world.Frames(1);

  ASSERT_TRUE(f.ui.SetOn(*toggles[2], true));
  // The toggle that gives way reports before the one that was switched on.
  EXPECT_EQ(seen, (std::vector<std::string>{"0 off", "2 on"}));
  EXPECT_FALSE(toggles[0]->IsOn());
  // The only one on cannot be switched off.
  f.ui.Press(*toggles[2]);
  EXPECT_TRUE(toggles[2]->IsOn());
  EXPECT_EQ(group.ActiveToggles().size(), 1u);
}

TEST(UiInputField, TypingGoesThroughTheKeyboardAndKeepsTheLimitAndType) {
  UiFixture f;
  SceneObject& o = f.ImageBox("Name", nullptr, {}, {600, 100});
  auto& field = o.AddComponent<InputField>();
  auto& label = f.Box("Text", &o).AddComponent<TextLabel>();
  auto& hint = f.Box("Placeholder", &o).AddComponent<TextLabel>();
  hint.SetText("Kingdom name");
  field.textComponent = &label;
  field.placeholder = &hint;
  field.SetCharacterLimit(12);
  std::vector<std::string> changed, submitted;
  field.OnValueChanged.AddListener([&](const std::string& t) { changed.push_back(t); });
  field.OnSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });
  field.SetTextWithoutNotify("Old");
  EXPECT_TRUE(changed.empty());
  f.world.Frames(1);

  ASSERT_TRUE(f.ui.Type(field, "Northmarch Realm"));
  // The typed text has 16 characters and the limit is 12, so it is cut after the R. The label and
  // both events must carry the cut text, not what was typed.
  EXPECT_EQ(field.Text(), "Northmarch R");
  EXPECT_EQ(label.Text(), "Northmarch R");
  EXPECT_EQ(submitted, std::vector<std::string>{"Northmarch R"});
  ASSERT_FALSE(changed.empty());
  EXPECT_EQ(changed.back(), "Northmarch R");
  // The placeholder is switched off while the field has text.
  EXPECT_FALSE(hint.Enabled());

  field.SetContentType(ContentType::IntegerNumber);
  // Validate drops the characters that do not fit and keeps the rest: the sign stays, the letter
  // and the point go. For decimals the first point stays and the second is dropped.
  EXPECT_EQ(field.Validate("-12a3.5"), "-1235");
  field.SetContentType(ContentType::DecimalNumber);
  EXPECT_EQ(field.Validate("1.2.5x"), "1.25");
}

TEST(UiDropdown, ShowBuildsOneItemPerOptionAndChoosingSetsTheValue) {
  UiFixture f;
  SceneObject& o = f.ImageBox("Language", nullptr, {0, 300}, {400, 80});
  auto& dd = o.AddComponent<Dropdown>();
  auto& caption = f.Box("Label", &o).AddComponent<TextLabel>();
  dd.captionText = &caption;
  dd.AddOptions({"English", "Deutsch", "Français"});
  std::vector<int> seen;
  dd.OnValueChanged.AddListener([&](int v) { seen.push_back(v); });
  dd.SetValueWithoutNotify(1);
  EXPECT_TRUE(seen.empty());
  // The caption follows the value even when listeners are not told.
  EXPECT_EQ(caption.Text(), "Deutsch");
  f.world.Frames(1);

  dd.Show();
  // Read with no frame after Show, so the items must exist as soon as it returns.
  auto items = dd.Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(items[1]->IsOn());
  EXPECT_FALSE(items[0]->IsOn());
  EXPECT_EQ(items[2]->GetComponentInChildren<TextLabel>()->Text(), "Français");
  dd.Hide();
  f.world.Frames(1);

  // Starts from the closed list and must leave it closed, with the choice reported once.
  ASSERT_TRUE(f.ui.Choose(dd, 2));
  EXPECT_EQ(dd.Value(), 2);
  EXPECT_EQ(seen, std::vector<int>{2});
  EXPECT_EQ(caption.Text(), "Français");
  EXPECT_FALSE(dd.IsExpanded());
}

}  // namespace
}  // namespace eng::uitest
