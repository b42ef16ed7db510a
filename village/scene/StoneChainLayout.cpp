/*
 * Turns the stone chain's JSON into a layout, starting from the defaults and adding what can be
 * read. Vehicle bodies are passed on to OrderCartTemplate's parser. A rubble cart without a kind,
 * a gate without a known side and a brick stack without a position are dropped, while a crane
 * stays in the list even when its fields cannot be read. Load supplies the text from a file, and
 * Cart searches the finished list.
 */
#include "village/scene/StoneChainLayout.h"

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
  // The parser for bodies takes text, so the value is written out as JSON again. The source handed
  // along includes the path, as in "StoneChain.json (rubbleCarts[2].body)", so a message can point
  // at the right cart. A missing body is reported and gives a default one.
  OrderCartTemplate Body(const json& in, const char* key, const std::string& path) const {
    const json* v = At(in, key, path);
    if (!v) return {};
    return OrderCartTemplate::Parse(v->dump(), fmt::format("{} ({})", source, path));
  }
};

}  // namespace

StoneChainLayout StoneChainLayout::Parse(std::string_view text, std::string_view source) {
  StoneChainLayout out;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return out;
  if (!root->is_object()) {
    eng::Log::Error(fmt::format("{}: not a stone chain; every default is kept", source));
    return out;
  }
  const Reader r{{source, "the stone chain keeps its default"}};
  if (const json* carts = r.At(*root, "rubbleCarts", "rubbleCarts"); carts && carts->is_array()) {
    for (std::size_t i = 0; i < carts->size(); ++i) {
      const json& c = (*carts)[i];
      const std::string path = fmt::format("rubbleCarts[{}]", i);
      RubbleCart cart;
      // At returns null for an entry that is no object, so `c` needs no check of its own. The
      // is_string test guards the implicit conversion, which throws on other types.
      if (const json* kind = r.At(c, "kind", path + ".kind"); kind && kind->is_string()) cart.kind = *kind;
      // Cart finds a cart by its kind alone, so one without a kind is dropped, before its other
      // fields are read and reported.
      if (cart.kind.empty()) {
        r.Bad(path + ".kind");
        continue;
      }
      r.Number(c, "layer", path + ".layer", cart.layer);
      cart.body = r.Body(c, "body", path + ".body");
      out.rubbleCarts.push_back(std::move(cart));
    }
  }
  out.stoneCart = r.Body(*root, "stoneCart", "stoneCart");
  // Unlike a group read through Group, a missing wagon gives a single message; speed 1, rotation
  // speed 40 and interval 300 then stand.
  if (const json* wagon = r.At(*root, "goldenWagon", "goldenWagon")) {
    r.Number(*wagon, "speed", "goldenWagon.speed", out.wagonSpeed);
    r.Number(*wagon, "rotationSpeed", "goldenWagon.rotationSpeed", out.wagonRotationSpeed);
    r.Number(*wagon, "spawnInterval", "goldenWagon.spawnInterval", out.spawnInterval);
    out.goldenWagon = r.Body(*wagon, "body", "goldenWagon.body");
  }
  if (const json* gates = r.At(*root, "gates", "gates"); gates && gates->is_array()) {
    for (std::size_t i = 0; i < gates->size(); ++i) {
      const json& g = (*gates)[i];
      const std::string path = fmt::format("gates[{}]", i);
      Gate gate;
      const json* side = r.At(g, "side", path + ".side");
      if (!side || !side->is_string() || (*side != "Carriage" && *side != "StoneCutting")) {
        r.Bad(path + ".side");
        continue;
      }
      // The check above lets only two names through, so anything but "Carriage" is "StoneCutting"
      // here and one flag is enough.
      gate.carriageSide = *side == "Carriage";
      r.Vec(g, "at", path + ".at", gate.at);
      // A gate with a valid side is kept even when these fields are missing; its size is then 12
      // by 6 by 12 and its stopSize 1 by 6 by 10.
      r.Vec(g, "size", path + ".size", gate.size);
      r.Vec(g, "stopAt", path + ".stopAt", gate.stopAt);
      r.Vec(g, "stopSize", path + ".stopSize", gate.stopSize);
      out.gates.push_back(gate);
    }
  }
  if (const json* cranes = r.At(*root, "cranes", "cranes"); cranes && cranes->is_array()) {
    for (std::size_t i = 0; i < cranes->size(); ++i) {
      const json& c = (*cranes)[i];
      const std::string path = fmt::format("cranes[{}]", i);
      Crane crane;
      r.Vec(c, "at", path + ".at", crane.at);
      if (const json* giver = r.At(c, "giver", path + ".giver"); giver && giver->is_boolean())
        crane.giver = *giver;
      r.Vec(c, "take", path + ".take", crane.take);
      r.Vec(c, "drop", path + ".drop", crane.drop);
      // No crane is skipped, so the list keeps the file's order and count, and a crane's number
      // still matches its place in the file.
      out.cranes.push_back(crane);
    }
  }
  // Without this group `dump` stays empty, which tells a yard with no heap from one whose heap
  // lies at the origin.
  if (const json* dump = r.At(*root, "dump", "dump")) {
    eng::Vec3 at;
    r.Vec(*dump, "at", "dump.at", at);
    out.dump = at;
  }
  if (const json* bricks = r.At(*root, "bricks", "bricks"); bricks && bricks->is_array())
    for (std::size_t i = 0; i < bricks->size(); ++i) {
      eng::Vec3 at;
      if (eng::Json::ReadVec3((*bricks)[i], at))
        out.bricks.push_back(at);
      else
        r.Bad(fmt::format("bricks[{}]", i));
    }
  return out;
}

StoneChainLayout StoneChainLayout::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: the stone chain is missing; every default is kept", file.string()));
    return {};
  }
  return Parse(*text, file.filename().string());
}

std::filesystem::path StoneChainLayout::ShippedFile() {
  return eng::Engine::Current().Paths().contentDir / "village" / "StoneChain.json";
}

// The first match wins if two carts share a kind. The pointer leads into rubbleCarts, so changing
// that list or destroying the layout ends its use.
const StoneChainLayout::RubbleCart* StoneChainLayout::Cart(std::string_view kind) const {
  for (const RubbleCart& c : rubbleCarts)
    if (c.kind == kind) return &c;
  return nullptr;
}
