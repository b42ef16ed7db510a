/*
 * Builds two canvases with texts and widgets, some of them hidden, and compares the complete text
 * listing of the screen. The number in brackets before a widget is also the key by which the
 * snapshot gives that widget back.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneFunctions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSnapshot.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::uitest {
namespace {

TEST(UiSnapshot, ListsWhatIsShownPerCanvasInDrawingOrder) {
  UiFixture f;
  f.canvas->SetName("HUD");
  f.canvas->GetComponent<Canvas>()->SetSortingOrder(100);
  f.Box("Money", nullptr, {0, 800}).AddComponent<TextLabel>().SetText("<b>1.5K</b> gold");
  SceneObject& shop = f.ImageBox("Shop", nullptr, {0, -800});
  shop.AddComponent<Button>();
  // This label gets no line of its own in the listing. Map has no label and appears under its
  // object's name.
  f.Box("Label", &shop).AddComponent<TextLabel>().SetText("Shop");
  auto& locked = f.ImageBox("Map", nullptr, {300, -800}).AddComponent<Button>();
  locked.SetInteractable(false);
  SceneObject& hidden = f.ImageBox("Hidden", nullptr, {-300, -800});
  hidden.AddComponent<Button>();
  // Alpha 0 on its group keeps Hidden out of the listing, just as being inactive keeps Gone out.
  hidden.AddComponent<CanvasGroup>().SetAlpha(0);
  f.ImageBox("Gone", nullptr).AddComponent<Button>().Owner().SetActive(false);

  // Made last but listed first: canvases go by sorting order, -1 before 100.
  SceneObject& back = f.NewCanvas("Background", -1);
  f.Box("Title", &back).AddComponent<TextLabel>().SetText("Kingdom");
  auto& sound = f.ImageBox("Sound", &back, {0, 200}).AddComponent<Toggle>();
  sound.SetIsOnWithoutNotify(true);
  auto& volume = f.ImageBox("Volume", &back, {0, 400}).AddComponent<Slider>();
  volume.SetValueWithoutNotify(0.5f);
  f.world.Frames(1);

  const UiSnapshot snap = UiSnapshot::Take(CurrentScenes());
  EXPECT_EQ(snap.text,
            "canvas \"Background\" order -1\n"
            "  \"Kingdom\"\n"
            "  [1] toggle \"Sound\" on\n"
            "  [2] slider \"Volume\" 0.5 [0..1]\n"
            "canvas \"HUD\" order 100\n"
            "  \"1.5K gold\"\n"
            "  [3] button \"Shop\"\n"
            "  [4] button \"Map\" (not interactable)\n");
  // Numbers run on across canvases, so Shop is 3 after Background's two widgets. The last one is
  // 4, and a number beyond it gives null.
  EXPECT_EQ(snap.Widget(3), shop.GetComponent<Button>());
  EXPECT_EQ(snap.Widget(5), nullptr);
  EXPECT_EQ(f.world.Snapshot().text, snap.text);
}

}  // namespace
}  // namespace eng::uitest
