/*
 * Builds a readable listing of the visible interface and a numbered table of its widgets. Take()
 * collects the nodes from UiTree, sorts them into drawing order and writes labels and widgets
 * under canvas headers. Labels that belong to a widget are folded into that widget's line by
 * IsWidgetText() and WidgetCaption(). Numbers are valid for one snapshot, since they are positions
 * in its own widgets list.
 */
#include "engine/ui/UiSnapshot.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTree.h"

namespace eng {

namespace {

TextLabel* FirstLabel(const Selectable& w) {
  return w.GetComponentInChildren<TextLabel>();
}

std::string Number(float v) {
  return fmt::format("{}", v);
}

bool Shown(const Graphic& g, const UiNode& n) {
  // Both factors count: a graphic at full alpha is still hidden when its canvas groups multiply to
  // 0.
  return g.IsActiveAndEnabled() && g.Alpha() * n.groupAlpha > 0;
}

// Whether a label is shown as part of a widget line instead of on its own.
bool IsWidgetText(const TextLabel& label) {
  // A label under a widget is left out of the listing only if the widget's line stands for it;
  // further labels in the same widget get lines of their own.
  const Selectable* w = label.GetComponentInParent<Selectable>();
  if (!w) return false;
  if (auto* in = dynamic_cast<const InputField*>(w))
    return in->textComponent.Get() == &label || in->placeholder.Get() == &label;
  if (auto* dd = dynamic_cast<const Dropdown*>(w))
    return dd->captionText.Get() == &label || FirstLabel(*w) == &label;
  return FirstLabel(*w) == &label;
}

std::string Describe(Selectable& w) {
  const std::string caption = WidgetCaption(w);
  std::string state;
  std::string kind = "widget";
  if (dynamic_cast<Button*>(&w)) {
    kind = "button";
  } else if (auto* t = dynamic_cast<Toggle*>(&w)) {
    kind = "toggle";
    state = t->IsOn() ? " on" : " off";
  } else if (auto* s = dynamic_cast<Slider*>(&w)) {
    kind = "slider";
    state = fmt::format(" {} [{}..{}]", Number(s->Value()), Number(s->Min()), Number(s->Max()));
  } else if (auto* in = dynamic_cast<InputField*>(&w)) {
    kind = "input";
    state = fmt::format(" \"{}\"", in->Text());
  } else if (auto* d = dynamic_cast<Dropdown*>(&w)) {
    kind = "dropdown";
    // A value past the end of the options is shown with empty text instead of being used as an
    // index.
    const std::string shown =
        d->Value() < static_cast<int>(d->options.size()) ? d->options[d->Value()].text : "";
    state = fmt::format(" {} \"{}\" of {}", d->Value(), shown, d->options.size());
  }
  return fmt::format("{} \"{}\"{}{}", kind, caption, state, w.IsInteractable() ? "" : " (not interactable)");
}

}  // namespace

std::string WidgetCaption(const Selectable& w) {
  if (auto* in = dynamic_cast<const InputField*>(&w)) {
    // The placeholder names the field, while the typed text is reported separately as its state.
    if (auto* p = dynamic_cast<const TextLabel*>(in->placeholder.Get())) return p->PlainText();
    return w.Owner().Name();
  }
  // An empty label says nothing about the widget, so the object's name is used instead.
  if (const TextLabel* l = FirstLabel(w); l && !l->PlainText().empty()) return l->PlainText();
  return w.Owner().Name();
}

UiSnapshot UiSnapshot::Take(SceneManager& scenes) {
  auto nodes = UiTree::Collect(scenes);
  // Lower sorting orders come first; within one order the walk's depth-first index decides.
  std::stable_sort(nodes.begin(), nodes.end(), [](const UiNode& a, const UiNode& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.drawIndex < b.drawIndex;
  });
  UiSnapshot snap;
  const Canvas* section = nullptr;
  int sectionOrder = 0;
  for (const UiNode& n : nodes) {
    if (!n.canvasEnabled || n.groupAlpha <= 0) continue;
    // Lines are gathered per object first, so that a canvas with nothing to show gets no header.
    std::vector<std::string> lines;
    for (const auto& c : n.object->Components()) {
      if (auto* label = dynamic_cast<TextLabel*>(c.get())) {
        const std::string plain = label->PlainText();
        if (Shown(*label, n) && !plain.empty() && !IsWidgetText(*label))
          lines.push_back(fmt::format("  \"{}\"", plain));
      } else if (auto* w = dynamic_cast<Selectable*>(c.get())) {
        if (!w->IsActiveAndEnabled()) continue;
        // A widget is judged by its target graphic, or else by a graphic on its own object. With
        // neither it is listed, as there is nothing whose alpha could hide it.
        const Graphic* g = w->targetGraphic ? w->targetGraphic.Get() : n.object->GetComponent<Graphic>();
        if (g && !Shown(*g, n)) continue;
        snap.widgets.emplace_back(*w);
        // The widget is already in the list here, so the first one is printed as [1] and Widget(1)
        // reads widgets[0].
        lines.push_back(fmt::format("  [{}] {}", snap.widgets.size(), Describe(*w)));
      }
    }
    if (lines.empty()) continue;
    const Canvas* root = n.canvas ? &n.canvas->RootCanvas() : nullptr;
    // A nested canvas with its own sorting order starts a new section, still under the root
    // canvas's name. A root can therefore appear more than once.
    if (root != section || n.sortingOrder != sectionOrder || snap.text.empty()) {
      section = root;
      sectionOrder = n.sortingOrder;
      snap.text += fmt::format("canvas \"{}\" order {}\n", root ? root->Owner().Name() : "?", n.sortingOrder);
    }
    for (const auto& l : lines) snap.text += l + "\n";
  }
  if (snap.text.empty()) snap.text = "(nothing on screen)\n";
  return snap;
}

Selectable* UiSnapshot::Widget(int number) const {
  if (number < 1 || number > static_cast<int>(widgets.size())) return nullptr;
  return widgets[number - 1].Get();
}

}  // namespace eng
