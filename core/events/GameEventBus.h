#pragma once
// The shape the three event buses share: per key of the bus's enumeration one
// event whose listeners take one untyped parameter (a record of
// core/events/GameEventParameters.h, or nothing). Listeners run synchronously
// inside Raise, in the order they subscribed.
//
//   auto* bus = GameEventManagerTutorial::Instance();
//   eng::Subscription s = bus->Subscribe(GameEventTypesTutorial::TUTORIAL_STEP_STARTED,
//                                        [](const std::any& p) { ... });
//   bus->Raise(GameEventTypesTutorial::TUTORIAL_STEP_STARTED);
//   bus->UnSubscribe(GameEventTypesTutorial::TUTORIAL_STEP_STARTED, s);
//
// The events exist from the bus's creation step on: a key subscribed or raised
// before it (or a value outside the enumeration) is ignored. The destroy step
// removes every listener.
#include <any>
#include <functional>
#include <map>

#include "core/util/EnumValues.h"
#include "engine/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneFunctions.h"

template <class Key, class Derived>
class GameEventBus : public eng::Component {
 public:
  using GameEvent = eng::Event<const std::any&>;
  using EventMap = std::map<Key, GameEvent>;
  using Listener = std::function<void(const std::any&)>;

  // The registered bus; when none is registered, the first bus of this kind
  // in the loaded scenes (inactive ones included); null when there is none.
  static Derived* Instance() {
    if (Derived* bus = instance_->Get()) return bus;
    return eng::Engine::HasCurrent() ? eng::FindObjectOfType<Derived>(true) : nullptr;
  }

  void Raise(Key key, const std::any& parameter = {}) {
    auto& events = Events();
    if (auto it = events.find(key); it != events.end()) it->second.Raise(parameter);
  }

  // An empty subscription when the key has no event.
  eng::Subscription Subscribe(Key key, Listener listener) {
    GameEvent* e = Find(key);
    return e ? e->Add(std::move(listener)) : eng::Subscription{};
  }
  template <auto Method, class T>
  void Subscribe(Key key, T* listener) {
    if (GameEvent* e = Find(key)) e->template Add<Method>(listener);
  }
  void UnSubscribe(Key key, eng::Subscription subscription) {
    if (GameEvent* e = Find(key)) e->Remove(subscription);
  }
  template <auto Method, class T>
  void UnSubscribe(Key key, T* listener) {
    if (GameEvent* e = Find(key)) e->template Remove<Method>(listener);
  }

  // Registers (a later bus replaces an earlier one), then adds an empty event
  // for every key that has none yet.
  void OnCreate() override {
    instance_ = eng::Ref<Derived>(static_cast<Derived*>(this));
    auto& events = Events();
    for (Key key : EnumValues<Key>::All()) events.try_emplace(key);
  }

  void OnDestroy() override {
    for (auto& [key, e] : Events()) e.RemoveAll();
  }

 private:
  EventMap& Events() { return Derived::EventsOf(static_cast<Derived&>(*this)); }
  GameEvent* Find(Key key) {
    auto& events = Events();
    auto it = events.find(key);
    return it == events.end() ? nullptr : &it->second;
  }

  static inline eng::ProcessStatic<eng::Ref<Derived>> instance_{};
};
