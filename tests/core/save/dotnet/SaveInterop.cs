// Test program of the save interop tests, compiled with the saved classes of
// SaveRecords.cs under the game's library name:
//   dump FILE          reads FILE with .NET's formatter and prints the canonical dump
//   write-played FILE  writes a played-looking game and prints its dump
//   write-old-time FILE writes a game whose TimeData lacks TycoonEventRaiseTime
//                      (as an older version wrote it) and prints its dump
// The dump is the same text our own dumper prints: one line per value, depth
// first, fields in declaration order (own fields, then the base's), dictionary
// entries sorted by key, floats as bit patterns.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

class RefEq : IEqualityComparer<object> {
  public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
  public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
}

class Utf8Order : IComparer<string> {
  public int Compare(string a, string b) {
    byte[] x = Encoding.UTF8.GetBytes(a), y = Encoding.UTF8.GetBytes(b);
    for (int i = 0; i < x.Length && i < y.Length; ++i)
      if (x[i] != y[i]) return x[i].CompareTo(y[i]);
    return x.Length.CompareTo(y.Length);
  }
}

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
  static StringBuilder output = new StringBuilder();
  static Dictionary<object, string> seen = new Dictionary<object, string>(new RefEq());

  static void Line(string path, string value) { output.Append(path).Append(' ').Append(value).Append('\n'); }

  static string Quote(string s) {
    var b = new StringBuilder("\"");
    foreach (char c in s) {
      if (c == '"' || c == '\\') b.Append('\\').Append(c);
      else if (c < 0x20 || c == 0x7F) b.Append("\\x").Append(((int)c).ToString("X2"));
      else b.Append(c);
    }
    return b.Append('"').ToString();
  }

  static bool Visit(string path, object v) {
    string first;
    if (seen.TryGetValue(v, out first)) {
      Line(path, "ref " + first);
      return false;
    }
    seen[v] = path;
    return true;
  }

  static void Dump(string path, object v) {
    if (v == null) { Line(path, "null"); return; }
    Type t = v.GetType();
    if (v is string) { Line(path, "string " + Quote((string)v)); return; }
    if (v is int) { Line(path, "int " + ((int)v).ToString(CultureInfo.InvariantCulture)); return; }
    if (v is long) { Line(path, "long " + ((long)v).ToString(CultureInfo.InvariantCulture)); return; }
    if (v is byte) { Line(path, "byte " + ((byte)v).ToString(CultureInfo.InvariantCulture)); return; }
    if (v is bool) { Line(path, (bool)v ? "bool true" : "bool false"); return; }
    if (v is float) { Line(path, "float 0x" + BitConverter.ToUInt32(BitConverter.GetBytes((float)v), 0).ToString("X8")); return; }
    if (v is double) { Line(path, "double 0x" + BitConverter.DoubleToInt64Bits((double)v).ToString("X16")); return; }
    if (v is decimal) { Line(path, "decimal " + ((decimal)v).ToString(CultureInfo.InvariantCulture)); return; }
    if (v is DateTime) {
      var d = (DateTime)v;
      Line(path, "datetime " + d.Ticks.ToString(CultureInfo.InvariantCulture) + " " + d.Kind);
      return;
    }
    if (t.IsEnum) { Line(path, "enum " + t.FullName + " " + Convert.ToInt64(v).ToString(CultureInfo.InvariantCulture)); return; }
    if (v is Type) {
      if (!Visit(path, v)) return;
      var ty = (Type)v;
      Line(path, "type " + ty.FullName + ", " + ty.Assembly.GetName().Name);
      return;
    }
    if (!Visit(path, v)) return;
    if (v is Array) {
      var a = (Array)v;
      Line(path, "array " + a.Length);
      for (int i = 0; i < a.Length; ++i) Dump(path + "[" + i + "]", a.GetValue(i));
      return;
    }
    if (t.IsGenericType && t.GetGenericTypeDefinition() == typeof(List<>)) {
      var l = (IList)v;
      Line(path, "list " + l.Count);
      for (int i = 0; i < l.Count; ++i) Dump(path + "[" + i + "]", l[i]);
      return;
    }
    if (v is IDictionary) {
      var d = (IDictionary)v;
      Line(path, "dict " + d.Count);
      var keys = new List<object>();
      foreach (object k in d.Keys) keys.Add(k);
      if (keys.Count > 0 && keys[0] is string) {
        var order = new Utf8Order();
        keys.Sort((a, b) => order.Compare((string)a, (string)b));
      } else {
        keys.Sort((a, b) => Convert.ToInt64(a).CompareTo(Convert.ToInt64(b)));
      }
      foreach (object k in keys) {
        string text = k is string ? Quote((string)k) : Convert.ToInt64(k).ToString(CultureInfo.InvariantCulture);
        Dump(path + "[" + text + "]", d[k]);
      }
      return;
    }
    Line(path, "object " + t.FullName);
    for (Type c = t; c != null && c != typeof(object); c = c.BaseType) {
      foreach (FieldInfo f in c.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic |
                                          BindingFlags.DeclaredOnly)) {
        if (f.IsNotSerialized) continue;
        Dump(path + "." + f.Name, f.GetValue(v));
      }
    }
  }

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

  static int Main(string[] args) {
    try {
      var formatter = new BinaryFormatter();
      if (args.Length == 2 && args[0] == "dump") {
        object root;
        using (var s = File.OpenRead(args[1])) root = formatter.Deserialize(s);
        Dump("root", root);
      } else if (args.Length == 2 && args[0] == "write-played") {
        var root = Played();
        using (var s = File.Create(args[1])) formatter.Serialize(s, root);
        Dump("root", root);
      } else if (args.Length == 2 && args[0] == "write-old-time") {
        var root = Played();
        root.Time.TycoonEventRaiseTime = 0;
        root.Time.CurrentFieldNames.Remove("TycoonEventRaiseTime");
        var selector = new SurrogateSelector();
        selector.AddSurrogate(typeof(TimeData), new StreamingContext(StreamingContextStates.All),
                              new TimeDataWithoutField { Missing = "TycoonEventRaiseTime" });
        formatter.SurrogateSelector = selector;
        using (var s = File.Create(args[1])) formatter.Serialize(s, root);
        Dump("root", root);
      } else {
        Console.Error.WriteLine("usage: dump FILE | write-played FILE | write-old-time FILE");
        return 2;
      }
    } catch (Exception e) {
      Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
      return 1;
    }
    var o = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
    o.Write(output.ToString());
    o.Flush();
    return 0;
  }
}
