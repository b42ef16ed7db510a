// The canonical dump of an object graph, shared by the .NET programs of the
// interop tests (compiled next to each program's own sources). It is the text
// our own dumper prints: one line per value, depth first, fields in declaration
// order (own fields, then the base's), dictionary entries sorted by key (strings
// in UTF-8 byte order), floats as bit patterns, a value seen before as
// "ref <first path>".
//   Of(root)                    the dump of `root`, paths starting at "root"
//   OfFile(formatter, file)     reads `file` and gives its dump
//   Write(formatter, file, root) writes `root` to `file` and gives its dump
//   Bench(formatter, n, file)   times n writes and n reads of the graph in `file`
//   Run(mode)                   runs one mode of a program and prints its text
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

public static class CanonicalDump {
  public static string Of(object root) {
    var walk = new Walk();
    walk.Dump("root", root);
    return walk.output.ToString();
  }

  public static string OfFile(BinaryFormatter formatter, string file) {
    object root;
    using (var s = File.OpenRead(file)) root = formatter.Deserialize(s);
    return Of(root);
  }

  public static string Write(BinaryFormatter formatter, string file, object root) {
    using (var s = File.Create(file)) formatter.Serialize(s, root);
    return Of(root);
  }

  // Reads `file`, then times `n` writes and `n` reads of its graph (after one
  // of each, so that compiling the formatter's code is not timed).
  public static string Bench(BinaryFormatter formatter, int n, string file) {
    object root;
    byte[] bytes = File.ReadAllBytes(file);
    using (var s = new MemoryStream(bytes)) root = formatter.Deserialize(s);
    using (var s = new MemoryStream()) formatter.Serialize(s, root);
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
    return "write_ms " + write.ToString("F3", CultureInfo.InvariantCulture) + "\n" +
           "read_ms " + read.ToString("F3", CultureInfo.InvariantCulture) + "\n" +
           "bytes " + bytes.Length.ToString(CultureInfo.InvariantCulture) + "\n";
  }

  // Prints the text `mode` gives to standard output as UTF-8 without a mark
  // and gives exit code 0; when it throws, prints the exception's type and
  // message to standard error instead and gives 1.
  public static int Run(Func<string> mode) {
    string text;
    try {
      text = mode();
    } catch (Exception e) {
      Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
      return 1;
    }
    var o = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
    o.Write(text);
    o.Flush();
    return 0;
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

  // One dump: its text and the path where each object was first seen.
  class Walk {
    public readonly StringBuilder output = new StringBuilder();
    readonly Dictionary<object, string> seen = new Dictionary<object, string>(new RefEq());

    void Line(string path, string value) { output.Append(path).Append(' ').Append(value).Append('\n'); }

    static string Quote(string s) {
      var b = new StringBuilder("\"");
      foreach (char c in s) {
        if (c == '"' || c == '\\') b.Append('\\').Append(c);
        else if (c < 0x20 || c == 0x7F) b.Append("\\x").Append(((int)c).ToString("X2"));
        else b.Append(c);
      }
      return b.Append('"').ToString();
    }

    bool Visit(string path, object v) {
      string first;
      if (seen.TryGetValue(v, out first)) {
        Line(path, "ref " + first);
        return false;
      }
      seen[v] = path;
      return true;
    }

    public void Dump(string path, object v) {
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
  }
}
