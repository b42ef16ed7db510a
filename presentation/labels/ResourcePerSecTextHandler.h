#pragma once
// Base of the labels that show one of the kingdom's per-second figures. The
// label of the same scene object is taken at creation; the text is written
// in the start step, every second after it (first after 1 s) and whenever
// one of the followed events is raised, until the component is destroyed.
// The figure's own part of the game supplies the events it raises through
// its seam; later parts (the decision engine, the cabinet, the castle
// upgrades) add theirs through Refresh() from their builders.
#include <optional>
#include <string>

#include "core/util/FollowedEvents.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"

class ResourcePerSecTextHandler : public eng::Component {
 public:
  static constexpr const char* kNegativeColor = "#FF4042";
  static constexpr const char* kPositiveColor = "#FCFD01";

  eng::Ref<eng::TextLabel> Text;

  // Takes the label of the same scene object.
  void OnCreate() override;
  // Writes the text once.
  void OnStart() override;
  void OnDisable() override {}
  void OnDestroy() override;
  // Writes the figure into the label; nothing when the label or the figure's
  // manager is missing.
  virtual void SetText() = 0;

  // The events on which the label is written again.
  FollowedEvents& Refresh() { return refresh_; }

  // "<color=" + the colour (kNegativeColor below 0, else kPositiveColor) + ">"
  // + prefix + the figure (Utility.FormatCashDoubleDigit) + "/s</color>".
  static std::string RateText(const std::string& prefix, int value);

 protected:
  // The repeating refresh and the followed events, from the start step on.
  void StartRefreshing();
  // Writes RateText(prefix, value) into the label, unless the label already
  // shows this very figure (the text is then not made again).
  void ShowRate(eng::TextLabel& label, const char* prefix, int value);

 private:
  std::optional<int> shownValue_;  // the figure of the text last written
  std::string shownText_;
  eng::Routine EverySecond();
  FollowedEvents refresh_{[this] { SetText(); }, this};
};
