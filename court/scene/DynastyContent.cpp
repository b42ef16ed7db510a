/*
 * Turns the dynasty JSON into a DynastyContent, starting from the struct's defaults and
 * overwriting what the file supplies. Load parses the file, then hands each section to its own
 * Read function, so a broken section is left out while the others still load. One Reader passes
 * through the portrait, icon, tree, member and line sections; it puts the file name before each
 * message and holds the sprite cache that makes equal ids share one asset.
 */
#include "court/scene/DynastyContent.h"

#include <fmt/format.h>

#include <optional>

#include "court/family/CharacterTitles.h"
#include "engine/log/Log.h"
#include "engine/serial/Json.h"

namespace {

using json = nlohmann::json;

// Lives for one Load. Its cache goes with it, while the sprites live on through the shared
// pointers in the result. A second Reader would make separate assets for the same ids, so one must
// serve the whole file.
class Reader {
 public:
  explicit Reader(std::string source) : source_(std::move(source)) {}

  void Error(const std::string& what) const { eng::Log::Error(fmt::format("{}: {}", source_, what)); }

  eng::AssetRef<eng::Sprite> Sprite(const std::string& id) {
    // operator[] adds an empty entry for a new id, which the next line fills. A later request for
    // that id finds the filled entry and returns the same sprite.
    auto& s = sprites_[id];
    if (!s) s = std::make_shared<eng::Sprite>(id);
    return s;
  }

  // A sprite id at j[field]; null (reported) when it is missing or not text.
  eng::AssetRef<eng::Sprite> SpriteField(const json& j, const char* field, const std::string& where) {
    // The order of the tests matters: indexing a const json needs a key that exists, so contains
    // must come before j[field], and the text test before get.
    if (!j.is_object() || !j.contains(field) || !j[field].is_string() ||
        j[field].get<std::string>().empty()) {
      Error(fmt::format("{} has no sprite id \"{}\"", where, field));
      return nullptr;
    }
    return Sprite(j[field].get<std::string>());
  }

  std::shared_ptr<HumanIcon> Portrait(const json& j, const std::string& where) {
    auto set = std::make_shared<HumanIcon>();
    // All five fields are read before the check below, so one run reports every missing sprite of
    // the set, not just the first.
    set->BabySprite = SpriteField(j, "BabySprite", where);
    set->ChildSprite = SpriteField(j, "ChildSprite", where);
    set->TeenagerSprite = SpriteField(j, "TeenagerSprite", where);
    set->AdultSprite = SpriteField(j, "AdultSprite", where);
    set->OldSprite = SpriteField(j, "OldSprite", where);
    if (!set->BabySprite || !set->ChildSprite || !set->TeenagerSprite || !set->AdultSprite ||
        !set->OldSprite) {
      Error(where + " is skipped");
      return nullptr;
    }
    return set;
  }

  std::vector<std::shared_ptr<HumanIcon>> Portraits(const json& list, const std::string& where) {
    std::vector<std::shared_ptr<HumanIcon>> out;
    if (!list.is_array()) {
      Error(where + " is not a list of portrait sets");
      return out;
    }
    // Broken sets leave no gap: with three sets and the middle one unreadable, the result holds
    // two and the file's set 2 sits at index 1. The number in the message is the zero-based place
    // in the file.
    for (std::size_t i = 0; i < list.size(); ++i)
      if (auto set = Portrait(list[i], fmt::format("{} set {}", where, i))) out.push_back(std::move(set));
    return out;
  }

  std::optional<eng::Vec3> Vector(const json& j, const char* field) const {
    // An absent field is normal and gives no message; a malformed one is reported. Both return
    // nullopt, and the caller then leaves its default alone. [11, 0, 0] is accepted, [11, 0] is
    // not.
    if (!j.contains(field)) return std::nullopt;
    const json& v = j[field];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
      Error(fmt::format("\"{}\" is not a list of three numbers; the default is kept", field));
      return std::nullopt;
    }
    return eng::Vec3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  }

 private:
  std::string source_;
  std::map<std::string, eng::AssetRef<eng::Sprite>> sprites_;
};

// Compares the text with TitleTypeName of each enum value, so a new kind is readable once it has a
// name there. The list of kinds in ReadTitleIcons' message is written by hand and must be extended
// with it.
std::optional<TitleType> ParseTitleType(const std::string& name) {
  for (TitleType t : EnumValues<TitleType>::All())
    if (TitleTypeName(t) == name) return t;
  return std::nullopt;
}

void ReadPortraits(Reader& r, const json& j, DynastyContent& out) {
  if (!j.is_object()) return r.Error("\"portraits\" is not an object");
  if (j.contains("male")) out.malePortraits = r.Portraits(j["male"], "male portraits");
  if (j.contains("female")) out.femalePortraits = r.Portraits(j["female"], "female portraits");
  // A set with a missing sprite comes back null, so users of either enemy king must expect null
  // even when the file has the key.
  if (j.contains("enemyKing")) out.enemyKing = r.Portrait(j["enemyKing"], "enemy king portrait");
  if (j.contains("stage3EnemyKing"))
    out.stage3EnemyKing = r.Portrait(j["stage3EnemyKing"], "stage-3 enemy king portrait");
  // Customers stay last because this return and the next leave the function; a key read below them
  // would be skipped whenever the customers are absent or malformed.
  if (!j.contains("customers")) return;
  const json& customers = j["customers"];
  if (!customers.is_array()) return r.Error("\"customers\" is not a list of sprite ids");
  for (std::size_t i = 0; i < customers.size(); ++i) {
    if (customers[i].is_string() && !customers[i].get<std::string>().empty())
      out.customers.push_back(r.Sprite(customers[i].get<std::string>()));
    else
      r.Error(fmt::format("customer portrait {} is not a sprite id and is skipped", i));
  }
}

void ReadTitleIcons(Reader& r, const json& j, DynastyContent& out) {
  if (!j.is_array()) return r.Error("\"titleIcons\" is not a list");
  for (std::size_t i = 0; i < j.size(); ++i) {
    const json& row = j[i];
    const std::string where = fmt::format("title icon {}", i);
    const auto type = row.is_object() && row.contains("Title") && row["Title"].is_string()
                          ? ParseTitleType(row["Title"].get<std::string>())
                          : std::nullopt;
    if (!type) {
      r.Error(where +
              " names no title kind (King, Economy, Military, Interior, Diplomacy, Religion) and is skipped");
      continue;
    }
    auto icon = r.SpriteField(row, "Icon", where);
    if (!icon) continue;
    // Rows keep the file's order, and two rows with the same title are both kept.
    out.titleIcons.push_back(TitleIcon{*type, std::move(icon)});
  }
}

void ReadTree(Reader& r, const json& j, DynastyContent::TreeSettings& tree) {
  if (!j.is_object()) return r.Error("\"familyTree\" is not an object");
  eng::JsonRecord rec(j, "familyTree");
  rec.Read("nodeSize", tree.nodeSize);
  rec.Read("siblingDistance", tree.siblingDistance);
  rec.Read("treeDistance", tree.treeDistance);
  rec.Read("nodeHeight", tree.nodeHeight);
  rec.Read("birthEventLimit", tree.birthEventLimit);
  if (auto v = r.Vector(j, "spouseDistance")) tree.spouseDistance = *v;
  if (auto v = r.Vector(j, "passivePosition")) tree.passivePosition = *v;
  if (auto v = r.Vector(j, "activePosition")) tree.activePosition = *v;
  if (auto v = r.Vector(j, "fakeOwnersPosition")) tree.fakeOwnersPosition = *v;
}

void ReadMember(Reader& r, const json& j, DynastyContent::MemberLook& member) {
  if (!j.is_object()) return r.Error("\"member\" is not an object");
  // Each sprite stands alone here: a missing one is reported and stays null, and the others are
  // still used. A portrait set, in contrast, is dropped whole.
  member.namePlate = r.SpriteField(j, "namePlate", "member");
  member.agePlate = r.SpriteField(j, "agePlate", "member");
  member.incomePlate = r.SpriteField(j, "incomePlate", "member");
  member.marriageSign = r.SpriteField(j, "marriageSign", "member");
  if (auto v = r.Vector(j, "colliderSize")) member.colliderSize = *v;
}

void ReadLines(Reader& r, const json& j, DynastyContent::LineLook& lines) {
  if (!j.is_object()) return r.Error("\"lines\" is not an object");
  eng::JsonRecord rec(j, "lines");
  std::string material;
  // Without a material name the pointer stays null, so no material with an empty name is created.
  if (rec.Read("material", material) && !material.empty())
    lines.material = std::make_shared<eng::Material>(material);
  rec.Read("width", lines.width);
  rec.Read("sortingOrder", lines.sortingOrder);
  rec.Read("curveResolution", lines.curveResolution);
  // A curve needs at least its two end points. A value of 1 becomes 50, while 2 is kept.
  if (lines.curveResolution < 2) {
    r.Error("\"curveResolution\" below 2 draws no curve; 50 is used");
    lines.curveResolution = 50;
  }
}

}  // namespace

DynastyContent DynastyContent::Load(const std::filesystem::path& file) {
  DynastyContent out;
  Reader r(file.filename().string());
  const auto j = eng::Json::ReadFile(file);
  if (!j) {
    r.Error("the dynasty content is missing or not JSON; no portraits, badges or tree settings are set");
    return out;
  }
  // The sections are looked up by key, so the root must be an object; a list at the top ends the
  // load here with the defaults.
  if (!j->is_object()) {
    r.Error("the dynasty content is not an object");
    return out;
  }
  if (j->contains("portraits")) ReadPortraits(r, (*j)["portraits"], out);
  if (j->contains("titleIcons")) ReadTitleIcons(r, (*j)["titleIcons"], out);
  // When this section is absent or not an object, both name resources keep the defaults from the
  // struct.
  if (j->contains("names") && (*j)["names"].is_object()) {
    eng::JsonRecord names((*j)["names"], "names");
    names.Read("male", out.maleNames);
    names.Read("female", out.femaleNames);
  }
  if (j->contains("familyTree")) ReadTree(r, (*j)["familyTree"], out.tree);
  if (j->contains("member")) ReadMember(r, (*j)["member"], out.member);
  if (j->contains("lines")) ReadLines(r, (*j)["lines"], out.lines);
  return out;
}
