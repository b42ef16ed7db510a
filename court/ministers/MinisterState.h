#pragma once
// The three faces of a post (and of a landlord slot): Locked, Empty and
// Assigned. Entering a state shows its own face and hides the other two;
// leaving it hides its own.
class Minister;

namespace eng {
class SceneObject;
}

class MinisterState {
 public:
  explicit MinisterState(Minister& post) : minister(post) {}
  virtual ~MinisterState() = default;

  virtual void OnEnter();
  virtual void OnExit();

  Minister& minister;

 protected:
  // The post's face of this state (may be unset).
  virtual eng::SceneObject* Face() const = 0;
};

class LockedState : public MinisterState {
 public:
  using MinisterState::MinisterState;

 protected:
  eng::SceneObject* Face() const override;
};

class EmptyState : public MinisterState {
 public:
  using MinisterState::MinisterState;

 protected:
  eng::SceneObject* Face() const override;
};

class AssignedState : public MinisterState {
 public:
  using MinisterState::MinisterState;

 protected:
  eng::SceneObject* Face() const override;
};
