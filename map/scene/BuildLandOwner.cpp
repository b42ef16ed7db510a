/*
 * Builds the widgets of a landlord slot and plugs them into its LandOwner, which is left to choose
 * a face and fill in the texts. Appointing and dismissing reach the slot directly, while sending
 * away the rewarded landlord passes through the countdown's timer, which has the slot as its
 * owner. The castle version reuses the general one and needs the land panels built first, since it
 * hangs the slot in their frame. The rewarded offer stands apart and works on the member list's
 * content.
 */
#include "map/scene/BuildLandOwner.h"

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "map/lands/Land.h"
#include "map/scene/PanelTexts.h"
#include "presentation/labels/TextConverter.h"
#include "presentation/localization/TextSO.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"

namespace {

constexpr eng::Color kPanelColor{0.13f, 0.10f, 0.08f, 0.97f};
constexpr eng::Color kSlotColor{0.27f, 0.21f, 0.15f, 1};
// The faces are lower than the slot and sit 30 below its centre, so they reach from -140 to 80
// within its -150 to 150. That leaves the strip above 80 for the title, which spans 85 to 145.
// Changing one of these sizes means checking the other and the title's position.
constexpr eng::Vec2 kSlotSize{960, 300};
constexpr eng::Vec2 kFaceSize{940, 220};

using panel_texts::Text;

// Sets the localized text of a label, or of the label inside a button, and hands the same widget
// back so that the call can wrap a builder call within an assignment. The branch is chosen at
// compile time because a label is its own text, while other widgets must be searched for one.
// Without a label the widget comes back unchanged.
template <class Widget>
Widget& Say(Widget& widget, const char* key) {
  eng::TextLabel* label = nullptr;
  if constexpr (std::is_same_v<Widget, eng::TextLabel>)
    label = &widget;
  else
    label = widget.template GetComponentInChildren<eng::TextLabel>();
  if (!label) return widget;
  panel_texts::Localized(*label, key);
  return widget;
}

// Stacks a fixed caption over a value at the same x and returns only the value, since that is the
// part that changes. Influence, at x 120, gets its caption at height 45 and its value at -10.
eng::TextLabel& Stat(UiBuilder& ui, eng::SceneObject& face, const char* name, const char* caption, float x) {
  ui.Label(face, std::string(name) + "Caption", caption, {x, 45}, {150, 50}, 30);
  return ui.Label(face, name, "", {x, -10}, {150, 60}, 42);
}

// Shows the object (a persistent listener owned by `owner`).
void ShowOnClick(eng::Button& button, eng::SceneObject& shown, eng::Component& owner) {
  // The listener holds a ref instead of the plain reference, so a click after the shown object is
  // gone does nothing.
  const eng::Ref<eng::SceneObject> ref(shown);
  button.OnClick.AddPersistent(std::function<void()>([ref] {
                                 if (eng::SceneObject* o = ref.Get()) o->SetActive(true);
                               }),
                               &owner);
}

}  // namespace

LandOwnerObjects BuildLandOwner(eng::Scene& scene, eng::SceneObject& parent,
                                CharacterSelectionCanvasHandler& selection, Land* land) {
  UiBuilder ui(scene);
  eng::SceneObject& root = ui.Box(parent, "LandOwner", {0, 200}, kSlotSize);
  root.AddComponent<eng::Image>().SetColor(kSlotColor);
  // Enabled with its page, once it knows its land.
  root.SetActive(false);
  // Added while the root is inactive, so the fields below are filled in before the slot is first
  // enabled.
  auto& slot = root.AddComponent<LandOwner>();
  slot.SelectedLand = land;
  slot._characterSelectionCanvasHandler = &selection;
  slot.TitleText = &Say(ui.Label(root, "Title", "", {0, 115}, {900, 60}, 40), InterfaceTexts::kLandlordTitle);
  slot.FireText = Text(InterfaceTexts::kLandlordFireText);

  eng::SceneObject& locked = ui.Box(root, "Locked", {0, -30}, kFaceSize);
  slot.LockedState = &locked;

  eng::SceneObject& empty = ui.Box(root, "Empty", {0, -30}, kFaceSize);
  Say(ui.Label(empty, "NoLandlord", "", {-140, 40}, {600, 60}, 36), InterfaceTexts::kLandlordNone);
  // A box of its own within the empty face, returned to the caller as noLandlordWarning so that
  // the marker can be handled apart from the text beside it.
  eng::SceneObject& warning = ui.Box(empty, "Warning", {-420, 40}, {70, 70});
  ui.Image(warning, "Marker", std::make_shared<eng::Sprite>("LandWarning"), {0, 0}, {70, 70});
  eng::Button& appoint = Say(ui.Button(empty, "AppointButton", {0, -50}, {420, 110}, "Appoint"),
                             InterfaceTexts::kLandlordAssign);
  appoint.OnClick.AddPersistent<&LandOwner::OnAssignedButtonClicked>(&slot);
  slot.EmptyState = &empty;

  eng::SceneObject& assigned = ui.Box(root, "Assigned", {0, -30}, kFaceSize);
  // The background is 20 units larger than the portrait and shares its centre, which leaves a rim
  // of 10 units on each side.
  eng::Image& background = ui.Image(assigned, "PortraitBackground", nullptr, {-390, 0}, {150, 150});
  slot.IconBG = &background;
  slot.Icon = &ui.Image(assigned, "Portrait", nullptr, {-390, 0}, {130, 130});
  slot.NameText = &ui.Label(assigned, "Name", "", {-200, 45}, {220, 60}, 40);
  ui.Label(assigned, "AgeCaption", "Age", {-250, -20}, {120, 50}, 30);
  slot.AgeText = &ui.Label(assigned, "Age", "", {-150, -20}, {80, 50}, 34);
  slot.IQText = &Stat(ui, assigned, "IQ", "IQ", -20);
  slot.InfluenceText = &Stat(ui, assigned, "Influence", "Influence", 120);
  slot.MilitaryText = &Stat(ui, assigned, "Military", "Military", 260);
  eng::Button& fire = Say(ui.Button(assigned, "FireButton", {390, -20}, {150, 100}, "Dismiss"),
                          InterfaceTexts::kLandlordFire);
  slot.AssignedState = &assigned;

  eng::SceneObject& rewarded = ui.Box(root, "RewardedLandlord", {0, -30}, kFaceSize);
  rewarded.AddComponent<eng::Image>().SetColor(eng::Color{0.35f, 0.28f, 0.12f, 1});
  Say(ui.Label(rewarded, "Text", "", {0, 60}, {900, 60}, 34), InterfaceTexts::kLandlordRewarded);
  eng::SceneObject& countdown = ui.Box(rewarded, "Countdown", {-150, -40}, {400, 80});
  auto& timer = countdown.AddComponent<RVTimerMainCastle>();
  // The send-away button calls the timer, not the slot, so the timer needs this link to know whose
  // landlord is meant.
  timer.owner = &slot;
  timer.timerText = &ui.Label(countdown, "Time", "", {0, 0}, {400, 80}, 40);
  eng::Button& endRewarded = Say(ui.Button(countdown, "SendAwayButton", {330, 0}, {220, 90}, "Send away"),
                                 InterfaceTexts::kLandlordRewardedEnd);
  endRewarded.OnClick.AddPersistent<&RVTimerMainCastle::OnClickFireLandLord>(&timer);
  slot.rvLandOwnerState = &rewarded;

  // The question hangs under the root beside the faces, not inside the assigned face. Hiding that
  // face therefore does not close the question; it has to be switched off itself.
  eng::SceneObject& firePanel = ui.Box(root, "FirePanel", {0, 0}, {820, 300});
  firePanel.AddComponent<eng::Image>().SetColor(kPanelColor);
  slot.FireMinisterDescription = &ui.Label(firePanel, "Question", "", {0, 60}, {760, 140}, 36);
  // Only the No button gets its listener here. This one is handed to the slot along with the
  // description label.
  slot.FireMinisterButton =
      &Say(ui.Button(firePanel, "YesButton", {-170, -90}, {240, 100}, "Yes"), InterfaceTexts::kLandlordYes);
  eng::Button& no =
      Say(ui.Button(firePanel, "NoButton", {170, -90}, {240, 100}, "Keep"), InterfaceTexts::kLandlordNo);
  const eng::Ref<eng::SceneObject> fireRef(firePanel);
  no.OnClick.AddPersistent(std::function<void()>([fireRef] {
                             if (eng::SceneObject* p = fireRef.Get()) p->SetActive(false);
                           }),
                           &slot);
  slot.FirePanel = &firePanel;
  // The dismiss button carries two listeners: this one shows the question, the next tells the slot
  // that it was opened.
  ShowOnClick(fire, firePanel, slot);
  fire.OnClick.AddPersistent<&LandOwner::OnFirePanelOpened>(&slot);

  // With all faces and the question off, a slot that is enabled shows just its background and
  // title until a face is switched on.
  locked.SetActive(false);
  empty.SetActive(false);
  assigned.SetActive(false);
  rewarded.SetActive(false);
  firePanel.SetActive(false);
  // The order matters: root, question and warning are all scene objects, so swapping two of them
  // would still compile.
  return LandOwnerObjects{slot, root, firePanel, warning, timer};
}

// No land is passed, so SelectedLand starts as null; the panel's canvas handler receives the slot
// for the later choice.
LandOwnerObjects BuildCastleLandOwner(eng::Scene& scene, const LandPanelObjects& panels,
                                      CharacterSelectionCanvasHandler& selection) {
  LandOwnerObjects slot = BuildLandOwner(scene, panels.castleFrame, selection);
  // Shown with the frame: it reads its land each time the frame opens.
  slot.root.SetActive(true);
  panels.canvas._selectedLandOwner = &slot.slot;
  return slot;
}

// Takes the first child of the list's content as the offer's entry and the second as its spacer.
// With two or more children both are used; with one, rvemptyslot keeps its value; with none, or
// without content, a new "RewardedLandlord" object stands in for the entry. The list's own
// children must therefore be in place, in that order, before this runs.
RewardedLandlordOffer BuildRewardedLandlordOffer(eng::Scene& scene,
                                                 CharacterSelectionCanvasHandler& selection) {
  eng::Transform* content = selection.Content.Get();
  eng::SceneObject* entry = content && content->ChildCount() > 0 ? &content->GetChild(0)->Owner() : nullptr;
  eng::SceneObject* spacer = content && content->ChildCount() > 1 ? &content->GetChild(1)->Owner() : nullptr;
  eng::SceneObject& holder = entry ? *entry : scene.CreateRectObject("RewardedLandlord");
  auto& label = holder.AddComponent<RVTimerHireManager>();
  label.timerTextSo = Text(InterfaceTexts::kLandlordHire);
  UiBuilder ui(scene);
  label.timerText = &ui.Label(holder, "HireTime", "", {0, -50}, {840, 60}, 34);
  eng::Button& button = holder.AddComponent<eng::Button>();
  // An entry without an image leaves the button's target graphic as it was; the button is added
  // all the same.
  if (auto* image = holder.GetComponent<eng::Image>()) button.targetGraphic = eng::Ref<eng::Graphic>(image);
  selection.rvLandlordUI = &holder;
  if (spacer) selection.rvemptyslot = spacer;
  return RewardedLandlordOffer{button, label};
}
