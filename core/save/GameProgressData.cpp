/*
 * Sets up the progress record, announces changes through two events shared by the whole class, and
 * binds the counters to their names in the save file. The durations and counters are plain public
 * fields that other code updates; nothing here computes them. The two notifying methods are static
 * and carry no data, so a listener has to fetch the record itself.
 */
#include "core/save/GameProgressData.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// The starting view is set before the migration runs, so CheckNewFields already sees "tree".
GameProgressData::GameProgressData() : game_type(std::string("tree")) {
  CheckNewFields();
}

// The listener check skips the raise when nobody has subscribed.
void GameProgressData::OnAllTimersUpdated() {
  if (OnTimerUpdated->HasListeners()) OnTimerUpdated->Raise();
}

// Raises without asking for listeners first, unlike the timer event.
void GameProgressData::OnActionCompleted() {
  OnActionDone->Raise();
}

// Lets code that holds only a BaseData reference find the field table of the actual class.
const eng::ClassInfo& GameProgressData::RecordClass() const {
  return eng::ClassMap<GameProgressData>::Info();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<GameProgressData>::Describe(eng::ClassMap<GameProgressData>& m) {
  using T = GameProgressData;
  // The strings have to keep their exact spelling, lower case and underscores included, because
  // saved values are matched by them.
  m.Type("GameProgressData").Base<BaseData>();
  // the view last entered: "tree", "map", "administrative", "tycoon" or "dice"
  m.Field("game_type", &T::game_type);
  // the durations: whole seconds of play, per view and since each unlock
  m.Field("total_duration", &T::total_duration);
  m.Field("tree_duration", &T::tree_duration);
  m.Field("map_duration", &T::map_duration);
  m.Field("dice_duration_since_dice_unlocked", &T::dice_duration_since_dice_unlocked);
  m.Field("tree_duration_since_dice_unlocked", &T::tree_duration_since_dice_unlocked);
  m.Field("total_duration_since_dice_unlocked", &T::total_duration_since_dice_unlocked);
  m.Field("map_duration_since_dice_unlocked", &T::map_duration_since_dice_unlocked);
  m.Field("total_duration_since_tycoon_unlocked", &T::total_duration_since_tycoon_unlocked);
  m.Field("dice_duration_since_tycoon_unlocked", &T::dice_duration_since_tycoon_unlocked);
  m.Field("tree_duration_since_tycoon_unlocked", &T::tree_duration_since_tycoon_unlocked);
  m.Field("map_duration_since_tycoon_unlocked", &T::map_duration_since_tycoon_unlocked);
  m.Field("tycoon_duration_since_tycoon_unlocked", &T::tycoon_duration_since_tycoon_unlocked);
  m.Field(
      "tree_questions_answered",
      &T::tree_questions_answered);  // counters of cards answered, rolls, upgrades and interstitials per view
  m.Field("map_questions_answered", &T::map_questions_answered);
  m.Field("dice_rolled", &T::dice_rolled);
  m.Field("map_upgrades", &T::map_upgrades);
  m.Field("totalmap_inters", &T::totalmap_inters);
  m.Field("totaldice_inters", &T::totaldice_inters);
  m.Field("totaltycoon_inters", &T::totaltycoon_inters);
  m.Field("totalfamily_inters", &T::totalfamily_inters);
  m.Field("lands_conquered", &T::lands_conquered);
  m.Field("totalSessionCount", &T::totalSessionCount);  // launches
  // Static members are registered by name alone, with no member pointer, so no event state goes
  // into the file.
  m.StaticName("OnTimerUpdated");
  m.StaticName("OnActionDone");
}
