#pragma once
// A hook that the game scene must fill: a call from one part of the game into
// a later one (the court answering the camera, the map answering the court),
// installed by the scene's builders. Every live hook and every registered
// neighbour (RegisteredNeighbour.h) is enlisted under its name, so a test can
// start the game scene and name each one that nobody filled.
//
//   SceneHook<bool()> IsCharacterClicking{"InputManager.IsCharacterClicking"};
//   input.IsCharacterClicking = [] { return *CharacterClickBehaviour::IsCharacterClicking; };
//   if (IsCharacterClicking && IsCharacterClicking()) ...
//
// A process-wide hook (a static) passes SceneHookScope::Process and goes back to
// unset when the engine is torn down, like every other static of the game.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ProcessStatic.h"

// One enlisted seam: a hook or a registered neighbour.
class SceneSeam {
 public:
  virtual std::string SeamName() const = 0;
  virtual bool IsBound() const = 0;

  // Every seam alive now, in the order they were enlisted.
  static std::vector<const SceneSeam*> All();

 protected:
  SceneSeam() = default;
  ~SceneSeam() = default;
  void Enlist() const;
  void Delist() const;
};

enum class SceneHookScope { Instance, Process };

template <class Sig>
class SceneHook;

template <class R, class... A>
class SceneHook<R(A...)> final : public SceneSeam {
 public:
  using Function = std::function<R(A...)>;

  explicit SceneHook(std::string name, SceneHookScope scope = SceneHookScope::Instance)
      : name_(std::move(name)) {
    if (scope == SceneHookScope::Process) RegisterProcessReset();
    Enlist();
  }
  ~SceneHook() { Delist(); }
  SceneHook(const SceneHook&) = delete;
  SceneHook& operator=(const SceneHook&) = delete;

  SceneHook& operator=(Function fn) {
    fn_ = std::move(fn);
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  R operator()(A... args) const { return fn_(std::forward<A>(args)...); }
  const Function& Get() const { return fn_; }

  std::string SeamName() const override { return name_; }
  bool IsBound() const override { return static_cast<bool>(fn_); }

 private:
  void RegisterProcessReset();

  std::string name_;
  Function fn_;
};

template <class R, class... A>
void SceneHook<R(A...)>::RegisterProcessReset() {
  eng::ProcessStatics::Register([this] { fn_ = nullptr; });
}
