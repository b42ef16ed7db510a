/*
 * Builds the wood and metal chain layout by starting from the struct's defaults and overwriting
 * them with what the JSON provides. Load reads the file and passes its text to Parse, which takes
 * single values through the shared field reader and walks the tree and mine lists itself, so that
 * one bad entry costs only that entry. The queue's point count and the chop interval are also
 * checked for range after they are read.
 */
#include "village/scene/WoodMetalChainTemplate.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/serial/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "village/scene/ContentFieldReader.h"

namespace {

using json = nlohmann::json;

// Adds the part that both movers share. The key doubles as the start of the reported path, so a
// bad value under "miner" is named, for example, "miner.stopDistance".
struct Reader : ContentFieldReader {
  void Mover(const json& root, const char* key, ChainMoverLayout& out) const {
    const std::string path = key;
    const json& m = Group(root, key, path);
    Text(m, "name", path + ".name", out.name);
    Number(m, "stopDistance", path + ".stopDistance", out.stopDistance);
    Vec(m, "collider", path + ".collider", out.collider);
  }
};

// An absent key is no fault and gives the fallback. A value of another type clears ok, which is
// never set back to true here, so several calls can share one flag and a single test afterwards.
bool OptionalBool(const json& in, const char* key, bool fallback, bool& ok) {
  if (!in.contains(key)) return fallback;
  if (!in[key].is_boolean()) {
    ok = false;
    return fallback;
  }
  return in[key].get<bool>();
}

}  // namespace

WoodMetalChainTemplate WoodMetalChainTemplate::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(
        fmt::format("{}: the wood and metal chains are missing; every default is kept", file.string()));
    return {};
  }
  // Messages from Parse carry just the file name, while the failure above gives the whole path.
  return Parse(*text, file.filename().string());
}

std::filesystem::path WoodMetalChainTemplate::ShippedFile() {
  return eng::Engine::Current().Paths().contentDir / "village" / "WoodMetalChain.json";
}

WoodMetalChainTemplate WoodMetalChainTemplate::Parse(std::string_view text, std::string_view source) {
  WoodMetalChainTemplate out;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return out;
  if (!root->is_object()) {
    eng::Log::Error(fmt::format("{}: not a wood and metal chain; every default is kept", source));
    return out;
  }
  const Reader r{{source, "its default is kept"}};

  const json& forest = r.Group(*root, "forest", "forest");
  r.Text(forest, "entrance", "forest.entrance", out.forestEntrance);
  r.Text(forest, "exit", "forest.exit", out.forestExit);
  if (const json* trees = r.At(forest, "trees", "forest.trees"); trees && trees->is_array()) {
    for (std::size_t i = 0; i < trees->size(); ++i) {
      const json& t = (*trees)[i];
      TreeLayout tree;
      // The tests run left to right and each guards the next: "at" is looked up only in an object
      // that has it.
      bool ok = t.is_object() && t.contains("at") && eng::Json::ReadVec3(t["at"], tree.at);
      if (ok) {
        // An entry with only "at" is a grown tree that is not decorative. "grown": 1 is no
        // boolean, so the whole tree is skipped.
        tree.grown = OptionalBool(t, "grown", true, ok);
        tree.decorative = OptionalBool(t, "decorative", false, ok);
      }
      if (!ok) {
        eng::Log::Error(fmt::format("{}: forest.trees[{}] cannot be read; the tree is skipped", source, i));
        continue;
      }
      out.trees.push_back(tree);
    }
  }

  if (const json* mines = r.At(*root, "mines", "mines"); mines && mines->is_array()) {
    for (std::size_t i = 0; i < mines->size(); ++i) {
      const json& m = (*mines)[i];
      MineLayout mine;
      // The string test must precede the emptiness test, because get<std::string> throws on
      // another type. A mine needs both a position and a waypoint name, as neither has a usable
      // default.
      const bool ok = m.is_object() && m.contains("at") && eng::Json::ReadVec3(m["at"], mine.at) &&
                      m.contains("waypoint") && m["waypoint"].is_string() &&
                      !m["waypoint"].get<std::string>().empty();
      if (!ok) {
        eng::Log::Error(fmt::format("{}: mines[{}] cannot be read; the mine is skipped", source, i));
        continue;
      }
      mine.waypoint = m["waypoint"].get<std::string>();
      out.mines.push_back(mine);
    }
  }

  const json& sawmill = r.Group(*root, "sawmill", "sawmill");
  r.Text(sawmill, "entrance", "sawmill.entrance", out.sawmillEntrance);
  r.Text(sawmill, "exit", "sawmill.exit", out.sawmillExit);
  r.Vec(sawmill, "gear", "sawmill.gear", out.gearAt);
  // The queue is looked up inside the sawmill group, but its path is written out from the root for
  // the messages.
  const json& queue = r.Group(sawmill, "queue", "sawmill.queue");
  r.Vec(queue, "head", "sawmill.queue.head", out.sawmillQueue.head);
  r.Vec(queue, "direction", "sawmill.queue.direction", out.sawmillQueue.direction);
  r.Number(queue, "points", "sawmill.queue.points", out.sawmillQueue.points);
  r.Number(queue, "spacing", "sawmill.queue.spacing", out.sawmillQueue.spacing);
  // A count such as 0 or -3 is a readable number and has already been stored, so it is reported
  // and replaced by 10 here.
  if (out.sawmillQueue.points < 1) {
    r.Bad("sawmill.queue.points");
    out.sawmillQueue.points = 10;
  }

  const json& smith = r.Group(*root, "blacksmith", "blacksmith");
  r.Text(smith, "minerExit", "blacksmith.minerExit", out.minerExit);
  r.Text(smith, "minerProcessing", "blacksmith.minerProcessing", out.minerProcessing);
  const json& house = r.Group(*root, "royalhouse", "royalhouse");
  r.Text(house, "woodCutter", "royalhouse.woodCutter", out.royalWoodCutter);
  r.Text(house, "miner", "royalhouse.miner", out.royalMiner);

  r.Mover(*root, "woodCutter", out.woodCutter);
  // The chop interval lies in the wood cutter's group but is no part of ChainMoverLayout, so the
  // group is fetched again for it.
  r.Number(r.Group(*root, "woodCutter", "woodCutter"), "chopEvery", "woodCutter.chopEvery", out.chopEvery);
  // Zero and negative intervals are refused. The 0.5 repeats the default in the header, and the
  // two must be changed together.
  if (out.chopEvery <= 0) {
    r.Bad("woodCutter.chopEvery");
    out.chopEvery = 0.5f;
  }
  r.Mover(*root, "miner", out.miner);
  return out;
}
