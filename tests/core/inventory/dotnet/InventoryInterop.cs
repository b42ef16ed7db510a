// Test program of the inventory interop test, compiled with Inventory.cs:
//   dump FILE   reads FILE with .NET's formatter and prints the canonical dump
//   write FILE  writes an inventory (GEM 7, STONE_CUT 40, FOOD -3, WOOD 12) and prints its dump
// The dump is the text our own dumper prints: one line per value, depth first,
// fields in declaration order, dictionary entries sorted by key.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using Wrenfall.InventoryPlugin;

class RefEq : IEqualityComparer<object> {
  public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
  public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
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

  static void Dump(string path, object v) {
    if (v == null) { Line(path, "null"); return; }
    if (v is string) { Line(path, "string " + Quote((string)v)); return; }
    if (v is int) { Line(path, "int " + ((int)v).ToString(CultureInfo.InvariantCulture)); return; }
    string first;
    if (seen.TryGetValue(v, out first)) { Line(path, "ref " + first); return; }
    seen[v] = path;
    if (v is IDictionary) {
      var d = (IDictionary)v;
      Line(path, "dict " + d.Count);
      var keys = new List<int>();
      foreach (object k in d.Keys) keys.Add((int)k);
      keys.Sort();
      foreach (int k in keys) Dump(path + "[" + k.ToString(CultureInfo.InvariantCulture) + "]", d[k]);
      return;
    }
    Type t = v.GetType();
    Line(path, "object " + t.FullName);
    foreach (FieldInfo f in t.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic |
                                        BindingFlags.DeclaredOnly))
      Dump(path + "." + f.Name, f.GetValue(v));
  }

  static int Main(string[] args) {
    try {
      var formatter = new BinaryFormatter();
      if (args.Length == 2 && args[0] == "dump") {
        object root;
        using (var s = File.OpenRead(args[1])) root = formatter.Deserialize(s);
        Dump("root", root);
      } else if (args.Length == 2 && args[0] == "write") {
        var root = new Inventory();
        root.items[6] = new InventoryItem("GEM", 7);
        root.items[3] = new InventoryItem("STONE_CUT", 40);
        root.items[5] = new InventoryItem("FOOD", -3);
        root.items[9] = new InventoryItem("WOOD", 12);
        using (var s = File.Create(args[1])) formatter.Serialize(s, root);
        Dump("root", root);
      } else {
        Console.Error.WriteLine("usage: dump FILE | write FILE");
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
