#pragma once
// The designer data of the dynasty, read from content/family/Dynasty.json:
//   "portraits":  {"male": [set], "female": [set], "enemyKing": set,
//                  "stage3EnemyKing": set, "customers": [sprite id]}
//                 a set is {"BabySprite", "ChildSprite", "TeenagerSprite",
//                 "AdultSprite", "OldSprite"}, each a sprite id
//   "titleIcons": [{"Title": "King" | "Economy" | "Military" | "Interior" |
//                  "Diplomacy" | "Religion", "Icon": sprite id}]
//   "names":      {"male": text resource, "female": text resource}
//   "familyTree": {"nodeSize", "siblingDistance", "treeDistance", "nodeHeight",
//                  "spouseDistance": [x, y, z], "passivePosition", "activePosition",
//                  "fakeOwnersPosition", "birthEventLimit"}
//   "member":     {"namePlate", "agePlate", "incomePlate", "marriageSign": sprite ids,
//                  "colliderSize": [x, y, z]}
//   "lines":      {"material", "width", "sortingOrder", "curveResolution"}
// Sprites are asset ids: one sprite asset per id, shared by every use. A row
// that cannot be read (a set missing a sprite, an unknown title kind) is
// reported and skipped; a missing or broken file is reported and the
// built-in defaults apply.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "court/portraits/HumanIcon.h"
#include "court/portraits/TitleIconGenerator.h"
#include "engine/math/Vec3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

struct DynastyContent {
  struct TreeSettings {
    int nodeSize = 20;
    float siblingDistance = 0;
    float treeDistance = 0;
    float nodeHeight = 0;
    eng::Vec3 spouseDistance{11, 0, 0};
    eng::Vec3 passivePosition{0, -1000, 0};
    eng::Vec3 activePosition{0, 0, 0};
    eng::Vec3 fakeOwnersPosition{0, -2000, 0};
    int birthEventLimit = 5;
  };
  struct MemberLook {
    eng::AssetRef<eng::Sprite> namePlate;
    eng::AssetRef<eng::Sprite> agePlate;
    eng::AssetRef<eng::Sprite> incomePlate;
    eng::AssetRef<eng::Sprite> marriageSign;
    eng::Vec3 colliderSize{9, 2, 9};
  };
  struct LineLook {
    eng::AssetRef<eng::Material> material;
    float width = 0.5f;
    int sortingOrder = -21;
    int curveResolution = 50;
  };

  std::vector<std::shared_ptr<HumanIcon>> malePortraits;
  std::vector<std::shared_ptr<HumanIcon>> femalePortraits;
  std::shared_ptr<HumanIcon> enemyKing;
  std::shared_ptr<HumanIcon> stage3EnemyKing;
  std::vector<eng::AssetRef<eng::Sprite>> customers;
  std::vector<TitleIcon> titleIcons;
  std::string maleNames = "Names/MaleNames";
  std::string femaleNames = "Names/FemaleNames";
  TreeSettings tree;
  MemberLook member;
  LineLook lines;

  static DynastyContent Load(const std::filesystem::path& file);
};
