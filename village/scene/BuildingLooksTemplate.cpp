/*
 * Builds the looks in layers: the "default" group is read over the built-in values, and each entry
 * under "buildings" then starts from a copy of that result. An absent field leaves its target as
 * it was, which is what makes the layering work, and also why the default has to be read first.
 * Load only puts the file read in front of Parse, and For picks a building's own entry or the
 * fallback.
 */
#include "village/scene/BuildingLooksTemplate.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "village/scene/ContentFieldReader.h"

namespace {

using json = nlohmann::json;

struct Reader : ContentFieldReader {
  // The text must equal one of the engine's ease names exactly, case included. The search covers
  // the enum values from Linear to InOutFlash, so an ease declared outside that span would not be
  // found. A value that is no string ends in the same report as an unknown name.
  void Ease(const json& in, const char* key, const std::string& path, eng::Ease& out) const {
    const json* v = At(in, key, path, false);
    if (!v) return;
    if (v->is_string())
      for (int e = static_cast<int>(eng::Ease::Linear); e <= static_cast<int>(eng::Ease::InOutFlash); ++e)
        if (v->get<std::string>() == eng::EaseName(static_cast<eng::Ease>(e))) {
          out = static_cast<eng::Ease>(e);
          return;
        }
    Bad(path);
  }
  template <class T>
  void NotNegative(const json& in, const char* key, const std::string& path, T& out) const {
    // Number reports a missing field, so absence is settled here first, without a message.
    if (!At(in, key, path, false)) return;
    // Starting from the current value means that a failed Number writes the same value back below.
    // With 0.5 in place, a field of -1 is reported and 0.5 stays.
    T value = out;
    Number(in, key, path, value);
    if (value < 0) return Bad(path);
    out = value;
  }
  void Flag(const json& in, const char* key, const std::string& path, bool& out) const {
    const json* v = At(in, key, path, false);
    if (!v) return;
    if (!v->is_boolean()) return Bad(path);
    out = v->get<bool>();
  }
  void Point(const json& in, const char* key, const std::string& path, eng::Vec3& out) const {
    if (At(in, key, path, false)) Vec(in, key, path, out);
  }

  // The fields the group sets, over `look`.
  void Look(const json& in, const std::string& path, BuildingLook& look) const {
    Point(in, "slideFrom", path + ".slideFrom", look.slideFrom);
    NotNegative(in, "slideDuration", path + ".slideDuration", look.slideDuration);
    Ease(in, "slideEase", path + ".slideEase", look.slideEase);
    NotNegative(in, "shrinkDuration", path + ".shrinkDuration", look.shrinkDuration);
    Ease(in, "shrinkEase", path + ".shrinkEase", look.shrinkEase);
    Flag(in, "pileUp", path + ".pileUp", look.pileUp);
    NotNegative(in, "upgradeParticles", path + ".upgradeParticles", look.upgradeParticles);
    Point(in, "dropFrom", path + ".dropFrom", look.dropFrom);
    Point(in, "dropTo", path + ".dropTo", look.dropTo);
    NotNegative(in, "dropDuration", path + ".dropDuration", look.dropDuration);
    Ease(in, "dropEase", path + ".dropEase", look.dropEase);
    NotNegative(in, "dropParticles", path + ".dropParticles", look.dropParticles);
    Flag(in, "capacityLabel", path + ".capacityLabel", look.capacityLabel);
  }
};

}  // namespace

// The map compares transparently, so the lookup needs no temporary string. The reference points
// into this template and is good only as long as the template and that entry live.
const BuildingLook& BuildingLooksTemplate::For(std::string_view object) const {
  const auto it = buildings.find(object);
  return it == buildings.end() ? fallback : it->second;
}

BuildingLooksTemplate BuildingLooksTemplate::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: the building looks are missing; every default is kept", file.string()));
    return {};
  }
  return Parse(*text, file.filename().string());
}

std::filesystem::path BuildingLooksTemplate::ShippedFile() {
  return eng::Engine::Current().Paths().contentDir / "village" / "BuildingLooks.json";
}

BuildingLooksTemplate BuildingLooksTemplate::Parse(std::string_view text, std::string_view source) {
  BuildingLooksTemplate out;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return out;
  if (!root->is_object()) {
    eng::Log::Error(fmt::format("{}: not a table of building looks; every default is kept", source));
    return out;
  }
  const Reader r{{source, "the default is kept"}};
  // A missing "default" is reported, but Group then gives an empty object and the built-in values
  // stand as the fallback.
  r.Look(r.Group(*root, "default", "default"), "default", out.fallback);
  const json* buildings = r.At(*root, "buildings", "buildings", false);
  if (!buildings) return out;
  if (!buildings->is_object()) {
    r.Bad("buildings");
    return out;
  }
  for (const auto& [object, group] : buildings->items()) {
    const std::string path = "buildings." + object;
    if (!group.is_object()) {
      r.Bad(path);
      continue;
    }
    // If the default sets slideDuration to 0.8 and "Carriage" sets only pileUp, the Carriage look
    // has pileUp true and still slides for 0.8.
    BuildingLook look = out.fallback;
    r.Look(group, path, look);
    out.buildings[object] = look;
  }
  return out;
}
