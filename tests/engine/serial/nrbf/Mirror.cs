// .NET mirror of the save codec's test model (tests/engine/serial/nrbf/TestModel.h).
// Compiled by the interop tests with mcs under the game's library name, so that
// the formatter resolves both the classes and the System.Type values, together
// with dotnet/CanonicalDump.cs.
//   dump FILE      read FILE with BinaryFormatter and print the canonical dump
//   write FILE     write this program's fixture to FILE and print its dump
//   bench N FILE   read FILE, then time N writes and N reads of that graph
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

public enum KingdomFamily { None = 0, Red = 1, Blue = 2, Green = 3 }
public enum LandLevel : byte { Village = 0, Town = 1, City = 2 }

[Serializable]
public class BaseData {
  public List<string> CurrentFieldNames;
  public List<string> PreviousFieldNames;
  public List<Type> CurrentFieldTypes;

  public void Stamp() {
    CurrentFieldNames = new List<string>();
    CurrentFieldTypes = new List<Type>();
    foreach (FieldInfo f in GetType().GetFields(BindingFlags.Public | BindingFlags.Instance)) {
      CurrentFieldNames.Add(f.Name);
      CurrentFieldTypes.Add(f.FieldType);
    }
    CurrentFieldTypes.Add(typeof(Action));
    PreviousFieldNames = CurrentFieldNames;
  }
}

[Serializable]
public class NodeData {
  public int Index;
  public string Name;
  public LandData Land;
}

[Serializable]
public class LandData : BaseData {
  public int Id;
  public LandLevel Level;
  public KingdomFamily Owner;
  public decimal Gold;
  public string Title;
  public NodeData Node;
}

[Serializable]
public class Vector3DataType {
  public float X, Y, Z;
}

namespace Inventory {
public interface IInventoryItem { int Amount(); }

[Serializable]
public class InventoryItem : IInventoryItem {
  public string ItemId;
  public int Count;
  public int Amount() { return Count; }
}
}

[Serializable]
public class TimeData : BaseData {
  public DateTime CurrentDate = new DateTime(600, 1, 1);
  public static Action OnNewYear;
  public float TreeTime;
  public float TycoonEventRaiseTime = 120;
  public bool IsMoneyCounterActive;
}

[Serializable]
public class ModelRoot : BaseData {
  public int LevelNumber;
  public long LongValue;
  public byte ByteValue;
  public float FloatValue;
  public double DoubleValue;
  public bool Flag;
  public decimal Money;
  public DateTime LocalDate;
  public DateTime UtcDate;
  public string Title;
  public string Missing;
  public string Empty;
  public KingdomFamily Family;
  public LandLevel Level;
  public TimeData Time;
  public TimeData NoTime;
  public Vector3DataType Offset;
  public List<LandData> Lands;
  public NodeData[] Nodes;
  public List<int> Numbers;
  public List<float> Floats;
  public int[] IntArray;
  public bool[] Flags;
  public string[] Names;
  public List<Type> Types;
  public List<string> EmptyA;
  public List<string> EmptyB;
  public Dictionary<string, int> IntegerValues;
  public Dictionary<string, decimal> DecimalValues;
  public Dictionary<int, string> ByNumber;
  public Dictionary<KingdomFamily, int> ByFamily;
  public Dictionary<int, Inventory.IInventoryItem> Items;
}

static class Program {
  static ModelRoot Fixture() {
    var root = new ModelRoot();
    root.Stamp();
    root.LevelNumber = 42;
    root.LongValue = long.MinValue;
    root.ByteValue = 255;
    root.FloatValue = float.NaN;
    root.DoubleValue = -0.0;
    root.Flag = true;
    root.Money = 1234.5600m;
    root.LocalDate = new DateTime(2024, 3, 5, 7, 4, 9, DateTimeKind.Local);
    root.UtcDate = new DateTime(1999, 12, 31, 23, 59, 59, DateTimeKind.Utc);
    root.Title = "Königreich «Ærø» 王国 \"q\"\t";
    root.Empty = "";
    root.Family = KingdomFamily.Green;
    root.Level = LandLevel.Town;
    root.Time = new TimeData();
    root.Time.Stamp();
    root.Time.TreeTime = float.PositiveInfinity;
    root.Offset = new Vector3DataType { X = 1.5f, Y = float.NegativeInfinity, Z = -0.0f };
    root.Lands = new List<LandData>();
    var nodes = new List<NodeData>();
    string[] golds = { "-1.50", "0.0000000000000000000000000001", "79228162514264337593543950335" };
    string tycoon = "Tycoon";
    for (int i = 0; i < 3; ++i) {
      var land = new LandData { Id = 10 + i, Level = (LandLevel)i, Owner = (KingdomFamily)(i + 1) };
      land.Stamp();
      land.Gold = decimal.Parse(golds[i], CultureInfo.InvariantCulture);
      land.Title = i == 1 ? null : tycoon;  // the same instance again
      var node = new NodeData { Index = i, Name = "N" + i, Land = land };
      land.Node = node;
      root.Lands.Add(land);
      nodes.Add(node);
    }
    root.Nodes = new NodeData[] { nodes[0], nodes[1], null, null, nodes[2], nodes[0] };
    root.Numbers = new List<int> { 1, -2, 3 };
    root.Numbers.Add(4);
    root.Numbers.Add(5);  // capacity 8, _version > count
    root.Floats = new List<float> { float.NaN, -0.0f, float.PositiveInfinity, float.NegativeInfinity };
    root.IntArray = new int[] { 5, 6, int.MaxValue };
    root.Flags = new bool[] { true, false };
    root.Names = new string[] { "a", null, "ü", "" };
    root.Types = new List<Type> { typeof(int), typeof(LandData), typeof(int), null, typeof(List<string>),
                                  typeof(LandData[]), typeof(KingdomFamily) };
    root.EmptyA = new List<string>();
    root.EmptyB = new List<string>();  // shares the runtime's empty array with EmptyA
    root.IntegerValues = new Dictionary<string, int> { { "zeta", 1 }, { "alpha", 2 }, { "Ωmega", 3 }, { "gone", 4 } };
    root.IntegerValues.Remove("gone");
    root.DecimalValues = new Dictionary<string, decimal>();
    root.ByNumber = new Dictionary<int, string> { { 3, "three" }, { -1, null }, { 89, tycoon } };
    root.ByFamily = new Dictionary<KingdomFamily, int> { { KingdomFamily.Green, 30 }, { KingdomFamily.Red, 10 } };
    var item = new Inventory.InventoryItem { ItemId = "sword", Count = 2 };
    root.Items = new Dictionary<int, Inventory.IInventoryItem> { { 1, item }, { 2, item } };
    return root;
  }

  static int Main(string[] args) {
    var formatter = new BinaryFormatter();
    if (args.Length == 2 && args[0] == "dump") return CanonicalDump.Run(() => CanonicalDump.OfFile(formatter, args[1]));
    if (args.Length == 2 && args[0] == "write")
      return CanonicalDump.Run(() => CanonicalDump.Write(formatter, args[1], Fixture()));
    if (args.Length == 3 && args[0] == "bench")
      return CanonicalDump.Run(() => CanonicalDump.Bench(formatter, int.Parse(args[1], CultureInfo.InvariantCulture), args[2]));
    Console.Error.WriteLine("usage: dump FILE | write FILE | bench N FILE");
    return 2;
  }
}
