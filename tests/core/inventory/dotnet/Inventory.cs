// C# mirror of the "Inventory" file's classes, compiled under the game's
// library name by the inventory interop test. Class, field and namespace
// names are the file format.
using System;
using System.Collections.Generic;

namespace Wrenfall.InventoryPlugin {

public interface IInventoryItem {
  string Name { get; set; }
  int Quantity { get; set; }
  void Add(int amount);
  void Remove(int amount);
  bool Check(int amount);
}

[Serializable]
public class InventoryItem : IInventoryItem {
  private string name;
  private int quantity;

  public InventoryItem(string name, int quantity) {
    this.name = name;
    this.quantity = quantity;
  }

  public virtual string Name { get { return name; } set { name = value; } }
  public virtual int Quantity { get { return quantity; } set { quantity = value; } }
  public virtual void Add(int amount) { quantity += amount; }
  public virtual void Remove(int amount) { quantity -= amount; }
  public virtual bool Check(int amount) { return quantity >= amount; }
}

[Serializable]
public class Inventory {
  public Dictionary<int, IInventoryItem> items = new Dictionary<int, IInventoryItem>();
}

}
