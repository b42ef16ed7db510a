/*
 * Keeps the chosen option index and its caption in step, and builds the open list on demand. Show
 * creates two objects, a blocker behind and a list in front, and Hide destroys both; list_ doubles
 * as the open flag. A tap on an item goes through its Toggle to OnItemChosen, which stores the
 * value and then closes the list.
 */
#include "engine/ui/Dropdown.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

namespace {
constexpr int kListSortingOrder = 30000;
}

void Dropdown::Set(int v, bool notify) {
  const int count = static_cast<int>(options.size());
  // Out-of-range values are clamped: with three options, 7 becomes 2. Without options the value is
  // 0.
  v = count == 0 ? 0 : std::clamp(v, 0, count - 1);
  const bool changed = v != value_;
  value_ = v;
  // Refreshes even when the index is unchanged, because the public options may have been edited.
  // The value is stored before the event, so listeners already read the new one.
  RefreshShownValue();
  if (changed && notify) OnValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  const DropdownOption* o =
      value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
  if (TextLabel* c = captionText.Get()) c->SetText(o ? o->text : std::string{});
  if (Image* i = captionImage.Get()) {
    i->SetSprite(o ? o->image : nullptr);
    // Without a sprite the image is disabled as well, so no empty image is drawn.
    i->SetEnabled(o && o->image);
  }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

// Resets the value directly, so OnValueChanged is not raised even if the index changes.
void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

SceneObject& Dropdown::BuildItem(Transform& parent, int index) {
  Scene& scene = Owner().OwnerScene();
  const DropdownOption& option = options[index];
  // A template replaces the whole default item; Show then looks for the Toggle and label inside
  // whatever it built.
  if (itemTemplate) return itemTemplate->Build(scene, &parent);
  SceneObject& item = scene.CreateRectObject("Item", &parent);
  auto& rect = static_cast<RectTransform&>(item.GetTransform());
  const auto* own = dynamic_cast<const RectTransform*>(&GetTransform());
  rect.SetSizeDelta({own ? own->GetRect().width : 300.0f, itemHeight});
  auto& background = item.AddComponent<Image>();
  SceneObject& check = scene.CreateRectObject("Item Checkmark", &rect);
  auto& checkmark = check.AddComponent<Image>();
  // Checkmark and label ignore rays, which leaves the background as the item's hit area.
  checkmark.SetRaycastTarget(false);
  SceneObject& label = scene.CreateRectObject("Item Label", &rect);
  auto& text = label.AddComponent<TextLabel>();
  text.SetRaycastTarget(false);
  (void)option;
  auto& toggle = item.AddComponent<Toggle>();
  toggle.targetGraphic = &background;
  toggle.graphic = &checkmark;
  return item;
}

void Dropdown::Show() {
  // A second Show while open would overwrite the refs and lose track of the first list and
  // blocker.
  if (IsExpanded() || !IsInteractable()) return;
  Scene& scene = Owner().OwnerScene();
  Canvas* canvas = GetComponentInParent<Canvas>();
  // The blocker goes under the root canvas so that its stretched anchors cover all of it. Without
  // a canvas it covers just the dropdown.
  Transform* rootParent = canvas ? &canvas->RootCanvas().GetTransform() : &GetTransform();

  // A full-screen blocker under the list: a tap outside the list closes it.
  SceneObject& blocker = scene.CreateRectObject("Blocker", rootParent);
  auto& brect = static_cast<RectTransform&>(blocker.GetTransform());
  brect.SetAnchorMin({0, 0});
  brect.SetAnchorMax({1, 1});
  brect.SetSizeDelta({0, 0});
  auto& bcanvas = blocker.AddComponent<Canvas>();
  bcanvas.SetOverrideSorting(true);
  // One below the list, so taps on items reach the list first and the rest fall to the blocker.
  bcanvas.SetSortingOrder(kListSortingOrder - 1);
  // The hit test looks for graphics, so the blocker needs an image even though it is fully
  // transparent.
  blocker.AddComponent<Image>().SetColor(Color::Clear());
  blocker.AddComponent<Button>().OnClick.AddListener([this] { Hide(); });
  blocker_ = &blocker;

  SceneObject& list = scene.CreateRectObject("Dropdown List", &GetTransform());
  auto& lrect = static_cast<RectTransform&>(list.GetTransform());
  const auto* own = dynamic_cast<const RectTransform*>(&GetTransform());
  const float width = own ? own->GetRect().width : 300.0f;
  lrect.SetAnchorMin({0, 0});
  lrect.SetAnchorMax({0, 0});
  // With the anchors at the dropdown's bottom-left corner and the pivot at the list's top-left,
  // the list hangs down from the lower edge. Three options of height 80 make it 240 tall.
  lrect.SetPivot({0, 1});
  lrect.SetSizeDelta({width, itemHeight * static_cast<float>(options.size())});
  lrect.SetAnchoredPosition({0, 0});
  auto& lcanvas = list.AddComponent<Canvas>();
  lcanvas.SetOverrideSorting(true);
  lcanvas.SetSortingOrder(kListSortingOrder);
  list.AddComponent<Image>();
  list.AddComponent<VerticalLayoutGroup>();
  list_ = &list;

  items_.clear();
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    SceneObject& item = BuildItem(lrect, i);
    item.SetName(fmt::format("Item {}: {}", i, options[i].text));
    Toggle* toggle = item.GetComponentInChildren<Toggle>();
    // An item without a Toggle stays visible but cannot be chosen and is missing from Items().
    if (!toggle) {
      Log::Error("The dropdown item template has no Toggle.", this);
      continue;
    }
    if (TextLabel* label = item.GetComponentInChildren<TextLabel>()) label->SetText(options[i].text);
    // Marking the current item happens silently and before the listener is added, so opening the
    // list does not count as a choice.
    toggle->SetIsOnWithoutNotify(i == value_);
    // The toggle's new state is ignored: tapping the current item switches it off, yet still
    // chooses it and closes the list.
    toggle->OnValueChanged.AddListener([this, i](bool) { OnItemChosen(i); });
    items_.emplace_back(*toggle);
  }
}

// When the list is already closed the refs are empty and nothing is destroyed, so callers need not
// check first.
void Dropdown::Hide() {
  if (SceneObject* l = list_.Get()) Destroy(*l);
  if (SceneObject* b = blocker_.Get()) Destroy(*b);
  list_.Reset();
  blocker_.Reset();
  items_.clear();
}

std::vector<Toggle*> Dropdown::Items() const {
  std::vector<Toggle*> out;
  for (const auto& t : items_)
    if (Toggle* p = t.Get()) out.push_back(p);
  return out;
}

void Dropdown::OnItemChosen(int index) {
  // Once a choice has closed the list, further toggle notifications from its items are ignored.
  if (!IsExpanded()) return;
  // OnValueChanged listeners run here, while the list is still open.
  SetValue(index);
  Hide();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Show();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The blocker can sit under the root canvas, outside the dropdown; without this it would stay
  // behind and keep catching taps.
  Hide();
}

}  // namespace eng
