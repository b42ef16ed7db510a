#pragma once
// Save-file codec: writes an object graph described by field tables
// (engine/serial/ClassMap.h) as an MS-NRBF stream and reads one back.
//
//   std::vector<std::uint8_t> bytes = eng::nrbf::Serialize(*gameData);
//   eng::nrbf::Loaded<GameData> r = eng::nrbf::Deserialize<GameData>(bytes);
//   if (!r) eng::Log::Warning("..." + r.error);
//
// Reading never throws and never publishes a half-read graph: on any failure
// the result holds no object and a message.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"
#include "engine/serial/nrbf/Reader.h"

namespace eng::nrbf {

template <class T>
struct Loaded {
  std::shared_ptr<T> value;
  std::string error;
  explicit operator bool() const { return value != nullptr; }
};

// Writes `root` and everything it reaches; the same graph gives the same bytes.
template <class T>
std::vector<std::uint8_t> Serialize(const T& root) {
  auto [cls, object] = RuntimeClass(ClassMap<T>::Info(), &root);
  Writer w;
  w.WriteGraph(object, cls, &WriteClassObject, object, cls);
  return w.Take();
}

// Binds a checked generic graph whose root must be of class T.
template <class T>
Loaded<T> Bind(const Graph& graph) {
  Loaded<T> out;
  Binder b(graph);
  Value root{Value::Kind::Reference, PrimitiveType::None, graph.rootId, 0};
  const Node* node = graph.Root();
  const ClassInfo& cls = ClassMap<T>::Info();
  if (!node || node->kind != Node::Kind::Class) {
    out.error = "wrong root type: the root is not an object of class " + cls.Name();
    return out;
  }
  if (graph.MetaOf(*node).name != cls.Name()) {
    bool derived = false;
    for (const auto& d : cls.Derived()) derived = derived || d.cls().Name() == graph.MetaOf(*node).name;
    if (!derived) {
      out.error = "wrong root type: " + graph.MetaOf(*node).name + " where " + cls.Name() + " was asked for";
      return out;
    }
  }
  std::shared_ptr<T> value;
  if (!ValueCodec<std::shared_ptr<T>>::Read(b, root, value) || !b.Drain()) {
    out.error = b.Error();
    return out;
  }
  out.value = std::move(value);
  return out;
}

template <class T>
Loaded<T> Deserialize(std::span<const std::uint8_t> bytes) {
  Graph graph;
  std::string error;
  if (!ReadGraph(bytes, graph, error)) return Loaded<T>{nullptr, std::move(error)};
  return Bind<T>(graph);
}

// Canonical dump (Dumper.h) of an object graph in memory.
template <class T>
std::string DumpObject(const T& root) {
  Dumper d;
  auto [cls, object] = RuntimeClass(ClassMap<T>::Info(), &root);
  d.Visit("root", object, cls);
  d.Line("root", "object " + cls->Name());
  for (const auto& f : cls->Fields()) f->Dump(d, "root." + f->Name(), object);
  return d.Text();
}

// Reads a stream and dumps its generic graph; false with `error` on a bad stream.
bool DumpBytes(std::span<const std::uint8_t> bytes, std::string& out, std::string& error);

}  // namespace eng::nrbf
