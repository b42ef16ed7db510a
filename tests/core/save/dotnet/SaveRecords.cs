// The game's saved classes as a .NET program declares them: class and field
// names, declaration order and field types are the save format. Used by the
// interop tests to read our files with .NET's own formatter and to write
// files for our reader.
using System;
using System.Collections.Generic;

public enum KingdomFamily {
  DERADUR, IRONVALE, EMBERFALL, HIGHCLIFF, ELDYN, ARLON, MOONVALE, BRIGHTWIND, EREDMAR, THORN,
  MOON, NARGOTHOL, THALDOR, SUN, RAVEN, VALOR, EMBER, SHADE, GLADE, AETHGARDE,
  ASHCROWN, VALE, ANOR, VALEWOOD, NIGHTHAVEN, MIRKHOLM, GILGALAD, RIVERMERE, SILVERDELL, COLDREND,
  FROSTCLIFF, DUNHOLD, IRONHOLLOW, DRIFT, AZERFALL, STORMHELM, DARKSHIRE, FREE_LAND, DUSKREACH, WYRMFALL,
  BRIMHALL, DRAKEMOOR, GLOOMHAVEN, MYRDALE, THORNWELL, EMBERGLADE, GRAVEHOLD, VELDRATH, DREADMIRE, VULKRATH,
  OBSIDIA, NETHARA, MORDRATH, BALESTONE, NOXVALE, FELLHAVEN, MOURNDALE, VARNTHORNE, DRYNHOLD, THORNHALLOW
}
public enum LandType { Village = 0, Castle = 1, Post = 2, City = 3 }
public enum LandLevel : byte { Level1 = 1, Level2 = 2, Level3 = 3, Level4 = 4, Level5 = 5, Level6 = 6 }
public enum OrderState { Order_Waiting = 0, Order_New = 1, Order_Deliver = 2, Order_Complete = 3 }
public enum MissionState { Locked = 0, Shown = 1, Completed = 2 }

[Serializable]
public class BaseData {
  public List<string> CurrentFieldNames;
  public List<string> PreviousFieldNames;
  public List<Type> CurrentFieldTypes;

  // The names and types of every public field (instance and static), as the
  // game's migration lists them.
  public void FillFieldInfos() {
    CurrentFieldNames = new List<string>();
    CurrentFieldTypes = new List<Type>();
    foreach (var f in GetType().GetFields(System.Reflection.BindingFlags.Public |
                                          System.Reflection.BindingFlags.Instance |
                                          System.Reflection.BindingFlags.Static)) {
      CurrentFieldNames.Add(f.Name);
      CurrentFieldTypes.Add(f.FieldType);
    }
    PreviousFieldNames = CurrentFieldNames;
  }
}

[Serializable]
public class Vector2DataType { public float X; public float Y; }
[Serializable]
public class Vector3DataType {
  public float X; public float Y; public float Z;
  public Vector3DataType(float x, float y, float z) { X = x; Y = y; Z = z; }
}
[Serializable]
public class QuaternionDataType { public float X; public float Y; public float Z; public float W; }

[Serializable]
public class YarvDateTime {
  public int Second; public int Minute; public int Hour; public int Day; public int Month; public int Year;
  public YarvDateTime(DateTime d) {
    Second = d.Second; Minute = d.Minute; Hour = d.Hour; Day = d.Day; Month = d.Month; Year = d.Year;
  }
}

[Serializable]
public class SettingsData : BaseData {
  public bool Sounds; public bool Vibration; public int SoundLevel; public int MusicLevel;
  public float SoundVolume; public float MusicVolume; public float CameraMoveMin; public float CameraMoveMax;
  public float FreeCameraCameraMoveFactor; public float FreeCameraCameraMoveFactorDefault;
  public float FreeCameraMoveFactor; public float FreeCameraMoveFactorDefault;
  public float FreeCameraSpeed; public float FreeCameraSpeedDefault;
  public Vector3DataType FreeCameraPositionOffset; public Vector3DataType FreeCameraPositionOffsetDefault;
  public Vector3DataType FreeCameraAngles; public Vector3DataType FreeCameraAnglesDefault;
  public Vector3DataType TargetCameraPosOffset; public Vector3DataType TargetCameraPosOffsetDefault;
  public Vector3DataType TargetCameraLookOffset; public Vector3DataType TargetCameraLookOffsetDefault;
  public float TargetCameraFollowSpeed; public float TargetCameraFollowSpeedDefault;
  public float TargetCameraLookSpeed; public float TargetCameraLookSpeedDefault;
  public string RemoteLevelOrder;
}

[Serializable]
public class TimeData : BaseData {
  public DateTime CurrentDate;
  public static Action OnNewYear;
  public float TreeTime; public float MapTime; public float TycoonTime; public float DiceBoardActivationCounter;
  public float TycoonEventRaiseTime; public float LandCaptureCounter;
  public float DiplomacyMoneyCounter; public float DiplomacyPopulationCounter; public float DiplomacyRecruitCounter;
  public bool IsMoneyCounterActive; public bool IsPopulationCounterActive; public bool IsRecruitCounterActive;
  public float TimeScale; public float TYCOON_TREE_TIMER;
}

[Serializable]
public class PrestigeData : BaseData { public float LAND_INCREASE; }

[Serializable]
public class GameProgressData : BaseData {
  public string game_type;
  public int total_duration; public int tree_duration; public int map_duration;
  public int dice_duration_since_dice_unlocked; public int tree_duration_since_dice_unlocked;
  public int total_duration_since_dice_unlocked; public int map_duration_since_dice_unlocked;
  public int total_duration_since_tycoon_unlocked; public int dice_duration_since_tycoon_unlocked;
  public int tree_duration_since_tycoon_unlocked; public int map_duration_since_tycoon_unlocked;
  public int tycoon_duration_since_tycoon_unlocked; public int tree_questions_answered;
  public int map_questions_answered; public int dice_rolled; public int map_upgrades; public int totalmap_inters;
  public int totaldice_inters; public int totaltycoon_inters; public int totalfamily_inters;
  public int lands_conquered; public int totalSessionCount;
  public static Action OnTimerUpdated;
  public static Action OnActionDone;
}

[Serializable]
public class IAPOfferData : BaseData { public int offeredShowCount; public int offeredDoneCount; public int offeredClickCount; }

[Serializable]
public class DiceBoardData : BaseData {
  public int outofdice; public int currentDice; public int totaldiceroll; public int totalappliedshieldcount;
  public int totalperfectstealcount; public int totalcompleteraidcountonscene; public int landCountGo;
  public int landCountRaid; public int landCountDice; public int landCountSteal; public int landCountEmpty;
  public int landCountShield; public int landCountHappiness; public int landCountLowReward;
  public int landCountHighReward; public int landCountPopulation; public int shieldAppliedCount;
  public int stealDoneCount; public int raidDoneCount; public int coolDownRewardCount; public int rollEarnedTypeCount;
  public int iapDiceOfferedShowCount; public int iapMixOfferedShowCount; public int iapDiceOfferedClickCount;
  public int iapMixOfferedClickCount; public int iapDiceOfferedDoneCount; public int iapMixOfferedDoneCount;
  public int totalShieldDefend; public bool isFirstFreeDiceClaim; public int forcedRaidOrSteal;
  public int forcedActionTileAtDiceRoll; public int boardLoopWithoutRaidSteal;
}

[Serializable]
public class TycoonOrderData : BaseData {
  public OrderState CurrentOrderState; public string ID; public int IconIndex; public int IconBGIndex;
  public int OrderAmount; public int RewardAmount; public int BubbleListIndex; public bool IsSpecialOrder;
  public float WaitingTime; public int CollectedAmount;
}

[Serializable]
public class CharacterStat { public int IQPower; public int InfluencePower; public int MilitaryPower; }

[Serializable]
public class CharacterResourceData { public int IncomePerSeconds; public int HappinessPerSeconds; public int PopulationPerSeconds; }

[Serializable]
public class CharacterData {
  public string Name; public string Surname; public bool IsMale; public int IconIndex; public int Age;
  public int DeadAge; public bool IsKing; public bool IsDead; public bool IsPartner; public int PartnerID;
  public int TitleID; public CharacterStat Stat;
}

[Serializable]
public class Job {
  public int Index; public string JobTitle; public int IncomeAddition; public int PopulationAddition;
  public string Description; public bool IsUsed;
}

[Serializable]
public class NodeData {
  public CharacterData Character; public CharacterResourceData Resource; public int AnchorLayer;
  public int ChildIndex; public int Parent; public List<int> Children; public int ID; public int ActionCount;
  public LandData AssignedLand; public Job AssignedJob;
  public static Action OnNewLandAssigned;
}

[Serializable]
public class FamilyData : BaseData {
  public string KingdomName; public List<NodeData> Nodes; public int FamilyCutThreshold;
  public List<bool> JobUsedList; public bool IsKingMale;
}

[Serializable]
public class MinisterData : BaseData {
  public NodeData Economy; public NodeData Military; public NodeData Interior; public NodeData Diplomacy;
  public NodeData Religion; public bool IsEconomyUnlocked; public bool IsMilitaryUnlocked;
  public bool IsInteriorUnlocked; public bool IsDiplomacyUnlocked; public bool IsReligionUnlocked;
  public int EconomyUnlockLimit; public int MilitaryUnlockLimit; public int InteriorUnlockLimit;
  public int DiplomacyUnlockLimit; public int ReligionUnlockLimit;
}

[Serializable]
public class BuildingHealthData { public int maxHealth; public int currentHealth; }

[Serializable]
public class LandData : BaseData {
  public int LandID; public KingdomFamily Family; public NodeData LandOwner; public List<NodeData> LandPeopleList;
  public bool hasRVLandLord; public int Population; public int Money; public double PopulationDouble;
  public double MoneyDouble; public int Happiness; public int Price; public int AttackChanceIncrease;
  public int RewardedNeeded; public int RewardedCollected; public int totalRewardedCollected; public LandLevel Level;
  public bool IsCapturedOnce; public List<BuildingHealthData> buildingHealths; public int DiplomacyAcceptCount;
  public double AIStealMoeny; public long LastUpdatedUnix; public float Attack; public float Defence;
  public int IncomePerSecIncrease; public int PopulationPerSecIncrease; public float Attack_Next;
  public float Defence_Next; public int IncomePerSecIncrease_Next; public int PopulationPerSecIncrease_Next;
  public bool IsLandInitialized; public int BaseIncomePerSec; public int BasePopulationPerSec;
  public int TownHallLevel; public int AttackLevel; public int DefenceLevel; public int IncomeBoostLevel;
  public int PopulationBoostLevel; public bool IsShielded; public float shieldedTime; public LandType LandType;
  public static Action OnMoneyChanged;
  public static Action OnPopulationChanged;
  public static Action OnHappinessChanged;
  public static Action<int> OnLandOwnerChanged;
}

[Serializable]
public class MapData : BaseData {
  public LandData Land_1, Land_2, Land_3, Land_4, Land_5, Land_6, Land_7, Land_8, Land_9, Land_10;
  public LandData Land_11, Land_12, Land_13, Land_14, Land_15, Land_16, Land_17, Land_18, Land_19, Land_20;
  public LandData Land_21, Land_22, Land_23, Land_24, Land_25, Land_26, Land_27, Land_28, Land_29, Land_30;
  public LandData Land_31, Land_32, Land_33, Land_34, Land_35, Land_36, Land_37, Land_38, Land_39;
  public LandData[] LandArray; public List<LandData> LandList; public List<LandData> OwnedLandList;
  public Dictionary<KingdomFamily, CharacterData> KingdomKingDictionary;
  public Dictionary<KingdomFamily, int> KingdomRelationDictionary;
  public Dictionary<KingdomFamily, int> KingdomDiplomaticCallDictionary;
  public NodeData[] LandOwnerArray; public int LandOwnerCounter; public int FreeLandOwnerCounter;
  public LandLevel CurrentLandLevel; public int MapAttackDelay; public int LandWinCount; public int LandLoseCount;
  public double totalStealMoney; public double totalRaidMoney; public int TotalLandVillageUpgradeCount;
  public int TotalLandTownHallUpgradeCount; public int TotalLandBarracksUpgradeCount;
  public int TotalLandCityWallUpgradeCount;
  public static Action<LandLevel> OnLandLevelChanged;
}

[Serializable]
public class ResourceData : BaseData {
  public bool HasLoan; public DateTime LoanEndData; public double LoanAmount; public bool IsAdditionMoneyActive;
  public bool IsAdditionPopulationActive; public bool IsAdditionHappinessActive; public double AdditionMoney;
  public double AdditionPopulation; public int AdditionHappiness; public bool HasPopulationIncreaseEvent;
  public float IncomePerSecPercentageIncrease; public float PopulationPerSecPercentageIncrease;
  public float AttackChancePercentageIncrease;
}

[Serializable]
public class TutorialData : BaseData {
  public bool IsMinisterTutorialCompleted; public bool IsMapTutorialCompleted; public bool MapAttackTutorialCompleted;
  public bool IsMapTycoonTutorialCompleted; public bool IsMapTycoonActivationTutorialCompleted;
  public bool IsBrightwindCarriedTutorialCompleted; public bool CanMapMissionActivation;
  public bool IsResourceTutorialCompleted; public bool IsMapActive; public bool IsTycoonActive;
  public bool IsDiceRollActive; public bool IsAdministrativeActive; public bool CanDiceRollActived;
  public int MapActiveLimit; public int AdministrativeActiveLimit; public int TycoonActiveLimit; public int TycoonStep;
  public int TycoonSubStep; public bool TycoonStepsCompleted; public bool MissionsActivated;
  public bool MissionActionActivated; public int MissionActionCountdown; public bool IsReturnTutorialWillShow;
  public int TreeBackInfoActivatedCount; public float TreeBackInfoActivatedCounter; public bool CanTreeBackInfoActivate;
  public bool CanShowTradeTutorial; public bool IsTradeTutorialShowed; public bool IsTradeTutorialPlayed;
  public bool IsTradeTutorialFinished; public bool Land8InfoCompleted; public bool Land14InfoCompleted;
  public bool Land31InfoCompleted; public bool Land38InfoCompleted; public bool Land60InfoCompleted;
  public bool Stage3OpenerCompleted; public bool Stage4OpenerCompleted; public bool FirstStageAB1;
  public bool FirstStageAB2; public bool MapLookTutorial; public bool LastLandTutorialCompleted;
  public bool IsForcedLeaveTycoon; public bool IsForcedLeaveTycoonShowed;
}

[Serializable]
public class ContainerMissionData {
  public string Description; public double TargetCount; public int Reward; public string TargetType;
  public string MissionType; public string VehicleType; public string StateType; public string Family;
  public int MissionLevel; public int GemNeed; public int SkipItCost; public int AdditionUpgrade;
  public double CurrentValue; public int MissionActionIndex; public bool Checked; public int EventId;
}

[Serializable]
public class MissionHolder {
  public ContainerMissionData Mission; public bool IsFinished; public MissionState State; public bool CountComplete;
  public bool IsMissionRised; public bool IsBuildingUnlock;
}

[Serializable]
public class MissionTimeHolder { public MissionHolder MissionHolder; public float Timer; }

[Serializable]
public class MissionData : BaseData {
  public List<MissionHolder> MissionHolderList; public List<MissionTimeHolder> MissionHolderTimeList;
  public List<bool> IsEventMissionRaiseList; public bool IsMissionCompleted; public float NextMissionTimer;
  public int CompleteStoneOrderCount; public int CompleteFoodOrderCount; public int CompleteMissionCount;
  public int TotalCompleteMissionCount; public int TotalUsedSpin; public int TotalUsedRaid; public int TotalUsedSteal;
  public int TotalUsedShield; public float MissionMultiplier; public float MissionMultiplierCount;
  public List<MissionHolder> _searchedMission;
}

[Serializable]
public class GameData : BaseData {
  public SettingsData Settings; public int LevelNumber; public int ActionCount; public int TreeActionCount;
  public int MapActionCount; public int TycoonActionCount; public int ActionLevelStage; public int KingCount;
  public int ChildCount; public int MarriageCount; public int LandBought; public int LandAttack;
  public int MinisterAssigned; public int MinisterFired; public float BalanceRatio; public float DiplomacyBalanceRatio;
  public int FakeLevelNumber; public bool GameEnded; public DateTime SavedDate; public PrestigeData Prestige;
  public FamilyData Family; public TimeData Time; public MinisterData Minister; public MapData Map;
  public ResourceData Resource; public TutorialData Tutorial; public MissionData Mission;
  public TycoonOrderData StoneOrder; public TycoonOrderData FoodOrder; public DiceBoardData boardData;
  public IAPOfferData purchaseOfferData; public IAPOfferData newbieOfferData; public GameProgressData progressData;
  public Dictionary<string, int> IntegerValues; public Dictionary<string, long> LongValues;
  public Dictionary<string, float> FloatValues; public Dictionary<string, double> DoubleValues;
  public Dictionary<string, decimal> DecimalValues; public Dictionary<string, string> StringValues;
  public Dictionary<string, YarvDateTime> TimeValues;
}
