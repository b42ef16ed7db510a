/*
 * Turns a deserialized object graph into text, one line per value, each line holding the full path
 * from "root" and then the value. DumpGraph starts a walker at the root; the walker pops a value
 * from its stack, rebuilds the path, prints a line through the Dumper and pushes the children it
 * finds. The Dumper remembers the path at which each array, object and type was first printed, so
 * a later meeting prints "ref" and that path, which also ends cycles. Lists, dictionaries, enums
 * and type holders are printed by meaning rather than field by field. The first failure stops the
 * walk and no text is handed out.
 */
#include "engine/serial/nrbf/Dumper.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

namespace eng::nrbf {

// Appends the value unescaped, so string text has to go through Quote first or a line break in it
// would split the line.
void Dumper::Line(std::string_view path, std::string_view value) {
  text_.append(path);
  text_.push_back(' ');
  text_.append(value);
  text_.push_back('\n');
}

// try_emplace keeps the path stored first, so every later "ref" names the same place. True means
// the caller must print the value; false means the "ref" line is already written and the caller
// must stop.
bool Dumper::Visit(std::string_view path, const void* identity, const void* tag) {
  auto [it, fresh] = seen_.try_emplace(Key{identity, tag}, path);
  if (!fresh) Line(path, "ref " + it->second);
  return fresh;
}

// Same contract as Visit, but equality is by text, so two separate nodes with equal content share
// one entry.
bool Dumper::VisitKey(std::string_view path, const std::string& key) {
  auto [it, fresh] = seenKeys_.try_emplace(key, path);
  if (!fresh) Line(path, "ref " + it->second);
  return fresh;
}

std::string Dumper::Quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would pass
    // the test below 0x20. They are copied unchanged; a tab becomes \x09.
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (u < 0x20 || u == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
  return out;
}

std::string Dumper::FloatText(float v) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &v, 4);
  char buf[32];
  std::snprintf(buf, sizeof buf, "float 0x%08" PRIX32, bits);
  return buf;
}

std::string Dumper::DoubleText(double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, 8);
  char buf[40];
  std::snprintf(buf, sizeof buf, "double 0x%016" PRIX64, bits);
  return buf;
}

// The top two bits hold the kind and the low 62 the ticks. A raw value of 0x4000000000000005 gives
// kind 1 and prints "datetime 5 Utc"; kinds 2 and 3 both print as Local.
std::string Dumper::DateTimeText(std::int64_t raw) {
  auto u = static_cast<std::uint64_t>(raw);
  std::uint64_t ticks = u & 0x3FFFFFFFFFFFFFFFull;
  std::uint64_t kind = u >> 62;
  const char* name = kind == 0 ? "Unspecified" : kind == 1 ? "Utc" : "Local";
  return "datetime " + std::to_string(ticks) + " " + name;
}

// Keeps the assembly name up to its first comma: "Core, Version=1" becomes "Core". Without a
// comma, find returns npos and substr keeps the whole name.
std::string Dumper::TypeText(std::string_view fullName, std::string_view assemblyName) {
  std::string_view simple = assemblyName.substr(0, assemblyName.find(','));
  return "type " + std::string(fullName) + ", " + std::string(simple);
}

namespace {

// Every line carries its whole path, so the text grows with the square of the
// nesting: deeper graphs are refused (no game graph comes near this).
constexpr std::size_t kMaxDumpDepth = 2000;

// Walks the graph depth first without recursion: a stack of values still to
// print, each with its path segment and depth, and one path buffer whose
// prefix up to a depth is the path of the last value printed at that depth.
class GraphDumper {
 public:
  GraphDumper(const Graph& g, Dumper& d) : g_(g), d_(d) {}
  std::string error;

  bool Run(const Value& root) {
    pending_.push_back(Item{"root", &root, 0});
    while (!pending_.empty()) {
      // Moved out before the pop because Visit pushes onto pending_, which may reallocate and
      // would leave a reference into it dangling.
      const Item item = std::move(pending_.back());
      pending_.pop_back();
      if (item.depth > kMaxDumpDepth)
        return Fail("graph too deep to dump (more than " + std::to_string(kMaxDumpDepth) + " levels)");
      if (prefix_.size() <= item.depth) prefix_.resize(item.depth + 1);
      // Cuts the path back to the parent's length. Children are popped before anything below them
      // on the stack, so the last length stored at depth - 1 is the parent's. After "root.A[0]",
      // the item ".B" at depth 1 cuts to prefix_[0] = 4 and gives "root.B".
      path_.resize(item.depth == 0 ? 0 : prefix_[item.depth - 1]);
      path_ += item.segment;
      prefix_[item.depth] = path_.size();
      if (!Visit(*item.value, item.depth)) return false;
    }
    return true;
  }

 private:
  struct Item {
    std::string segment;  // ".Field", "[3]", "[key]" or "root"
    const Value* value;
    std::size_t depth;
  };

  // Prints one value and queues what it holds.
  bool Visit(const Value& v, std::size_t depth) {
    const std::string& path = path_;
    switch (v.kind) {
      case Value::Kind::Null:
        d_.Line(path, "null");
        return true;
      case Value::Kind::Primitive:
        d_.Line(path, PrimitiveText(v));
        return true;
      case Value::Kind::Reference:
        break;
    }
    const Node* n = g_.Find(v.ref);
    if (!n) return Fail("dangling reference");
    // Strings skip the seen check, so a shared string is printed in full at each place.
    if (n->kind == Node::Kind::String) {
      d_.Line(path, "string " + Dumper::Quote(n->text));
      return true;
    }
    if (n->kind == Node::Kind::Array) {
      // Recorded before the elements are queued, so an array that contains itself meets its own
      // entry and ends in a "ref" line.
      if (!d_.Visit(path, n, nullptr)) return true;
      d_.Line(path, "array " + std::to_string(n->values.size()));
      QueueIndexed(n->values, n->values.size(), depth);
      return true;
    }
    const ClassMeta& m = g_.MetaOf(*n);
    // A class whose sole member is a primitive value__ is a boxed enum. It fits on one line, so it
    // is tested before the seen check and its number is repeated wherever it occurs.
    if (m.memberNames.size() == 1 && m.memberNames[0] == "value__" && !n->values.empty() &&
        n->values[0].kind == Value::Kind::Primitive) {
      d_.Line(path, "enum " + m.name + " " + std::to_string(n->values[0].Signed()));
      return true;
    }
    // Types are matched by content, not by node. The key uses the full assembly text though the
    // line shows just the simple name, and the newline keeps the two parts from running together.
    if (m.name == "System.UnitySerializationHolder") {
      std::string data = StringMember(*n, "Data"), assembly = StringMember(*n, "AssemblyName");
      if (!d_.VisitKey(path, data + "\n" + assembly)) return true;
      d_.Line(path, Dumper::TypeText(data, assembly));
      return true;
    }
    if (!d_.Visit(path, n, nullptr)) return true;
    if (m.name.rfind("System.Collections.Generic.List`1", 0) == 0) return List(*n, depth);
    if (m.name.rfind("System.Collections.Generic.Dictionary`2", 0) == 0) return Dictionary(*n, depth);
    d_.Line(path, "object " + m.name);
    const std::size_t count = std::min(m.memberNames.size(), n->values.size());
    // Pushed last to first because the stack pops the newest item first, which prints members in
    // declaration order. Testing before the decrement lets the unsigned index stop at zero, also
    // when count is 0.
    for (std::size_t i = count; i-- > 0;)
      pending_.push_back(Item{"." + std::string(m.memberNames[i]), &n->values[i], depth + 1});
    return true;
  }

  // Queues the first `count` values as "[0]", "[1]", ... (printed in that order).
  void QueueIndexed(std::span<const Value> values, std::size_t count, std::size_t depth) {
    for (std::size_t i = count; i-- > 0;)
      pending_.push_back(Item{"[" + std::to_string(i) + "]", &values[i], depth + 1});
  }

  // Keeps the first message and returns false, so callers can fail in a single return statement.
  bool Fail(std::string m) {
    if (error.empty()) error = std::move(m);
    return false;
  }
  std::string PrimitiveText(const Value& v) const {
    switch (v.prim) {
      case PrimitiveType::Boolean:
        return v.Bits() ? "bool true" : "bool false";
      case PrimitiveType::Byte:
        return "byte " + std::to_string(v.Bits());
      case PrimitiveType::SByte:
        return "sbyte " + std::to_string(v.Signed());
      case PrimitiveType::Int16:
        return "short " + std::to_string(v.Signed());
      case PrimitiveType::UInt16:
        return "ushort " + std::to_string(v.Bits());
      case PrimitiveType::Int32:
        return "int " + std::to_string(v.Signed());
      case PrimitiveType::UInt32:
        return "uint " + std::to_string(v.Bits());
      case PrimitiveType::Int64:
        return "long " + std::to_string(v.Signed());
      case PrimitiveType::UInt64:
        return "ulong " + std::to_string(v.Bits());
      case PrimitiveType::TimeSpan:
        return "timespan " + std::to_string(v.Signed());
      case PrimitiveType::Single: {
        float f = 0;
        auto b = static_cast<std::uint32_t>(v.Bits());
        std::memcpy(&f, &b, 4);
        return Dumper::FloatText(f);
      }
      case PrimitiveType::Double: {
        double x = 0;
        const std::uint64_t bits = v.Bits();
        std::memcpy(&x, &bits, 8);
        return Dumper::DoubleText(x);
      }
      case PrimitiveType::DateTime:
        return Dumper::DateTimeText(static_cast<std::int64_t>(v.Bits()));
      // For Decimal and Char the bits are an index into the graph's text table, not the value
      // itself.
      case PrimitiveType::Decimal:
        return "decimal " + std::string(g_.texts[v.Bits()]);
      case PrimitiveType::Char:
        return "char " + Dumper::Quote(g_.texts[v.Bits()]);
      default:
        return "?";
    }
  }
  // Gives an empty string when the lookup finds nothing or the target is not a string, so the
  // caller needs no null checks.
  std::string StringMember(const Node& n, std::string_view name) const {
    const Value* v = g_.Member(n, name);
    const Node* s = v ? g_.Deref(*v) : nullptr;
    return s && s->kind == Node::Kind::String ? std::string(s->text) : std::string();
  }
  // Prints the first _size elements and leaves out spare capacity: _size 3 with four _items gives
  // "list 3" and [0] to [2]. A missing _size counts as 0 and a missing array as capacity 0, so a
  // count above 0 past the check guarantees that array is not null. Elements hang directly under
  // the list's path, with no "._items" step.
  bool List(const Node& n, std::size_t depth) {
    const Value* size = g_.Member(n, "_size");
    const Value* items = g_.Member(n, "_items");
    std::int64_t count = size && size->kind == Value::Kind::Primitive ? size->Signed() : 0;
    const Node* array = items ? g_.Deref(*items) : nullptr;
    std::size_t capacity = array && array->kind == Node::Kind::Array ? array->values.size() : 0;
    if (count < 0 || static_cast<std::uint64_t>(count) > capacity)
      return Fail("List _size is outside its _items");
    d_.Line(path_, "list " + std::to_string(count));
    if (count > 0) QueueIndexed(array->values, static_cast<std::size_t>(count), depth);
    return true;
  }
  // The text is the label shown in the path; sorting uses number or raw instead, so escapes added
  // by Quote don't affect the order.
  struct Entry {
    bool numeric;
    std::int64_t number;
    std::string text;
    std::string raw;
    const Value* value;
  };
  // Accepts primitives, strings and boxed enums, and fills everything but the value pointer. Other
  // keys stop the dump, as they have no short label for a path.
  bool KeyOf(const Value& k, Entry& e) {
    if (k.kind == Value::Kind::Primitive) {
      e.numeric = true;
      e.number = k.Signed();
      e.text = std::to_string(e.number);
      return true;
    }
    const Node* n = g_.Deref(k);
    if (!n) return Fail("dictionary key is null");
    if (n->kind == Node::Kind::String) {
      e.numeric = false;
      e.raw = n->text;
      e.text = Dumper::Quote(n->text);
      return true;
    }
    const Value* boxed = g_.Member(*n, "value__");
    if (!boxed || boxed->kind != Value::Kind::Primitive) return Fail("unsupported dictionary key");
    e.numeric = true;
    e.number = boxed->Signed();
    e.text = std::to_string(e.number);
    return true;
  }
  bool Dictionary(const Node& n, std::size_t depth) {
    const Value* hash = g_.Member(n, "HashSize");
    const Value* pairs = g_.Member(n, "KeyValuePairs");
    std::vector<Entry> entries;
    // A zero or missing HashSize means an empty dictionary: "dict 0" is printed and KeyValuePairs
    // is not required.
    if (hash && hash->kind == Value::Kind::Primitive && hash->Signed() != 0) {
      if (!pairs) return Fail("Member 'KeyValuePairs' was not found.");
      const Node* array = g_.Deref(*pairs);
      if (!array || array->kind != Node::Kind::Array) return Fail("KeyValuePairs is not an array");
      for (const Value& slot : array->values) {
        const Node* pair = g_.Deref(slot);
        if (!pair || pair->kind != Node::Kind::Class) return Fail("dictionary pair is not an object");
        const Value* key = g_.Member(*pair, "key");
        const Value* value = g_.Member(*pair, "value");
        if (!key || !value) return Fail("dictionary pair without key or value");
        Entry e{};
        if (!KeyOf(*key, e)) return false;
        e.value = value;
        entries.push_back(std::move(e));
      }
    }
    // Sorting makes the output independent of the stored pair order. Numbers compare by value, so
    // 2 comes before 10, which text order would reverse.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.numeric ? a.number < b.number : a.raw < b.raw; });
    d_.Line(path_, "dict " + std::to_string(entries.size()));
    // The entries vector dies on return, but each item copies its label and its value pointer
    // leads into the graph, so queued items stay valid.
    for (std::size_t i = entries.size(); i-- > 0;)
      pending_.push_back(Item{"[" + entries[i].text + "]", entries[i].value, depth + 1});
    return true;
  }

  const Graph& g_;
  Dumper& d_;
  std::vector<Item> pending_;
  std::string path_;
  std::vector<std::size_t> prefix_;  // path_ length at each depth
};

}  // namespace

// On failure error is set and out keeps its old content; on success error is left alone. The root
// is wrapped as a reference so that it takes the same lookup and dangling check as other nodes,
// and it must outlive Run, whose stack holds its address.
bool DumpGraph(const Graph& graph, std::string& out, std::string& error) {
  Dumper d;
  GraphDumper walker(graph, d);
  Value root{Value::Kind::Reference, PrimitiveType::None, graph.rootId, 0};
  if (!walker.Run(root)) {
    error = walker.error;
    return false;
  }
  out = d.Text();
  return true;
}

}  // namespace eng::nrbf
