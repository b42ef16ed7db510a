// .NET mirror of the save codec's test model (tests/engine/serial/nrbf/TestModel.h).
// Compiled by the interop tests with mcs under the game's library name, so that
// the formatter resolves both the classes and the System.Type values.
//   dump FILE      read FILE with BinaryFormatter and print the canonical dump
//   write FILE     write this program's fixture to FILE and print its dump
//   bench N FILE   read FILE, then time N writes and N reads of that graph
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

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
    try {
      var formatter = new BinaryFormatter();
      if (args.Length == 2 && args[0] == "dump") {
        object root;
        using (var s = File.OpenRead(args[1])) root = formatter.Deserialize(s);
        Dump("root", root);
      } else if (args.Length == 2 && args[0] == "write") {
        var root = Fixture();
        using (var s = File.Create(args[1])) formatter.Serialize(s, root);
        Dump("root", root);
      } else if (args.Length == 3 && args[0] == "bench") {
        int n = int.Parse(args[1], CultureInfo.InvariantCulture);
        object root;
        byte[] bytes = File.ReadAllBytes(args[2]);
        using (var s = new MemoryStream(bytes)) root = formatter.Deserialize(s);
        var watch = Stopwatch.StartNew();
        for (int i = 0; i < n; ++i) {
          var s = new MemoryStream();
          formatter.Serialize(s, root);
          bytes = s.ToArray();
        }
        double write = watch.Elapsed.TotalMilliseconds / n;
        watch.Restart();
        for (int i = 0; i < n; ++i) {
          using (var s = new MemoryStream(bytes)) formatter.Deserialize(s);
        }
        double read = watch.Elapsed.TotalMilliseconds / n;
        output.Append("write_ms ").Append(write.ToString("F3", CultureInfo.InvariantCulture)).Append('\n');
        output.Append("read_ms ").Append(read.ToString("F3", CultureInfo.InvariantCulture)).Append('\n');
        output.Append("bytes ").Append(bytes.Length).Append('\n');
      } else {
        Console.Error.WriteLine("usage: dump FILE | write FILE | bench N FILE");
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
