/*
 * Queues callbacks with a due time and a sequence number; Pump moves the due ones into a local
 * list and runs them by time, then posting order. Because the list is local, a callback may post
 * more work without disturbing the loop.
 */
#include "engine/sdk/local/SdkDispatcher.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace eng {

void SdkDispatcher::Post(std::function<void()> fn) {
  PostAfter(0, std::move(fn));
}

void SdkDispatcher::PostAfter(double seconds, std::function<void()> fn) {
  if (!fn) return;
  // Delays count from the last Pump's time: 2 seconds posted after Pump(10) is due at 12. Negative
  // delays become zero.
  pending_.push_back(Item{now_ + std::max(0.0, seconds), nextSeq_++, std::move(fn)});
}

void SdkDispatcher::Pump(double unscaledNow) {
  now_ = unscaledNow;
  const std::uint64_t limit = nextSeq_;
  std::vector<Item> due;
  auto isDue = [&](const Item& i) { return i.seq < limit && i.due <= unscaledNow + 1e-6; };
  for (auto& i : pending_)
    if (isDue(i)) due.push_back(std::move(i));
  // A moved-from item keeps its due time and sequence number, so isDue still recognises it.
  std::erase_if(pending_, [&](const Item& i) { return !i.fn || isDue(i); });
  std::stable_sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (auto& i : due) {
    // A std::exception from one callback is logged and the later ones still run.
    try {
      i.fn();
    } catch (const std::exception& e) {
      Log::Exception(std::string("SDK callback failed: ") + e.what());
    }
  }
}

}  // namespace eng
