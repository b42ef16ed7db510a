#pragma once
// Reads the values of a designer's JSON file one by one: a value that is
// missing or of the wrong kind is reported as "<source>: "<path>" cannot be
// read; <what> keeps its default" and the value left as it was.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/math/Vec3.h"
#include "engine/serial/Json.h"

struct ContentReader {
  using json = nlohmann::json;

  std::string_view source;
  // What keeps its default, in the messages ("the cart").
  std::string_view what = "it";

  void Bad(const std::string& path) const {
    eng::Log::Error(fmt::format("{}: \"{}\" cannot be read; {} keeps its default", source, path, what));
  }
  const json* At(const json& in, const char* key, const std::string& path) const {
    if (!in.is_object() || !in.contains(key)) {
      Bad(path);
      return nullptr;
    }
    return &in[key];
  }
  void Vec(const json& in, const char* key, const std::string& path, eng::Vec3& out) const {
    const json* v = At(in, key, path);
    if (v && !eng::Json::ReadVec3(*v, out)) Bad(path);
  }
  template <class T>
  void Number(const json& in, const char* key, const std::string& path, T& out) const {
    const json* v = At(in, key, path);
    if (!v) return;
    if (!v->is_number()) return Bad(path);
    out = v->get<T>();
  }
  void Text(const json& in, const char* key, const std::string& path, std::string& out) const {
    const json* v = At(in, key, path);
    if (!v) return;
    if (!v->is_string() || v->get<std::string>().empty()) return Bad(path);
    out = v->get<std::string>();
  }
  // The object under `key` of `in`; an empty value when it is missing (reported).
  const json& Group(const json& in, const char* key) const {
    static const json none;
    const json* g = At(in, key, key);
    return g ? *g : none;
  }
};
