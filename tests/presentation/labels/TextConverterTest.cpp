/*
 * Checks how a converter puts the text of a shared asset into the label on its object. It writes
 * when enabled, when Refresh is called and when the localisation loader reports a loaded language.
 * The variant is used if UseAB is set and a variant exists, otherwise the holder's text, and with
 * neither the label is left alone. The last test switches languages on a real panel.
 */
#include "presentation/labels/TextConverter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "presentation/localization/LocalizationLoader.h"
#include "tests/presentation/scene/PresentationRig.h"

namespace {

// The asset is shared with the converter, so editing its text later changes what the next refresh
// shows.
std::shared_ptr<TextSO> Text(const std::string& text) {
  auto t = std::make_shared<TextSO>("Text");
  t->Text = text;
  return t;
}

TEST(TextConverter, ShowsItsTextWhenEnabledAndAfterEachLanguage) {
  eng::testing::TestWorld w;
  eng::SceneObject& object = w.NewScene().CreateRectObject("Title");
  auto& label = object.AddComponent<eng::TextLabel>();
  auto& converter = object.AddComponent<TextConverter>();
  const auto holder = Text("Welcome");
  const auto variant = Text("Greetings");
  converter.TextHolder = holder;
  converter.Variant_1 = variant;
  w.Frames(1);
  EXPECT_EQ(label.Text(), "Welcome");

  holder->Text = "Willkommen";  // a language was applied
  LocalizationLoader::OnLoad->Raise();
  EXPECT_EQ(label.Text(), "Willkommen");

  converter.UseAB = true;
  // Setting UseAB alone does not rewrite the label; enabling the object again makes the choice
  // anew.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(label.Text(), "Greetings");
  converter.Variant_1 = nullptr;  // no variant: the holder's text
  converter.Refresh();
  EXPECT_EQ(label.Text(), "Willkommen");
  converter.TextHolder = nullptr;  // no text at all: the label keeps its text
  converter.Refresh();
  EXPECT_EQ(label.Text(), "Willkommen");

  eng::Destroy(object);
  // The event is raised after the object is gone. No notice of a skipped listener may appear, so
  // the converter must have unsubscribed itself.
  w.Frames(1);
  LocalizationLoader::OnLoad->Raise();
  EXPECT_FALSE(w.Logs().Has(eng::LogLevel::Warning, "skipped a listener"));
}

TEST(TextConverter, PanelTextsFollowTheChosenLanguage) {
  eng::testing::TestWorld w;
  PresentationRig game = PresentationRig::Build(w);
  LocalizationLoader::SetLanguage(4);  // German
  // German is chosen before the panel appears and English while it is shown, which covers both the
  // first text and a change in place.
  game.To(GameStates::LEVEL_FAIL);
  const std::string screen = w.Snapshot().text;
  EXPECT_NE(screen.find("\"Deine Herrschaft ist zu Ende\""), std::string::npos) << screen;
  EXPECT_NE(screen.find("button \"Eine neue Dynastie gründen\""), std::string::npos) << screen;
  LocalizationLoader::SetLanguage(0);
  EXPECT_NE(w.Snapshot().text.find("button \"Begin a New Dynasty\""), std::string::npos);
}

}  // namespace
