/*
 * Entries have the form label.hook, so a test can check order and completeness by comparing whole
 * vectors. Recorder does the writing; the classes derived from it add a further hook or change the
 * order.
 */
#pragma once
// Test components that write every hook they receive into a shared journal.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace scenetest {

using Journal = std::vector<std::string>;

class Recorder : public eng::Component {
 public:
  Recorder() = default;
  Recorder(Journal* j, std::string l) : journal(j), label(std::move(l)) {}
  Journal* journal = nullptr;
  std::string label;
  // Without a journal nothing is recorded. The label is read at the moment of the hook, so a later
  // change affects only later entries.
  void Note(const std::string& hook) {
    if (journal) journal->push_back(label + "." + hook);
  }
  void OnCreate() override { Note("OnCreate"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnStart() override { Note("OnStart"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnAppQuit() override { Note("OnAppQuit"); }
  void OnAppPause(bool p) override { Note(p ? "OnAppPause(true)" : "OnAppPause(false)"); }
};

// Also steps every frame.
class Ticker : public Recorder {
 public:
  using Recorder::Recorder;
  void OnUpdate() override { Note("OnUpdate@" + std::to_string(eng::Time::FrameCount())); }
};

class EarlyRecorder : public Recorder {
 public:
  using Recorder::Recorder;
  // Lower values start earlier, so this component starts before plain recorders added ahead of it.
  static constexpr int ExecutionOrder = -100;
};

}  // namespace scenetest
