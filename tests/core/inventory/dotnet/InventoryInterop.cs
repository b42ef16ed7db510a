// Test program of the inventory interop test, compiled with Inventory.cs and the
// shared dumper (tests/engine/serial/nrbf/dotnet/CanonicalDump.cs):
//   dump FILE   reads FILE with .NET's formatter and prints the canonical dump
//   write FILE  writes an inventory (GEM 7, STONE_CUT 40, FOOD -3, WOOD 12) and prints its dump
using System;
using System.Runtime.Serialization.Formatters.Binary;
using Wrenfall.InventoryPlugin;

static class Program {
  static Inventory Written() {
    var root = new Inventory();
    root.items[6] = new InventoryItem("GEM", 7);
    root.items[3] = new InventoryItem("STONE_CUT", 40);
    root.items[5] = new InventoryItem("FOOD", -3);
    root.items[9] = new InventoryItem("WOOD", 12);
    return root;
  }

  static int Main(string[] args) {
    var formatter = new BinaryFormatter();
    if (args.Length == 2 && args[0] == "dump") return CanonicalDump.Run(() => CanonicalDump.OfFile(formatter, args[1]));
    if (args.Length == 2 && args[0] == "write")
      return CanonicalDump.Run(() => CanonicalDump.Write(formatter, args[1], Written()));
    Console.Error.WriteLine("usage: dump FILE | write FILE");
    return 2;
  }
}
