#pragma once
// The static events a component follows with one listener of its own, such
// as a label that refreshes whenever one of several parts of the game
// announces a change. The list can grow after the component exists: the
// builder of a later part of the game adds that part's event, and the
// component subscribes to everything on its list when it starts (or is
// enabled) and takes every listener back when it is destroyed (or disabled),
// so no event keeps calling a component that is gone.
//
//   FollowedEvents refresh_{[this] { SetText(); }, this};
//   refresh_.Follow(*IIncomeManager::OnIncomeListChanged);   // in the creation step
//   label.Refresh().Follow(*ActionManager::OnActionPopUpClosed);  // from the court's builder
//   refresh_.Subscribe();    // in the start step
//   refresh_.Unsubscribe();  // when destroyed
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

class FollowedEvents {
 public:
  // The listener runs whenever a followed event is raised while subscribed;
  // it is skipped once `owner` (when given) is destroyed.
  FollowedEvents(std::function<void()> listener, const eng::Object* owner)
      : listener_(std::move(listener)), owner_(owner) {}
  FollowedEvents(const FollowedEvents&) = delete;
  FollowedEvents& operator=(const FollowedEvents&) = delete;
  ~FollowedEvents() { Unsubscribe(); }

  // Adds the event to the list (its arguments are ignored); subscribed at
  // once while the others are. An event already on the list is not added twice.
  template <class... A>
  void Follow(eng::Event<A...>& event) {
    for (const Link& l : links_)
      if (l.event == &event) return;
    Link link;
    link.event = &event;
    link.subscribe = [&event, this] {
      std::function<void(A...)> fn = [this](A...) { listener_(); };
      return owner_ ? event.Add(std::move(fn), owner_) : event.Add(std::move(fn));
    };
    link.unsubscribe = [&event](eng::Subscription s) { event.Remove(s); };
    links_.push_back(std::move(link));
    if (subscribed_) links_.back().token = links_.back().subscribe();
  }

  void Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    for (Link& l : links_) l.token = l.subscribe();
  }
  void Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    for (Link& l : links_) {
      l.unsubscribe(l.token);
      l.token = {};
    }
  }
  bool IsSubscribed() const { return subscribed_; }
  std::size_t Count() const { return links_.size(); }

 private:
  struct Link {
    const void* event = nullptr;
    std::function<eng::Subscription()> subscribe;
    std::function<void(eng::Subscription)> unsubscribe;
    eng::Subscription token;
  };

  std::function<void()> listener_;
  const eng::Object* owner_;
  std::vector<Link> links_;
  bool subscribed_ = false;
};
