#pragma once
// Reads the fields of a village content file (the order cart, the food
// chain): each field that is missing or of the wrong kind is reported with
// its path and leaves the value as it was.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/math/Vec3.h"
#include "engine/serial/Json.h"

struct ContentFieldReader {
  using json = nlohmann::json;

  std::string_view source;
  // How the message ends: what keeps its default ("the cart keeps its default").
  std::string_view kept;

  void Bad(const std::string& path) const {
    eng::Log::Error(fmt::format("{}: \"{}\" cannot be read; {}", source, path, kept));
  }
  // The field, or null (reported unless it is optional).
  const json* At(const json& in, const char* key, const std::string& path, bool required = true) const {
    if (in.is_object() && in.contains(key)) return &in[key];
    if (required) Bad(path);
    return nullptr;
  }
  void Vec(const json& in, const char* key, const std::string& path, eng::Vec3& out) const {
    if (const json* v = At(in, key, path); v && !eng::Json::ReadVec3(*v, out)) Bad(path);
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
  // The group (an object) under that key; an empty one when it is missing.
  const json& Group(const json& in, const char* key, const std::string& path) const {
    static const json none = json::object();
    const json* g = At(in, key, path);
    return g && g->is_object() ? *g : none;
  }
};
