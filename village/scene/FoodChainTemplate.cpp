/*
 * Fills a default-constructed layout from JSON, group by group, through Reader. A missing group is
 * reported and read as an empty object, so its required fields are reported one by one as well and
 * keep their defaults. Lists work differently: an unreadable entry is dropped and the rest are
 * kept, so positions in the result can be lower than those in the file. Load fetches the text for
 * Parse and falls back to the plain defaults when there is none.
 */
#include "village/scene/FoodChainTemplate.h"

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
  // Reads straight into the queue that the template already holds, so what the file lacks keeps
  // QueueLayout's own values.
  void Queue(const json& queues, const char* key, QueueLayout& out) const {
    const std::string path = std::string("queues.") + key;
    const json& q = Group(queues, key, path);
    Vec(q, "head", path + ".head", out.head);
    Vec(q, "direction", path + ".direction", out.direction);
    Number(q, "points", path + ".points", out.points);
    Number(q, "spacing", path + ".spacing", out.spacing);
    // Number checks only that the value is numeric, so a 0 or -3 is already in `out` by now and
    // has to be replaced. The 10 repeats QueueLayout's default for points; change the two
    // together.
    if (out.points < 1) {
      Bad(path + ".points");
      out.points = 10;
    }
  }
};

// An exact, case-sensitive match. A new kind must be added here, or Parse skips its workers; the
// message in Parse spells out the same three names.
bool IsWorkerKind(const std::string& kind) {
  return kind == "Farmer" || kind == "Rancher" || kind == "Agriculturist";
}

}  // namespace

FoodChainTemplate FoodChainTemplate::Load(const std::filesystem::path& file) {
  const auto text = eng::Files::ReadAll(file);
  if (!text) {
    eng::Log::Error(fmt::format("{}: the food chain is missing; every default is kept", file.string()));
    return {};
  }
  return Parse(*text, file.filename().string());
}

std::filesystem::path FoodChainTemplate::ShippedFile() {
  return eng::Engine::Current().Paths().contentDir / "village" / "FoodChain.json";
}

FoodChainTemplate FoodChainTemplate::Parse(std::string_view text, std::string_view source) {
  FoodChainTemplate out;
  const auto root = eng::Json::Parse(text, source);
  if (!root) return out;
  if (!root->is_object()) {
    eng::Log::Error(fmt::format("{}: not a food chain; every default is kept", source));
    return out;
  }
  const Reader r{{source, "its default is kept"}};
  const json& townHall = r.Group(*root, "townHall", "townHall");
  // Text refuses an empty string as well as a wrong type, so a waypoint name keeps its default
  // instead of going blank.
  r.Text(townHall, "workerWaypoint", "townHall.workerWaypoint", out.townHallWorkerWaypoint);
  r.Text(townHall, "woodCutterExit", "townHall.woodCutterExit", out.woodCutterExit);
  r.Text(townHall, "woodCutterEntrance", "townHall.woodCutterEntrance", out.woodCutterEntrance);

  const json& farm = r.Group(*root, "farm", "farm");
  r.Text(farm, "workerPoint", "farm.workerPoint", out.farmWorkerPoint);
  // The slots have no default: without this list the farm's cropSlots stay empty, and the absence
  // is reported.
  if (const json* slots = r.At(farm, "cropSlots", "farm.cropSlots"); slots && slots->is_array()) {
    for (std::size_t i = 0; i < slots->size(); ++i) {
      eng::Vec3 at;
      if (eng::Json::ReadVec3((*slots)[i], at))
        out.cropSlots.push_back(at);
      else
        eng::Log::Error(
            fmt::format("{}: farm.cropSlots[{}] is not a position; the slot is skipped", source, i));
    }
  }
  // Chickens are optional, so a farm without them brings no message.
  if (const json* chickens = r.At(farm, "chickens", "farm.chickens", false);
      chickens && chickens->is_array()) {
    for (std::size_t i = 0; i < chickens->size(); ++i) {
      const json& c = (*chickens)[i];
      ChickenLayout chicken;
      // Without a range the chicken keeps 10 by 10. A range that is given must be exactly two
      // numbers: [4, 6] sets rangeX to 4 and rangeZ to 6, while [4] costs the whole chicken, not
      // just its range.
      const json* range = c.is_object() && c.contains("range") ? &c["range"] : nullptr;
      const bool rangeOk = !range || (range->is_array() && range->size() == 2 && (*range)[0].is_number() &&
                                      (*range)[1].is_number());
      // The order of the tests matters: indexing a const json object with a key it lacks is
      // undefined, so the object and "contains" checks must come before c["at"].
      if (!c.is_object() || !c.contains("at") || !eng::Json::ReadVec3(c["at"], chicken.at) || !rangeOk) {
        eng::Log::Error(
            fmt::format("{}: farm.chickens[{}] cannot be read; the chicken is skipped", source, i));
        continue;
      }
      if (range) {
        chicken.rangeX = (*range)[0].get<float>();
        chicken.rangeZ = (*range)[1].get<float>();
      }
      out.chickens.push_back(chicken);
    }
  }

  const json& windmill = r.Group(*root, "windmill", "windmill");
  r.Vec(windmill, "at", "windmill.at", out.windmillAt);
  r.Text(windmill, "waypoint", "windmill.waypoint", out.windmillWaypoint);
  const json& queues = r.Group(*root, "queues", "queues");
  r.Queue(queues, "windmill", out.windmillQueue);
  r.Queue(queues, "cookhouse", out.cookhouseQueue);
  r.Queue(queues, "foodPost", out.foodPostQueue);
  const json& cookhouse = r.Group(*root, "cookhouse", "cookhouse");
  r.Text(cookhouse, "enter", "cookhouse.enter", out.cookhouseEnter);
  r.Text(cookhouse, "exit", "cookhouse.exit", out.cookhouseExit);
  const json& post = r.Group(*root, "foodPost", "foodPost");
  r.Text(post, "enter", "foodPost.enter", out.foodPostEnter);
  r.Text(post, "exit", "foodPost.exit", out.foodPostExit);

  const json& worker = r.Group(*root, "worker", "worker");
  r.Number(worker, "stopDistance", "worker.stopDistance", out.workerStopDistance);
  r.Vec(worker, "collider", "worker.collider", out.workerCollider);
  // When "worker" is missing, this looks inside an empty object, so the bar and its three numbers
  // are reported too and stay at 1, 1 and 3.
  const json& bar = r.Group(worker, "bar", "worker.bar");
  r.Number(bar, "speed", "worker.bar.speed", out.barSpeed);
  r.Number(bar, "minimum", "worker.bar.minimum", out.barMinimum);
  r.Number(bar, "maximum", "worker.bar.maximum", out.barMaximum);

  if (const json* workers = r.At(*root, "workers", "workers"); workers && workers->is_array()) {
    for (std::size_t i = 0; i < workers->size(); ++i) {
      const json& w = (*workers)[i];
      FarmWorkerLayout layout;
      // Settles every type before the get calls below, which throw on a mismatch. An absent layer
      // means 0, but a layer of 1.5 or "1" rejects the whole worker.
      const bool ok = w.is_object() && w.contains("name") && w["name"].is_string() && w.contains("kind") &&
                      w["kind"].is_string() && (!w.contains("layer") || w["layer"].is_number_integer());
      if (ok) {
        layout.name = w["name"].get<std::string>();
        layout.kind = w["kind"].get<std::string>();
        layout.layer = w.value("layer", 0);
      }
      // When `ok` is false the layout is still blank, and the first test alone decides. Names are
      // not compared with each other, so two workers may share one.
      if (!ok || layout.name.empty() || !IsWorkerKind(layout.kind)) {
        eng::Log::Error(
            fmt::format("{}: workers[{}] is no farm worker (Farmer, Rancher or Agriculturist); "
                        "it is skipped",
                        source, i));
        continue;
      }
      out.workers.push_back(layout);
    }
  }
  return out;
}
