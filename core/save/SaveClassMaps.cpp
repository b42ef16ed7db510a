/*
 * Gives the save layer one field table per saved class, pairing a text name with a pointer to the
 * C++ member that holds the value. A Describe call fills the ClassMap it is handed: Type sets the
 * class name, Base<BaseData>() links the shared table where the class has it, and then Field and
 * StaticName calls add the entries. StaticName entries carry a name, and sometimes a .NET type
 * name, but no member pointer. The code runs no reads or writes of save values itself and keeps no
 * state between calls. A member left out of its table has no name by which a ClassMap user could
 * find it.
 */
#include "core/save/SaveClassMaps.h"

#include <string>

#include "core/save/BaseData.h"
#include "core/save/BuildingHealthData.h"
#include "core/save/CharacterData.h"
#include "core/save/CharacterResourceData.h"
#include "core/save/CharacterStat.h"
#include "core/save/ContainerMissionData.h"
#include "core/save/DiceBoardData.h"
#include "core/save/FamilyData.h"
#include "core/save/GameData.h"
#include "core/save/GameProgressData.h"
#include "core/save/IAPOfferData.h"
#include "core/save/Job.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/MinisterData.h"
#include "core/save/MissionData.h"
#include "core/save/MissionHolder.h"
#include "core/save/MissionTimeHolder.h"
#include "core/save/NodeData.h"
#include "core/save/PrestigeData.h"
#include "core/save/QuaternionDataType.h"
#include "core/save/ResourceData.h"
#include "core/save/SettingsData.h"
#include "core/save/TimeData.h"
#include "core/save/TutorialData.h"
#include "core/save/TycoonOrderData.h"
#include "core/save/Vector2DataType.h"
#include "core/save/Vector3DataType.h"
#include "core/save/YarvDateTime.h"
#include "engine/serial/nrbf/Codec.h"

namespace {

// FullName of System.Action`1 over one argument type.
std::string ActionOf(const std::string& argumentFullName, std::string_view argumentLibrary) {
  // The backtick and 1 are .NET notation for a generic type with one parameter. The outer brackets
  // hold the argument list and the inner pair wraps the single argument, which is needed because
  // an assembly full name contains commas of its own. For System.Int32 the result starts with
  // System.Action`1[[System.Int32, then comes the assembly name and ]]. The text is built piece by
  // piece with no checking, so the caller must pass the argument's full name together with the
  // library that defines it.
  return "System.Action`1[[" + argumentFullName + ", " + eng::AssemblyFullName(argumentLibrary) + "]]";
}

}  // namespace

// The root table: it names no base of its own, and the classes that chain Base<BaseData>() share
// it instead of listing these fields again. ClassMapOf<BaseData> is an explicit specialization, so
// its member is defined like that of an ordinary class; putting template <> in front would not
// compile. The same holds for the other definitions below.
void eng::ClassMapOf<BaseData>::Describe(eng::ClassMap<BaseData>& m) {
  m.Type("BaseData");
  // These lists are registered as ordinary fields, next to the game values they sit beside in a
  // derived class. Changing one of the three names here affects every class linked to this table,
  // not just one.
  m.Field("CurrentFieldNames", &BaseData::CurrentFieldNames);
  m.Field("PreviousFieldNames", &BaseData::PreviousFieldNames);
  m.Field("CurrentFieldTypes", &BaseData::CurrentFieldTypes);
}

// The root of the saved game: beside its own counters it names the members for settings, family,
// time, map, resources, missions and the rest. Only the member is named here; what lies inside
// such a member is described by the table of its own class, so a new field in LandData, say, needs
// no change in this one.
void eng::ClassMapOf<GameData>::Describe(eng::ClassMap<GameData>& m) {
  using T = GameData;
  // Type returns an object on which Base can be chained. The link is made before the first Field
  // call, and leaving it out would drop the three BaseData lists from this class's description
  // while still compiling.
  m.Type("GameData").Base<BaseData>();
  // The compiler checks the member pointer but not the text. Renaming the C++ member breaks the
  // build until the pointer is changed, while the text can stay as it is; changing the text builds
  // without complaint but registers the value under a different name. Treat the two halves as
  // separate: the text is the outside name, the pointer is the storage.
  m.Field("Settings", &T::Settings);
  m.Field("LevelNumber", &T::LevelNumber);
  m.Field("ActionCount", &T::ActionCount);
  m.Field("TreeActionCount", &T::TreeActionCount);
  m.Field("MapActionCount", &T::MapActionCount);
  m.Field("TycoonActionCount", &T::TycoonActionCount);
  m.Field("ActionLevelStage", &T::ActionLevelStage);
  m.Field("KingCount", &T::KingCount);
  m.Field("ChildCount", &T::ChildCount);
  m.Field("MarriageCount", &T::MarriageCount);
  m.Field("LandBought", &T::LandBought);
  m.Field("LandAttack", &T::LandAttack);
  m.Field("MinisterAssigned", &T::MinisterAssigned);
  m.Field("MinisterFired", &T::MinisterFired);
  m.Field("BalanceRatio", &T::BalanceRatio);
  m.Field("DiplomacyBalanceRatio", &T::DiplomacyBalanceRatio);
  m.Field("FakeLevelNumber", &T::FakeLevelNumber);
  m.Field("GameEnded", &T::GameEnded);
  m.Field("SavedDate", &T::SavedDate);
  m.Field("Prestige", &T::Prestige);
  m.Field("Family", &T::Family);
  m.Field("Time", &T::Time);
  m.Field("Minister", &T::Minister);
  m.Field("Map", &T::Map);
  m.Field("Resource", &T::Resource);
  m.Field("Tutorial", &T::Tutorial);
  m.Field("Mission", &T::Mission);
  m.Field("StoneOrder", &T::StoneOrder);
  m.Field("FoodOrder", &T::FoodOrder);
  // Names keep the exact case of their members, so boardData starts with a small letter although
  // Mission and StoneOrder above do not. Making the case uniform in the text would register a
  // different name.
  m.Field("boardData", &T::boardData);
  m.Field("purchaseOfferData", &T::purchaseOfferData);
  m.Field("newbieOfferData", &T::newbieOfferData);
  m.Field("progressData", &T::progressData);
  m.Field("IntegerValues", &T::IntegerValues);
  m.Field("LongValues", &T::LongValues);
  m.Field("FloatValues", &T::FloatValues);
  m.Field("DoubleValues", &T::DoubleValues);
  m.Field("DecimalValues", &T::DecimalValues);
  m.Field("StringValues", &T::StringValues);
  m.Field("TimeValues", &T::TimeValues);
}

// Nine camera settings come in pairs, a value and a second entry ending in Default. Nothing in the
// table ties the halves together: they are two independent names with two independent members, so
// a new setting of this kind needs two lines. CameraMoveMin, CameraMoveMax and RemoteLevelOrder
// have no such partner.
void eng::ClassMapOf<SettingsData>::Describe(eng::ClassMap<SettingsData>& m) {
  using T = SettingsData;
  m.Type("SettingsData").Base<BaseData>();
  m.Field("Sounds", &T::Sounds);
  m.Field("Vibration", &T::Vibration);
  m.Field("SoundLevel", &T::SoundLevel);
  m.Field("MusicLevel", &T::MusicLevel);
  // SoundVolume and MusicVolume are entries apart from SoundLevel and MusicLevel, and neither pair
  // is worked out from the other here.
  m.Field("SoundVolume", &T::SoundVolume);
  m.Field("MusicVolume", &T::MusicVolume);
  m.Field("CameraMoveMin", &T::CameraMoveMin);
  m.Field("CameraMoveMax", &T::CameraMoveMax);
  // The doubled Camera is part of this name. FreeCameraMoveFactor two lines down is a different
  // field with its own default, so shortening this text would give two entries the same name.
  m.Field("FreeCameraCameraMoveFactor", &T::FreeCameraCameraMoveFactor);
  m.Field("FreeCameraCameraMoveFactorDefault", &T::FreeCameraCameraMoveFactorDefault);
  m.Field("FreeCameraMoveFactor", &T::FreeCameraMoveFactor);
  m.Field("FreeCameraMoveFactorDefault", &T::FreeCameraMoveFactorDefault);
  m.Field("FreeCameraSpeed", &T::FreeCameraSpeed);
  m.Field("FreeCameraSpeedDefault", &T::FreeCameraSpeedDefault);
  m.Field("FreeCameraPositionOffset", &T::FreeCameraPositionOffset);
  m.Field("FreeCameraPositionOffsetDefault", &T::FreeCameraPositionOffsetDefault);
  m.Field("FreeCameraAngles", &T::FreeCameraAngles);
  m.Field("FreeCameraAnglesDefault", &T::FreeCameraAnglesDefault);
  m.Field("TargetCameraPosOffset", &T::TargetCameraPosOffset);
  m.Field("TargetCameraPosOffsetDefault", &T::TargetCameraPosOffsetDefault);
  m.Field("TargetCameraLookOffset", &T::TargetCameraLookOffset);
  m.Field("TargetCameraLookOffsetDefault", &T::TargetCameraLookOffsetDefault);
  m.Field("TargetCameraFollowSpeed", &T::TargetCameraFollowSpeed);
  m.Field("TargetCameraFollowSpeedDefault", &T::TargetCameraFollowSpeedDefault);
  m.Field("TargetCameraLookSpeed", &T::TargetCameraLookSpeed);
  m.Field("TargetCameraLookSpeedDefault", &T::TargetCameraLookSpeedDefault);
  m.Field("RemoteLevelOrder", &T::RemoteLevelOrder);
}

void eng::ClassMapOf<TimeData>::Describe(eng::ClassMap<TimeData>& m) {
  using T = TimeData;
  m.Type("TimeData").Base<BaseData>();
  m.Field("CurrentDate", &T::CurrentDate);
  // A name without a member pointer, so no stored value is attached to it in this table. It is
  // placed between CurrentDate and TreeTime, and the calls run in that order.
  m.StaticName("OnNewYear");
  m.Field("TreeTime", &T::TreeTime);
  m.Field("MapTime", &T::MapTime);
  m.Field("TycoonTime", &T::TycoonTime);
  m.Field("DiceBoardActivationCounter", &T::DiceBoardActivationCounter);
  m.Field("TycoonEventRaiseTime", &T::TycoonEventRaiseTime);
  m.Field("LandCaptureCounter", &T::LandCaptureCounter);
  m.Field("DiplomacyMoneyCounter", &T::DiplomacyMoneyCounter);
  m.Field("DiplomacyPopulationCounter", &T::DiplomacyPopulationCounter);
  m.Field("DiplomacyRecruitCounter", &T::DiplomacyRecruitCounter);
  m.Field("IsMoneyCounterActive", &T::IsMoneyCounterActive);
  m.Field("IsPopulationCounterActive", &T::IsPopulationCounterActive);
  m.Field("IsRecruitCounterActive", &T::IsRecruitCounterActive);
  m.Field("TimeScale", &T::TimeScale);
  // Capital letters or not, this is registered through the same Field call as the counters above,
  // so it is a saved entry and not just a constant in code.
  m.Field("TYCOON_TREE_TIMER", &T::TYCOON_TREE_TIMER);
}

void eng::ClassMapOf<PrestigeData>::Describe(eng::ClassMap<PrestigeData>& m) {
  m.Type("PrestigeData").Base<BaseData>();
  m.Field("LAND_INCREASE", &PrestigeData::LAND_INCREASE);
}

// The duration entries form two groups. Four count from the dice unlock (dice, tree, total, map)
// and five from the tycoon unlock (total, dice, tree, map, tycoon), in a different order in each
// group. The names differ by one word, and a name paired with the wrong member of the same type
// would still compile, so check both halves of a line when editing.
void eng::ClassMapOf<GameProgressData>::Describe(eng::ClassMap<GameProgressData>& m) {
  using T = GameProgressData;
  m.Type("GameProgressData").Base<BaseData>();
  m.Field("game_type", &T::game_type);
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
  m.Field("tree_questions_answered", &T::tree_questions_answered);
  m.Field("map_questions_answered", &T::map_questions_answered);
  m.Field("dice_rolled", &T::dice_rolled);
  m.Field("map_upgrades", &T::map_upgrades);
  m.Field("totalmap_inters", &T::totalmap_inters);
  m.Field("totaldice_inters", &T::totaldice_inters);
  m.Field("totaltycoon_inters", &T::totaltycoon_inters);
  m.Field("totalfamily_inters", &T::totalfamily_inters);
  m.Field("lands_conquered", &T::lands_conquered);
  m.Field("totalSessionCount", &T::totalSessionCount);
  // Two names without storage close the table. They are given no type text, unlike
  // OnLandLevelChanged in MapData, which passes one.
  m.StaticName("OnTimerUpdated");
  m.StaticName("OnActionDone");
}

void eng::ClassMapOf<IAPOfferData>::Describe(eng::ClassMap<IAPOfferData>& m) {
  m.Type("IAPOfferData").Base<BaseData>();
  m.Field("offeredShowCount", &IAPOfferData::offeredShowCount);
  m.Field("offeredDoneCount", &IAPOfferData::offeredDoneCount);
  m.Field("offeredClickCount", &IAPOfferData::offeredClickCount);
}

// Naming styles are mixed here: run-together words such as totaldiceroll stand beside camel case
// such as stealDoneCount. The text copies the member as it is spelled, so no rule for capitals can
// be used to derive one name from another.
void eng::ClassMapOf<DiceBoardData>::Describe(eng::ClassMap<DiceBoardData>& m) {
  using T = DiceBoardData;
  m.Type("DiceBoardData").Base<BaseData>();
  m.Field("outofdice", &T::outofdice);
  m.Field("currentDice", &T::currentDice);
  m.Field("totaldiceroll", &T::totaldiceroll);
  m.Field("totalappliedshieldcount", &T::totalappliedshieldcount);
  m.Field("totalperfectstealcount", &T::totalperfectstealcount);
  m.Field("totalcompleteraidcountonscene", &T::totalcompleteraidcountonscene);
  // Ten landCount entries, one per kind of tile. They are separate from the action counters
  // further down: landCountSteal and stealDoneCount, for example, are two names bound to two
  // members.
  m.Field("landCountGo", &T::landCountGo);
  m.Field("landCountRaid", &T::landCountRaid);
  m.Field("landCountDice", &T::landCountDice);
  m.Field("landCountSteal", &T::landCountSteal);
  m.Field("landCountEmpty", &T::landCountEmpty);
  m.Field("landCountShield", &T::landCountShield);
  m.Field("landCountHappiness", &T::landCountHappiness);
  m.Field("landCountLowReward", &T::landCountLowReward);
  m.Field("landCountHighReward", &T::landCountHighReward);
  m.Field("landCountPopulation", &T::landCountPopulation);
  m.Field("shieldAppliedCount", &T::shieldAppliedCount);
  m.Field("stealDoneCount", &T::stealDoneCount);
  m.Field("raidDoneCount", &T::raidDoneCount);
  m.Field("coolDownRewardCount", &T::coolDownRewardCount);
  m.Field("rollEarnedTypeCount", &T::rollEarnedTypeCount);
  // Six counters made from two offers (Dice, Mix) and three steps (Show, Click, Done). A third
  // offer would need three more lines, one for each step.
  m.Field("iapDiceOfferedShowCount", &T::iapDiceOfferedShowCount);
  m.Field("iapMixOfferedShowCount", &T::iapMixOfferedShowCount);
  m.Field("iapDiceOfferedClickCount", &T::iapDiceOfferedClickCount);
  m.Field("iapMixOfferedClickCount", &T::iapMixOfferedClickCount);
  m.Field("iapDiceOfferedDoneCount", &T::iapDiceOfferedDoneCount);
  m.Field("iapMixOfferedDoneCount", &T::iapMixOfferedDoneCount);
  m.Field("totalShieldDefend", &T::totalShieldDefend);
  m.Field("isFirstFreeDiceClaim", &T::isFirstFreeDiceClaim);
  m.Field("forcedRaidOrSteal", &T::forcedRaidOrSteal);
  m.Field("forcedActionTileAtDiceRoll", &T::forcedActionTileAtDiceRoll);
  m.Field("boardLoopWithoutRaidSteal", &T::boardLoopWithoutRaidSteal);
}

void eng::ClassMapOf<TycoonOrderData>::Describe(eng::ClassMap<TycoonOrderData>& m) {
  using T = TycoonOrderData;
  m.Type("TycoonOrderData").Base<BaseData>();
  m.Field("CurrentOrderState", &T::CurrentOrderState);
  m.Field("ID", &T::ID);
  m.Field("IconIndex", &T::IconIndex);
  m.Field("IconBGIndex", &T::IconBGIndex);
  m.Field("OrderAmount", &T::OrderAmount);
  m.Field("RewardAmount", &T::RewardAmount);
  m.Field("BubbleListIndex", &T::BubbleListIndex);
  m.Field("IsSpecialOrder", &T::IsSpecialOrder);
  m.Field("WaitingTime", &T::WaitingTime);
  m.Field("CollectedAmount", &T::CollectedAmount);
}

// Nodes is registered as one member; the fields of a single node are listed in the NodeData table,
// not here.
void eng::ClassMapOf<FamilyData>::Describe(eng::ClassMap<FamilyData>& m) {
  using T = FamilyData;
  m.Type("FamilyData").Base<BaseData>();
  m.Field("KingdomName", &T::KingdomName);
  m.Field("Nodes", &T::Nodes);
  m.Field("FamilyCutThreshold", &T::FamilyCutThreshold);
  m.Field("JobUsedList", &T::JobUsedList);
  m.Field("IsKingMale", &T::IsKingMale);
}

// No Base call follows Type, so the three BaseData lists are not part of a node's description.
// ActionCount and Resource also occur in GameData, which does not clash because each table is
// filled through its own ClassMap and binds its own member.
void eng::ClassMapOf<NodeData>::Describe(eng::ClassMap<NodeData>& m) {
  using T = NodeData;
  m.Type("NodeData");
  m.Field("Character", &T::Character);
  m.Field("Resource", &T::Resource);
  m.Field("AnchorLayer", &T::AnchorLayer);
  m.Field("ChildIndex", &T::ChildIndex);
  m.Field("Parent", &T::Parent);
  m.Field("Children", &T::Children);
  m.Field("ID", &T::ID);
  m.Field("ActionCount", &T::ActionCount);
  m.Field("AssignedLand", &T::AssignedLand);
  m.Field("AssignedJob", &T::AssignedJob);
  // A class can have a storage-free name without being linked to BaseData; the two features are
  // independent.
  m.StaticName("OnNewLandAssigned");
}

void eng::ClassMapOf<CharacterData>::Describe(eng::ClassMap<CharacterData>& m) {
  using T = CharacterData;
  m.Type("CharacterData");
  m.Field("Name", &T::Name);
  m.Field("Surname", &T::Surname);
  m.Field("IsMale", &T::IsMale);
  m.Field("IconIndex", &T::IconIndex);
  m.Field("Age", &T::Age);
  m.Field("DeadAge", &T::DeadAge);
  m.Field("IsKing", &T::IsKing);
  m.Field("IsDead", &T::IsDead);
  m.Field("IsPartner", &T::IsPartner);
  m.Field("PartnerID", &T::PartnerID);
  m.Field("TitleID", &T::TitleID);
  m.Field("Stat", &T::Stat);
}

void eng::ClassMapOf<CharacterStat>::Describe(eng::ClassMap<CharacterStat>& m) {
  m.Type("CharacterStat");
  m.Field("IQPower", &CharacterStat::IQPower);
  m.Field("InfluencePower", &CharacterStat::InfluencePower);
  m.Field("MilitaryPower", &CharacterStat::MilitaryPower);
}

void eng::ClassMapOf<CharacterResourceData>::Describe(eng::ClassMap<CharacterResourceData>& m) {
  m.Type("CharacterResourceData");
  m.Field("IncomePerSeconds", &CharacterResourceData::IncomePerSeconds);
  m.Field("HappinessPerSeconds", &CharacterResourceData::HappinessPerSeconds);
  m.Field("PopulationPerSeconds", &CharacterResourceData::PopulationPerSeconds);
}

void eng::ClassMapOf<Job>::Describe(eng::ClassMap<Job>& m) {
  m.Type("Job");
  m.Field("Index", &Job::Index);
  m.Field("JobTitle", &Job::JobTitle);
  m.Field("IncomeAddition", &Job::IncomeAddition);
  m.Field("PopulationAddition", &Job::PopulationAddition);
  m.Field("Description", &Job::Description);
  m.Field("IsUsed", &Job::IsUsed);
}

// Five offices, each with three entries: the post itself, its unlocked flag and its unlock limit.
// The three groups list the offices in the same order, which makes a gap easy to spot. A sixth
// office would take three lines, one in each group.
void eng::ClassMapOf<MinisterData>::Describe(eng::ClassMap<MinisterData>& m) {
  using T = MinisterData;
  m.Type("MinisterData").Base<BaseData>();
  m.Field("Economy", &T::Economy);
  m.Field("Military", &T::Military);
  m.Field("Interior", &T::Interior);
  m.Field("Diplomacy", &T::Diplomacy);
  m.Field("Religion", &T::Religion);
  m.Field("IsEconomyUnlocked", &T::IsEconomyUnlocked);
  m.Field("IsMilitaryUnlocked", &T::IsMilitaryUnlocked);
  m.Field("IsInteriorUnlocked", &T::IsInteriorUnlocked);
  m.Field("IsDiplomacyUnlocked", &T::IsDiplomacyUnlocked);
  m.Field("IsReligionUnlocked", &T::IsReligionUnlocked);
  m.Field("EconomyUnlockLimit", &T::EconomyUnlockLimit);
  m.Field("MilitaryUnlockLimit", &T::MilitaryUnlockLimit);
  m.Field("InteriorUnlockLimit", &T::InteriorUnlockLimit);
  m.Field("DiplomacyUnlockLimit", &T::DiplomacyUnlockLimit);
  m.Field("ReligionUnlockLimit", &T::ReligionUnlockLimit);
}

void eng::ClassMapOf<MapData>::Describe(eng::ClassMap<MapData>& m) {
  using T = MapData;
  m.Type("MapData").Base<BaseData>();
  // Pointers to members, not to lands: no MapData object is needed to build this array. Its
  // element type is fixed, so a member that is not a save::Ptr<LandData> cannot be added to it.
  // The position in the array decides the name given below, so the order must stay Land_1, Land_2
  // and so on up to Land_39.
  save::Ptr<LandData> T::*const slots[] = {
      &T::Land_1,  &T::Land_2,  &T::Land_3,  &T::Land_4,  &T::Land_5,  &T::Land_6,  &T::Land_7,  &T::Land_8,
      &T::Land_9,  &T::Land_10, &T::Land_11, &T::Land_12, &T::Land_13, &T::Land_14, &T::Land_15, &T::Land_16,
      &T::Land_17, &T::Land_18, &T::Land_19, &T::Land_20, &T::Land_21, &T::Land_22, &T::Land_23, &T::Land_24,
      &T::Land_25, &T::Land_26, &T::Land_27, &T::Land_28, &T::Land_29, &T::Land_30, &T::Land_31, &T::Land_32,
      &T::Land_33, &T::Land_34, &T::Land_35, &T::Land_36, &T::Land_37, &T::Land_38, &T::Land_39};
  // Starts at 1 because the first slot is Land_1, not Land_0.
  int n = 1;
  // n++ hands over the old value and then steps, so slot 0 gets Land_1, slot 1 gets Land_2 and the
  // last, slot 38, gets Land_39. Inserting a pointer in the middle would shift the names of the
  // slots after it, binding Land_5 to the wrong member, for instance, with no compile error.
  for (auto slot : slots) m.Field("Land_" + std::to_string(n++), slot);
  // The array and the two lists are entries of their own beside the 39 single slots. The table
  // records no link between them, so keeping them in step is up to the code that fills them.
  m.Field("LandArray", &T::LandArray);
  m.Field("LandList", &T::LandList);
  m.Field("OwnedLandList", &T::OwnedLandList);
  m.Field("KingdomKingDictionary", &T::KingdomKingDictionary);
  m.Field("KingdomRelationDictionary", &T::KingdomRelationDictionary);
  m.Field("KingdomDiplomaticCallDictionary", &T::KingdomDiplomaticCallDictionary);
  m.Field("LandOwnerArray", &T::LandOwnerArray);
  m.Field("LandOwnerCounter", &T::LandOwnerCounter);
  m.Field("FreeLandOwnerCounter", &T::FreeLandOwnerCounter);
  m.Field("CurrentLandLevel", &T::CurrentLandLevel);
  m.Field("MapAttackDelay", &T::MapAttackDelay);
  m.Field("LandWinCount", &T::LandWinCount);
  m.Field("LandLoseCount", &T::LandLoseCount);
  m.Field("totalStealMoney", &T::totalStealMoney);
  m.Field("totalRaidMoney", &T::totalRaidMoney);
  m.Field("TotalLandVillageUpgradeCount", &T::TotalLandVillageUpgradeCount);
  m.Field("TotalLandTownHallUpgradeCount", &T::TotalLandTownHallUpgradeCount);
  m.Field("TotalLandBarracksUpgradeCount", &T::TotalLandBarracksUpgradeCount);
  m.Field("TotalLandCityWallUpgradeCount", &T::TotalLandCityWallUpgradeCount);
  // The argument type belongs to the game, so its name is completed with the game assembly. For
  // OnLandOwnerChanged in LandData the argument is System.Int32 and the core assembly is used
  // instead; the pairing must be right for the type name to resolve.
  m.StaticName("OnLandLevelChanged", ActionOf("LandLevel", eng::kGameAssembly));
}

void eng::ClassMapOf<LandData>::Describe(eng::ClassMap<LandData>& m) {
  using T = LandData;
  m.Type("LandData").Base<BaseData>();
  m.Field("LandID", &T::LandID);
  m.Field("Family", &T::Family);
  m.Field("LandOwner", &T::LandOwner);
  m.Field("LandPeopleList", &T::LandPeopleList);
  m.Field("hasRVLandLord", &T::hasRVLandLord);
  // Population and Money each have a second entry ending in Double, registered further down as
  // separate values. A Field call only names a member and converts nothing between the two.
  m.Field("Population", &T::Population);
  m.Field("Money", &T::Money);
  m.Field("PopulationDouble", &T::PopulationDouble);
  m.Field("MoneyDouble", &T::MoneyDouble);
  m.Field("Happiness", &T::Happiness);
  m.Field("Price", &T::Price);
  m.Field("AttackChanceIncrease", &T::AttackChanceIncrease);
  m.Field("RewardedNeeded", &T::RewardedNeeded);
  m.Field("RewardedCollected", &T::RewardedCollected);
  m.Field("totalRewardedCollected", &T::totalRewardedCollected);
  m.Field("Level", &T::Level);
  m.Field("IsCapturedOnce", &T::IsCapturedOnce);
  m.Field("buildingHealths", &T::buildingHealths);
  m.Field("DiplomacyAcceptCount", &T::DiplomacyAcceptCount);
  m.Field("AIStealMoeny", &T::AIStealMoeny);
  m.Field("LastUpdatedUnix", &T::LastUpdatedUnix);
  m.Field("Attack", &T::Attack);
  m.Field("Defence", &T::Defence);
  m.Field("IncomePerSecIncrease", &T::IncomePerSecIncrease);
  m.Field("PopulationPerSecIncrease", &T::PopulationPerSecIncrease);
  // Four values have a partner ending in _Next: attack, defence, income and population. A further
  // value of this kind needs both a plain entry and a _Next entry.
  m.Field("Attack_Next", &T::Attack_Next);
  m.Field("Defence_Next", &T::Defence_Next);
  m.Field("IncomePerSecIncrease_Next", &T::IncomePerSecIncrease_Next);
  m.Field("PopulationPerSecIncrease_Next", &T::PopulationPerSecIncrease_Next);
  m.Field("IsLandInitialized", &T::IsLandInitialized);
  m.Field("BaseIncomePerSec", &T::BaseIncomePerSec);
  m.Field("BasePopulationPerSec", &T::BasePopulationPerSec);
  m.Field("TownHallLevel", &T::TownHallLevel);
  m.Field("AttackLevel", &T::AttackLevel);
  m.Field("DefenceLevel", &T::DefenceLevel);
  m.Field("IncomeBoostLevel", &T::IncomeBoostLevel);
  m.Field("PopulationBoostLevel", &T::PopulationBoostLevel);
  m.Field("IsShielded", &T::IsShielded);
  m.Field("shieldedTime", &T::shieldedTime);
  m.Field("LandType", &T::LandType);
  m.StaticName("OnMoneyChanged");
  m.StaticName("OnPopulationChanged");
  m.StaticName("OnHappinessChanged");
  // Three of the four storage-free names give no type text; this one does, because its action
  // takes an argument, a 32-bit integer.
  m.StaticName("OnLandOwnerChanged", ActionOf("System.Int32", eng::kCoreAssembly));
}

void eng::ClassMapOf<BuildingHealthData>::Describe(eng::ClassMap<BuildingHealthData>& m) {
  m.Type("BuildingHealthData");
  m.Field("maxHealth", &BuildingHealthData::maxHealth);
  m.Field("currentHealth", &BuildingHealthData::currentHealth);
}

// Lists the thirteen data members of the class in the order they are declared. The static methods
// for totals and deductions work on lands and have no entry, since they hold no value.
void eng::ClassMapOf<ResourceData>::Describe(eng::ClassMap<ResourceData>& m) {
  using T = ResourceData;
  m.Type("ResourceData").Base<BaseData>();
  m.Field("HasLoan", &T::HasLoan);
  // The member is an eng::DateTime and is registered in one line, while YarvDateTime below is
  // split into six entries by its own table.
  m.Field("LoanEndData", &T::LoanEndData);
  m.Field("LoanAmount", &T::LoanAmount);
  m.Field("IsAdditionMoneyActive", &T::IsAdditionMoneyActive);
  m.Field("IsAdditionPopulationActive", &T::IsAdditionPopulationActive);
  m.Field("IsAdditionHappinessActive", &T::IsAdditionHappinessActive);
  m.Field("AdditionMoney", &T::AdditionMoney);
  m.Field("AdditionPopulation", &T::AdditionPopulation);
  // A 32-bit integer, where the money and population amounts are doubles. The type comes in
  // through the member pointer, so changing the declaration in the class changes the registered
  // type with no edit here.
  m.Field("AdditionHappiness", &T::AdditionHappiness);
  m.Field("HasPopulationIncreaseEvent", &T::HasPopulationIncreaseEvent);
  m.Field("IncomePerSecPercentageIncrease", &T::IncomePerSecPercentageIncrease);
  m.Field("PopulationPerSecPercentageIncrease", &T::PopulationPerSecPercentageIncrease);
  m.Field("AttackChancePercentageIncrease", &T::AttackChancePercentageIncrease);
}

// A long run of tutorial flags, limits and step counters, one line for each. A new flag added to
// the class but not here would still compile, yet would have no entry in the table.
void eng::ClassMapOf<TutorialData>::Describe(eng::ClassMap<TutorialData>& m) {
  using T = TutorialData;
  m.Type("TutorialData").Base<BaseData>();
  m.Field("IsMinisterTutorialCompleted", &T::IsMinisterTutorialCompleted);
  m.Field("IsMapTutorialCompleted", &T::IsMapTutorialCompleted);
  m.Field("MapAttackTutorialCompleted", &T::MapAttackTutorialCompleted);
  m.Field("IsMapTycoonTutorialCompleted", &T::IsMapTycoonTutorialCompleted);
  m.Field("IsMapTycoonActivationTutorialCompleted", &T::IsMapTycoonActivationTutorialCompleted);
  m.Field("IsBrightwindCarriedTutorialCompleted", &T::IsBrightwindCarriedTutorialCompleted);
  m.Field("CanMapMissionActivation", &T::CanMapMissionActivation);
  m.Field("IsResourceTutorialCompleted", &T::IsResourceTutorialCompleted);
  m.Field("IsMapActive", &T::IsMapActive);
  m.Field("IsTycoonActive", &T::IsTycoonActive);
  m.Field("IsDiceRollActive", &T::IsDiceRollActive);
  m.Field("IsAdministrativeActive", &T::IsAdministrativeActive);
  m.Field("CanDiceRollActived", &T::CanDiceRollActived);
  m.Field("MapActiveLimit", &T::MapActiveLimit);
  m.Field("AdministrativeActiveLimit", &T::AdministrativeActiveLimit);
  m.Field("TycoonActiveLimit", &T::TycoonActiveLimit);
  m.Field("TycoonStep", &T::TycoonStep);
  m.Field("TycoonSubStep", &T::TycoonSubStep);
  m.Field("TycoonStepsCompleted", &T::TycoonStepsCompleted);
  m.Field("MissionsActivated", &T::MissionsActivated);
  m.Field("MissionActionActivated", &T::MissionActionActivated);
  m.Field("MissionActionCountdown", &T::MissionActionCountdown);
  m.Field("IsReturnTutorialWillShow", &T::IsReturnTutorialWillShow);
  m.Field("TreeBackInfoActivatedCount", &T::TreeBackInfoActivatedCount);
  m.Field("TreeBackInfoActivatedCounter", &T::TreeBackInfoActivatedCounter);
  m.Field("CanTreeBackInfoActivate", &T::CanTreeBackInfoActivate);
  m.Field("CanShowTradeTutorial", &T::CanShowTradeTutorial);
  m.Field("IsTradeTutorialShowed", &T::IsTradeTutorialShowed);
  m.Field("IsTradeTutorialPlayed", &T::IsTradeTutorialPlayed);
  m.Field("IsTradeTutorialFinished", &T::IsTradeTutorialFinished);
  // The land numbers in these five names (8, 14, 31, 38, 60) are fixed text, not produced by a
  // loop as in MapData, so another land needs its own member and its own line.
  m.Field("Land8InfoCompleted", &T::Land8InfoCompleted);
  m.Field("Land14InfoCompleted", &T::Land14InfoCompleted);
  m.Field("Land31InfoCompleted", &T::Land31InfoCompleted);
  m.Field("Land38InfoCompleted", &T::Land38InfoCompleted);
  m.Field("Land60InfoCompleted", &T::Land60InfoCompleted);
  m.Field("Stage3OpenerCompleted", &T::Stage3OpenerCompleted);
  m.Field("Stage4OpenerCompleted", &T::Stage4OpenerCompleted);
  m.Field("FirstStageAB1", &T::FirstStageAB1);
  m.Field("FirstStageAB2", &T::FirstStageAB2);
  m.Field("MapLookTutorial", &T::MapLookTutorial);
  m.Field("LastLandTutorialCompleted", &T::LastLandTutorialCompleted);
  m.Field("IsForcedLeaveTycoon", &T::IsForcedLeaveTycoon);
  m.Field("IsForcedLeaveTycoonShowed", &T::IsForcedLeaveTycoonShowed);
}

void eng::ClassMapOf<MissionData>::Describe(eng::ClassMap<MissionData>& m) {
  using T = MissionData;
  m.Type("MissionData").Base<BaseData>();
  // MissionHolderList and MissionHolderTimeList differ by one word in the middle and are easy to
  // swap when editing; each text must stay with the member of the same name.
  m.Field("MissionHolderList", &T::MissionHolderList);
  m.Field("MissionHolderTimeList", &T::MissionHolderTimeList);
  m.Field("IsEventMissionRaiseList", &T::IsEventMissionRaiseList);
  m.Field("IsMissionCompleted", &T::IsMissionCompleted);
  m.Field("NextMissionTimer", &T::NextMissionTimer);
  m.Field("CompleteStoneOrderCount", &T::CompleteStoneOrderCount);
  m.Field("CompleteFoodOrderCount", &T::CompleteFoodOrderCount);
  m.Field("CompleteMissionCount", &T::CompleteMissionCount);
  m.Field("TotalCompleteMissionCount", &T::TotalCompleteMissionCount);
  m.Field("TotalUsedSpin", &T::TotalUsedSpin);
  m.Field("TotalUsedRaid", &T::TotalUsedRaid);
  m.Field("TotalUsedSteal", &T::TotalUsedSteal);
  m.Field("TotalUsedShield", &T::TotalUsedShield);
  m.Field("MissionMultiplier", &T::MissionMultiplier);
  m.Field("MissionMultiplierCount", &T::MissionMultiplierCount);
  // The leading underscore is part of the registered name, just as it is part of the member's.
  m.Field("_searchedMission", &T::_searchedMission);
}

void eng::ClassMapOf<MissionHolder>::Describe(eng::ClassMap<MissionHolder>& m) {
  using T = MissionHolder;
  m.Type("MissionHolder");
  m.Field("Mission", &T::Mission);
  m.Field("IsFinished", &T::IsFinished);
  m.Field("State", &T::State);
  m.Field("CountComplete", &T::CountComplete);
  m.Field("IsMissionRised", &T::IsMissionRised);
  m.Field("IsBuildingUnlock", &T::IsBuildingUnlock);
}

void eng::ClassMapOf<MissionTimeHolder>::Describe(eng::ClassMap<MissionTimeHolder>& m) {
  m.Type("MissionTimeHolder");
  // MissionHolder is used here as a field name, while in the table above it is a type name. The
  // text is passed to Field in one case and to Type in the other, and the qualified pointer picks
  // the member, not the class.
  m.Field("MissionHolder", &MissionTimeHolder::MissionHolder);
  m.Field("Timer", &MissionTimeHolder::Timer);
}

// The name Family occurs in GameData and LandData too, but this entry is tied to the member of
// this class alone.
void eng::ClassMapOf<ContainerMissionData>::Describe(eng::ClassMap<ContainerMissionData>& m) {
  using T = ContainerMissionData;
  m.Type("ContainerMissionData");
  m.Field("Description", &T::Description);
  m.Field("TargetCount", &T::TargetCount);
  m.Field("Reward", &T::Reward);
  m.Field("TargetType", &T::TargetType);
  m.Field("MissionType", &T::MissionType);
  m.Field("VehicleType", &T::VehicleType);
  m.Field("StateType", &T::StateType);
  m.Field("Family", &T::Family);
  m.Field("MissionLevel", &T::MissionLevel);
  m.Field("GemNeed", &T::GemNeed);
  m.Field("SkipItCost", &T::SkipItCost);
  m.Field("AdditionUpgrade", &T::AdditionUpgrade);
  m.Field("CurrentValue", &T::CurrentValue);
  m.Field("MissionActionIndex", &T::MissionActionIndex);
  m.Field("Checked", &T::Checked);
  m.Field("EventId", &T::EventId);
}

// Six separate parts, from the smallest unit to the largest. Nothing is combined or carried over
// here: a time of 01:02:03 is Hour 1, Minute 2 and Second 3 in three entries.
void eng::ClassMapOf<YarvDateTime>::Describe(eng::ClassMap<YarvDateTime>& m) {
  m.Type("YarvDateTime");
  m.Field("Second", &YarvDateTime::Second);
  m.Field("Minute", &YarvDateTime::Minute);
  m.Field("Hour", &YarvDateTime::Hour);
  m.Field("Day", &YarvDateTime::Day);
  m.Field("Month", &YarvDateTime::Month);
  m.Field("Year", &YarvDateTime::Year);
}

void eng::ClassMapOf<Vector2DataType>::Describe(eng::ClassMap<Vector2DataType>& m) {
  m.Type("Vector2DataType");
  m.Field("X", &Vector2DataType::X);
  m.Field("Y", &Vector2DataType::Y);
}

void eng::ClassMapOf<Vector3DataType>::Describe(eng::ClassMap<Vector3DataType>& m) {
  m.Type("Vector3DataType");
  m.Field("X", &Vector3DataType::X);
  m.Field("Y", &Vector3DataType::Y);
  m.Field("Z", &Vector3DataType::Z);
}

// Four components, with W after X, Y and Z. The names X, Y and Z are shared with the vector
// tables, but the type name set first keeps the three descriptions apart.
void eng::ClassMapOf<QuaternionDataType>::Describe(eng::ClassMap<QuaternionDataType>& m) {
  m.Type("QuaternionDataType");
  m.Field("X", &QuaternionDataType::X);
  m.Field("Y", &QuaternionDataType::Y);
  m.Field("Z", &QuaternionDataType::Z);
  m.Field("W", &QuaternionDataType::W);
}
