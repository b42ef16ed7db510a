#pragma once
// A timeline of tweens and callbacks. Its own ease and loops apply to the whole
// timeline; nested tweens capture their start values when the playhead first
// reaches them, and callbacks fire as the playhead passes them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace eng {

class SequenceCore : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }  // timings play as authored unless an ease is set

  // False (with a logged warning) when the tween cannot be nested.
  bool Append(const std::shared_ptr<TweenCore>& tween);
  bool Join(const std::shared_ptr<TweenCore>& tween);
  bool Insert(float at, const std::shared_ptr<TweenCore>& tween);
  void AppendInterval(float seconds);
  void PrependInterval(float seconds);
  void AppendCallback(std::function<void()> fn);
  void InsertCallback(float at, std::function<void()> fn);

  std::size_t ItemCount() const { return items_.size(); }

 protected:
  void Apply(float eased, int loopIndex, bool backwards) override;
  void OnRewind() override;

 private:
  struct Item {
    double at = 0.0;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    std::function<void()> callback;
    bool fired = false;
  };
  bool CanEdit(const char* what) const;
  bool Adopt(const std::shared_ptr<TweenCore>& tween);
  void AddItem(Item item);
  void MoveTo(double time, bool fire, bool legForward);
  void ResetChildren();

  std::vector<Item> items_;  // sorted by start time, stable for equal times
  double lastAppendAt_ = 0.0;
  double playhead_ = 0.0;
  int lastLoop_ = -1;
};

}  // namespace eng
