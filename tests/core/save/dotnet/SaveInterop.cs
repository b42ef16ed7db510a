// Test program of the save interop tests, compiled with the saved classes of
// SaveRecords.cs and the shared dumper (tests/engine/serial/nrbf/dotnet/
// CanonicalDump.cs) under the game's library name:
//   dump FILE          reads FILE with .NET's formatter and prints the canonical dump
//   write-played FILE  writes a played-looking game and prints its dump
//   write-old-time FILE writes a game whose TimeData lacks TycoonEventRaiseTime
//                      (as an older version wrote it) and prints its dump
//   bench N FILE       reads FILE, then times N writes and N reads of that graph
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

// Writes a TimeData without one field, as a version before that field did.
class TimeDataWithoutField : ISerializationSurrogate {
  public string Missing;
  public void GetObjectData(object obj, SerializationInfo info, StreamingContext context) {
    for (Type c = obj.GetType(); c != null && c != typeof(object); c = c.BaseType)
      foreach (FieldInfo f in c.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.DeclaredOnly))
        if (f.Name != Missing) info.AddValue(f.Name, f.GetValue(obj), f.FieldType);
  }
  public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector s) {
    throw new NotSupportedException();
  }
}

static class Program {
  static T Record<T>(T r) where T : BaseData { r.FillFieldInfos(); return r; }

  static NodeData Member(string name, int id, int age, LandData land) {
    var n = new NodeData {
      Character = new CharacterData { Name = name, Surname = "Deradur", IsMale = true, Age = age, DeadAge = 70,
                                      PartnerID = -1, Stat = new CharacterStat { IQPower = 50, InfluencePower = 60,
                                                                                  MilitaryPower = 70 } },
      Resource = new CharacterResourceData { IncomePerSeconds = 9, HappinessPerSeconds = -2, PopulationPerSeconds = 7 },
      Parent = -1, Children = new List<int>(), ID = id, AssignedLand = land
    };
    if (land != null) land.LandPeopleList.Add(n);
    return n;
  }

  static GameData Played() {
    var v = new Vector3DataType(1, 2, 3);
    var g = new GameData {
      Settings = Record(new SettingsData { Sounds = true, Vibration = true, SoundLevel = 3, MusicLevel = 3,
                                           SoundVolume = 0.3f, MusicVolume = 0.3f, CameraMoveMin = 10,
                                           CameraMoveMax = 50, FreeCameraPositionOffset = v,
                                           FreeCameraPositionOffsetDefault = new Vector3DataType(1, 2, 3) }),
      ActionCount = 12, MapActionCount = 4, ActionLevelStage = 1, KingCount = 2, BalanceRatio = 1.25f,
      DiplomacyBalanceRatio = 1.125f, FakeLevelNumber = 1,
      SavedDate = new DateTime(2024, 3, 5, 7, 4, 9, DateTimeKind.Utc),
      Prestige = new PrestigeData { LAND_INCREASE = 0.15f },
      Time = Record(new TimeData { CurrentDate = new DateTime(612, 7, 3), TycoonEventRaiseTime = 120, TimeScale = 1,
                                   TYCOON_TREE_TIMER = 180, IsMoneyCounterActive = true }),
      Resource = Record(new ResourceData { HasLoan = true, LoanEndData = new DateTime(613, 1, 1), LoanAmount = 2500.5 }),
      Tutorial = Record(new TutorialData { IsMapActive = true, MapActiveLimit = 15000, MissionActionCountdown = 30 }),
      StoneOrder = Record(new TycoonOrderData { CurrentOrderState = OrderState.Order_Deliver, ID = "Stone_3",
                                                OrderAmount = 20, CollectedAmount = 5, WaitingTime = 1.5f }),
      FoodOrder = Record(new TycoonOrderData { ID = "" }),
      boardData = Record(new DiceBoardData { currentDice = 14, isFirstFreeDiceClaim = true, landCountRaid = 3 }),
      purchaseOfferData = Record(new IAPOfferData { offeredShowCount = 2 }),
      newbieOfferData = Record(new IAPOfferData()),
      progressData = Record(new GameProgressData { game_type = "map", totalSessionCount = 4 }),
      IntegerValues = new Dictionary<string, int> { { "MissionIsActive", 1 }, { "RaidCount", 3 } },
      LongValues = new Dictionary<string, long> { { "DailyFreeDice_LastDate", -8585000000000000000L } },
      FloatValues = new Dictionary<string, float> { { "PlayTime", 1234.25f } },
      DoubleValues = new Dictionary<string, double>(),
      DecimalValues = new Dictionary<string, decimal> { { "Coins", 1234.5600m } },
      StringValues = new Dictionary<string, string> { { "InstallVersion", "1.0.3" }, { "Nothing", null } },
      TimeValues = new Dictionary<string, YarvDateTime> {
        { "InstallDateAsDateTime", new YarvDateTime(new DateTime(2024, 3, 5, 7, 4, 9)) } }
    };
    var map = new MapData {
      LandList = new List<LandData>(), OwnedLandList = new List<LandData>(),
      KingdomKingDictionary = new Dictionary<KingdomFamily, CharacterData>(),
      KingdomRelationDictionary = new Dictionary<KingdomFamily, int> { { KingdomFamily.IRONVALE, 50 },
                                                                       { KingdomFamily.BRIGHTWIND, 35 } },
      KingdomDiplomaticCallDictionary = new Dictionary<KingdomFamily, int> { { KingdomFamily.DERADUR, 0 } },
      LandOwnerArray = new NodeData[50], CurrentLandLevel = LandLevel.Level2, MapAttackDelay = 1
    };
    for (int id = 1; id <= 4; ++id) {
      var land = Record(new LandData {
        LandID = id, Family = id <= 2 ? KingdomFamily.DERADUR : KingdomFamily.IRONVALE,
        LandPeopleList = new List<NodeData>(), MoneyDouble = 1000.5 * id, PopulationDouble = 300 * id,
        Happiness = 50 + id, Level = id < 4 ? LandLevel.Level1 : LandLevel.Level2,
        buildingHealths = new List<BuildingHealthData>(), AIStealMoeny = -1,
        LandType = id % 2 == 1 ? LandType.Castle : LandType.City });
      map.LandList.Add(land);
      if (id <= 2) map.OwnedLandList.Add(land);
    }
    map.LandList[2].buildingHealths.Add(new BuildingHealthData { maxHealth = 10, currentHealth = 3 });
    map.KingdomKingDictionary[KingdomFamily.BRIGHTWIND] = new CharacterData {
      Name = "Osric", Surname = "BRIGHTWIND", IsMale = true, IconIndex = -1, Age = 37, IsKing = true, PartnerID = -1,
      TitleID = 6, Stat = new CharacterStat { IQPower = 86, InfluencePower = 77, MilitaryPower = 98 } };
    g.Map = Record(map);

    var king = Member("Aren", 1, 40, map.LandList[0]);
    var son = Member("Bran \u00c6sir", 2, 19, map.LandList[0]);
    king.Children.Add(2);
    son.AssignedJob = new Job { JobTitle = "Steward", IncomeAddition = 5, Description = "Keeps the books" };
    var owner = Member("Cade", -1, 50, null);
    map.LandList[0].LandOwner = son;
    map.LandList[3].LandOwner = owner;
    map.LandOwnerArray[0] = owner;
    g.Family = new FamilyData { KingdomName = "Deradur", Nodes = new List<NodeData> { king, son },
                                FamilyCutThreshold = 30, JobUsedList = new List<bool> { true, false } };
    g.Minister = new MinisterData { Economy = son, IsEconomyUnlocked = true, EconomyUnlockLimit = 50000,
                                    MilitaryUnlockLimit = 250000, InteriorUnlockLimit = 5000,
                                    DiplomacyUnlockLimit = 1000000, ReligionUnlockLimit = 5000000 };
    var row = new ContainerMissionData { Description = "Take *** lands", TargetCount = 3, Family = "IRONVALE",
                                         TargetType = "Land", MissionType = "Conquer", VehicleType = "None",
                                         StateType = "Map", EventId = 7, MissionActionIndex = -1 };
    var holder = new MissionHolder { Mission = row, State = MissionState.Shown, CountComplete = true };
    g.Mission = Record(new MissionData {
      MissionHolderList = new List<MissionHolder> { holder },
      MissionHolderTimeList = new List<MissionTimeHolder> { new MissionTimeHolder { MissionHolder = holder, Timer = 12.5f } },
      IsEventMissionRaiseList = new List<bool> { false }, CompleteMissionCount = 2 });
    g.FillFieldInfos();
    return g;
  }

  // A played game whose TimeData lacks TycoonEventRaiseTime, written by `formatter` from now on
  // as an older version did.
  static GameData OldTime(BinaryFormatter formatter) {
    var root = Played();
    root.Time.TycoonEventRaiseTime = 0;
    root.Time.CurrentFieldNames.Remove("TycoonEventRaiseTime");
    var selector = new SurrogateSelector();
    selector.AddSurrogate(typeof(TimeData), new StreamingContext(StreamingContextStates.All),
                          new TimeDataWithoutField { Missing = "TycoonEventRaiseTime" });
    formatter.SurrogateSelector = selector;
    return root;
  }

  static int Main(string[] args) {
    var formatter = new BinaryFormatter();
    if (args.Length == 2 && args[0] == "dump") return CanonicalDump.Run(() => CanonicalDump.OfFile(formatter, args[1]));
    if (args.Length == 2 && args[0] == "write-played")
      return CanonicalDump.Run(() => CanonicalDump.Write(formatter, args[1], Played()));
    if (args.Length == 2 && args[0] == "write-old-time")
      return CanonicalDump.Run(() => CanonicalDump.Write(formatter, args[1], OldTime(formatter)));
    if (args.Length == 3 && args[0] == "bench")
      return CanonicalDump.Run(() => CanonicalDump.Bench(formatter, int.Parse(args[1], CultureInfo.InvariantCulture), args[2]));
    Console.Error.WriteLine("usage: dump FILE | write-played FILE | write-old-time FILE | bench N FILE");
    return 2;
  }
}
