/*
 * Reads the description of birds, clouds, fires, the fireman, incidents and timing from JSON into
 * a template that starts out with usable defaults. Load fetches the text, and Parse passes each
 * section to its own function, so a bad section does not stop the others. The shared Reader holds
 * the checks and the error prefix. List entries are built in a local record and appended only when
 * complete, whereas single settings overwrite their default.
 */
#include "village/scene/AmbientLifeTemplate.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace {

using json = nlohmann::json;

// The helpers test contains before indexing, because nlohmann's const operator[] must not be given
// an absent key.
struct Reader {
  std::string_view source;

  void Bad(const std::string& what) const { eng::Log::Error(fmt::format("{}: {}", source, what)); }
  // The array under key; empty (and reported unless optional) otherwise.
  const json& List(const json& in, const char* key) const {
    // The static empty array gives the returned reference something lasting to point to when there
    // is no list.
    static const json none = json::array();
    if (!in.contains(key)) return none;
    if (!in[key].is_array()) {
      Bad(fmt::format("\"{}\" is not a list; it is left out", key));
      return none;
    }
    return in[key];
  }
  // Reports nothing itself; the caller knows which entry is affected and words the message.
  bool Vec(const json& in, const char* key, eng::Vec3& out) const {
    return in.contains(key) && eng::Json::ReadVec3(in[key], out);
  }
  // An empty string counts as missing, and out is written only on success.
  bool Text(const json& in, const char* key, std::string& out) const {
    if (!in.contains(key) || !in[key].is_string() || in[key].get<std::string>().empty()) return false;
    out = in[key].get<std::string>();
    return true;
  }
  // An absent key silently keeps the default, while a negative or non-numeric value is reported
  // and keeps it too. Zero is accepted.
  void Seconds(const json& in, const char* key, float& out) const {
    if (!in.contains(key)) return;
    if (!in[key].is_number() || in[key].get<double>() < 0) {
      Bad(fmt::format("\"{}\" is not a number of seconds; it keeps {}", key, out));
      return;
    }
    out = in[key].get<float>();
  }
};

// A path is taken whole or not at all: one bad point among three drops all three. An empty point
// list is accepted.
void ReadBirds(const Reader& r, const json& birds, AmbientLifeTemplate& out) {
  if (!birds.is_object()) return;
  for (const json& path : r.List(birds, "paths")) {
    AmbientLifeTemplate::BirdPath p;
    // The name is read first so that the message can still show it when the points are bad.
    const bool named = path.is_object() && r.Text(path, "name", p.name);
    bool good = named && path.contains("points") && path["points"].is_array();
    // The empty array stands in when the entry is already bad, so a missing "points" is never
    // indexed.
    for (const json& point : good ? path["points"] : json::array()) {
      eng::Vec3 v;
      if (!eng::Json::ReadVec3(point, v)) good = false;
      p.points.push_back(v);
    }
    if (!good) {
      r.Bad(fmt::format("the bird path \"{}\" has no name or a bad point; it is left out", p.name));
      continue;
    }
    out.birdPaths.push_back(std::move(p));
  }
}

// A group needs a name, a place and a list of pieces, and one unreadable piece drops it. The id
// and the delay are optional.
void ReadClouds(const Reader& r, const json& root, AmbientLifeTemplate& out) {
  for (const json& group : r.List(root, "clouds")) {
    AmbientLifeTemplate::CloudGroup g;
    bool good = group.is_object() && r.Text(group, "name", g.name) && r.Vec(group, "at", g.at) &&
                group.contains("pieces") && group["pieces"].is_array();
    // The id is only compared, never stored. A group's number is the count of groups accepted
    // before it, so if the second of three is dropped, the third, with id 2, is reported as group
    // 1 but still kept.
    if (good && group.contains("id") &&
        (!group["id"].is_number_integer() || group["id"].get<int>() != static_cast<int>(out.clouds.size())))
      r.Bad(fmt::format("the cloud group \"{}\" says id {} but is group {}; the village numbers it {}",
                        g.name, group["id"].dump(), out.clouds.size(), out.clouds.size()));
    if (good) r.Seconds(group, "delay", g.delay);
    for (const json& piece : good ? group["pieces"] : json::array()) {
      eng::Vec3 v;
      if (!eng::Json::ReadVec3(piece, v)) good = false;
      g.pieces.push_back(v);
    }
    if (!good) {
      r.Bad(fmt::format("the cloud group \"{}\" has no name, place or pieces, or a bad piece; it is left out",
                        g.name));
      continue;
    }
    out.clouds.push_back(std::move(g));
  }
}

// Only the form of the entry is checked here; whether the waypoint exists is found out when the
// fire spot is built.
void ReadFires(const Reader& r, const json& root, AmbientLifeTemplate& out) {
  for (const json& spot : r.List(root, "fires")) {
    AmbientLifeTemplate::FireSpot f;
    if (!spot.is_object() || !r.Text(spot, "name", f.name) || !r.Vec(spot, "at", f.at) ||
        !r.Text(spot, "waypoint", f.waypoint)) {
      r.Bad(fmt::format("the fire spot \"{}\" has no name, place or waypoint; it is left out", f.name));
      continue;
    }
    out.fires.push_back(std::move(f));
  }
}

void ReadFireman(const Reader& r, const json& fireman, AmbientLifeTemplate& out) {
  if (!fireman.is_object()) return;
  if (fireman.contains("collider")) {
    const json& box = fireman["collider"];
    if (!box.is_object() || !r.Vec(box, "center", out.firemanColliderCenter) ||
        !r.Vec(box, "size", out.firemanColliderSize))
      r.Bad("the fireman's \"collider\" cannot be read; he keeps his default box");
  }
  // A negative distance is refused and the default stays.
  r.Seconds(fireman, "stopDistance", out.firemanStopDistance);
  if (fireman.contains("nozzle") && !r.Vec(fireman, "nozzle", out.nozzleAt))
    r.Bad("the fireman's \"nozzle\" cannot be read; it keeps its default place");
}

// Works on two levels: an unknown mover kind drops its whole entry, an unknown incident or one
// without an icon drops only itself.
void ReadIncidents(const Reader& r, const json& root, AmbientLifeTemplate& out) {
  for (const json& entry : r.List(root, "incidents")) {
    std::string kindName;
    const auto kind =
        entry.is_object() && r.Text(entry, "kind", kindName) ? ParsePauseUnitType(kindName) : std::nullopt;
    if (!kind) {
      r.Bad(fmt::format("the incidents of the unknown mover kind \"{}\" are left out", kindName));
      continue;
    }
    AmbientLifeTemplate::IncidentKind k{*kind, {}};
    for (const json& incident : r.List(entry, "incidents")) {
      std::string typeName, icon;
      const auto type = incident.is_object() && r.Text(incident, "type", typeName) ? ParsePauseType(typeName)
                                                                                   : std::nullopt;
      if (!type || !r.Text(incident, "icon", icon)) {
        r.Bad(fmt::format("an incident \"{}\" of the {} is unknown or has no icon; it is left out", typeName,
                          kindName));
        continue;
      }
      k.incidents.push_back({*type, icon});
    }
    // The kind is kept even when none of its incidents could be read, and then has an empty list.
    out.incidents.push_back(std::move(k));
  }
}

}  // namespace

// Unparsable text or a root that is not an object returns the plain defaults: empty lists, but
// still the fireman's and the timer's preset numbers.
AmbientLifeTemplate AmbientLifeTemplate::Parse(std::string_view text, std::string_view source) {
  AmbientLifeTemplate out;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return out;
  if (!root->is_object()) {
    eng::Log::Error(fmt::format("{}: not the village's ambient life; the village has none", source));
    return out;
  }
  const Reader r{source};
  if (root->contains("birds")) ReadBirds(r, (*root)["birds"], out);
  ReadClouds(r, *root, out);
  ReadFires(r, *root, out);
  if (root->contains("fireman")) ReadFireman(r, (*root)["fireman"], out);
  ReadIncidents(r, *root, out);
  // Without a "timer" object the three preset times of 60, 180 and 5 seconds stay.
  if (root->contains("timer") && (*root)["timer"].is_object()) {
    const json& timer = (*root)["timer"];
    r.Seconds(timer, "pauseEvery", out.pauseEvery);
    r.Seconds(timer, "fireEvery", out.fireEvery);
    r.Seconds(timer, "firemanAfter", out.firemanAfter);
  }
  return out;
}

// A missing file gives the same default template as an unreadable one, so callers need no separate
// failure path.
AmbientLifeTemplate AmbientLifeTemplate::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(
        fmt::format("{}: the village's ambient life is missing; the village has none", file.string()));
    return {};
  }
  return Parse(*text, file.filename().string());
}

// Asks the current engine for its content folder, so an engine must be running when this is
// called.
std::filesystem::path AmbientLifeTemplate::ShippedFile() {
  return eng::Engine::Current().Paths().contentDir / "village" / "AmbientLife.json";
}
