/*
 * Turns the loaded dynasty content and the card library into scene objects and connects them by
 * filling in each other's fields. The portrait, name and badge sources come first, then the tree
 * with its two member templates, then the job, title, gender and detail card parts, and last the
 * link to the game state. Members are not made here: a template holds a recipe that runs whenever
 * one is needed. The returned struct holds references to components in the scene, so it must not
 * be used after their objects are gone. Missing cards and name lists are logged and the build
 * carries on.
 */
#include "court/scene/BuildFamilyTree.h"

#include <functional>
#include <memory>
#include <string>

#include "court/family/Character.h"
#include "court/family/CharacterClickBehaviour.h"
#include "court/family/CharacterEmojiHandler.h"
#include "court/family/CharacterTitleHandler.h"
#include "court/family/Node.h"
#include "court/scene/BuildCharacterCanvas.h"
#include "court/scene/BuildGenderSelection.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Resources.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/TextLabel.h"

namespace {

// Drawing order of a member's parts: plates under labels, badges on top.
constexpr int kPortraitOrder = 2;
constexpr int kPlateOrder = 3;
constexpr int kBadgeOrder = 5;
constexpr int kEmojiOrder = 6;

// The six cards of every member, taken once from the content.
struct MemberCards {
  // Each reference can be null, because a card the content does not name is logged and then stored
  // all the same.
  eng::AssetRef<ActionSO> marriage, birth, job, death, adoption, kingDeath;
};

// Required here means reported, not enforced: when the lookup finds nothing, the empty reference
// still goes back to the caller after the log line.
eng::AssetRef<ActionSO> RequiredCard(const CardLibrary& cards, const std::string& field) {
  auto card = cards.Card(field);
  if (!card) eng::Log::Error("Game scene: the card content names nothing for " + field);
  return card;
}

// The order of the entries must follow the field order in MemberCards. All six have the same type,
// so two swapped lines would still compile and give members the wrong cards.
MemberCards LoadMemberCards(const CardLibrary& cards) {
  return MemberCards{
      RequiredCard(cards, "Character._marriageAction"), RequiredCard(cards, "Character._birthAction"),
      RequiredCard(cards, "Character._jobAction"),      RequiredCard(cards, "Character._deathAction"),
      RequiredCard(cards, "Character._adoptionAction"), RequiredCard(cards, "Character.KingDeathAction")};
}

// The position is local to the parent. A null sprite is accepted and used for the portrait, badges
// and emoji, which have no picture yet when the member is built.
eng::SpriteRenderer& Sprite(eng::Scene& scene, const char* name, eng::Transform& parent, eng::Vec3 position,
                            eng::AssetRef<eng::Sprite> sprite, int order) {
  eng::SceneObject& o = scene.CreateObject(name, &parent);
  o.GetTransform().SetLocalPosition(position);
  auto& r = o.AddComponent<eng::SpriteRenderer>();
  r.sprite = std::move(sprite);
  r.sortingOrder = order;
  return r;
}

// A label drawn in the world beside the member (not part of any interface).
eng::TextLabel& WorldLabel(eng::Scene& scene, const char* name, eng::Transform& parent, eng::Vec3 position,
                           float fontSize) {
  eng::SceneObject& o = scene.CreateObject(name, &parent);
  o.GetTransform().SetLocalPosition(position);
  auto& label = o.AddComponent<eng::TextLabel>();
  label.SetFontSize(fontSize);
  label.SetAlignment(eng::TextAlignment::Center);
  // Text takes no pointer hits, which leaves taps on a member to the collider on its root.
  label.SetRaycastTarget(false);
  return label;
}

// One member's object: portrait, name and age plates, income plate, marriage
// sign, the two badges; family members also take taps.
eng::AssetRef<eng::ObjectTemplate> MemberTemplate(const std::string& name, bool fake,
                                                  const DynastyContent::MemberLook& look,
                                                  const MemberCards& cards, eng::Vec3 spouseDistance) {
  // The capture by value also copies the object behind the look reference. That is needed because
  // the content is a local of BuildFamilyTree and is gone when members are made later; a capture
  // by reference would dangle. It also means that later changes to the content or to the tree's
  // SpouseDistance do not reach an existing template.
  return std::make_shared<eng::ObjectTemplate>(
      name, [=](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        eng::SceneObject& root = scene.CreateObject(name, parent);
        auto& node = root.AddComponent<Node>();
        auto& character = root.AddComponent<Character>();
        auto& badges = root.AddComponent<CharacterTitleHandler>();
        character._isFakeCharacter = fake;
        character._node = &node;
        character._characterTitleHandler = &badges;
        character._marriageAction = cards.marriage;
        character._birthAction = cards.birth;
        character._jobAction = cards.job;
        character._deathAction = cards.death;
        character._adoptionAction = cards.adoption;
        character.KingDeathAction = cards.kingDeath;

        // The portrait, plates, badges and emoji hang under Body, which is also the transform
        // handed to the click behaviour. The marriage sign hangs on the root instead, since its
        // place is measured from there.
        eng::SceneObject& body = scene.CreateObject("Body", &root.GetTransform());
        eng::Transform& b = body.GetTransform();
        character._iconSpriteRenderer = &Sprite(scene, "Portrait", b, {0, 0, 0}, nullptr, kPortraitOrder);
        // Parts are spread out along x and z, while y carries only small lifts from 0 to 0.2 that
        // keep them from lying in the same plane.
        auto& namePlate = Sprite(scene, "NamePlate", b, {0, 0.05f, -5.5f}, look.namePlate, kPlateOrder);
        character._nameSpriteRenderer = &namePlate;
        character._nameText = &WorldLabel(scene, "Name", namePlate.GetTransform(), {0, 0.05f, 0}, 3);
        auto& agePlate = Sprite(scene, "AgePlate", b, {-4, 0.05f, 4}, look.agePlate, kPlateOrder);
        character._ageSpriteRenderer = &agePlate;
        // The shadow lies 0.1 to the side in x and z and at height 0.04, just beneath the age text
        // at 0.05. Both labels have to show the same text, so whoever changes one must change the
        // other.
        character._ageTextShadow =
            &WorldLabel(scene, "AgeShadow", agePlate.GetTransform(), {0.1f, 0.04f, -0.1f}, 3);
        character._ageTextShadow->SetColor(eng::Color{0, 0, 0, 0.6f});
        character._ageText = &WorldLabel(scene, "Age", agePlate.GetTransform(), {0, 0.05f, 0}, 3);
        character._incomeSpriteRenderer =
            &Sprite(scene, "IncomePlate", b, {4, 0.05f, 4}, look.incomePlate, kPlateOrder);
        // The money per second; the village's income label writes them.
        eng::Transform& incomePlate = character._incomeSpriteRenderer->GetTransform();
        // Unlike the name and age labels, these two are not stored in a field of the character.
        // Their object names and their place under IncomePlate are all this builder offers for
        // finding them, so take care when renaming or moving them.
        WorldLabel(scene, "IncomeShadow", incomePlate, {0.1f, 0.04f, -0.1f}, 3);
        WorldLabel(scene, "Income", incomePlate, {0, 0.05f, 0}, 3);
        auto& king = Sprite(scene, "KingBadge", b, {0, 0.1f, 5.5f}, nullptr, kBadgeOrder);
        auto& minister = Sprite(scene, "MinisterBadge", b, {2.5f, 0.1f, 5.5f}, nullptr, kBadgeOrder);
        // Only the renderers are switched off, not their objects. They have no sprite yet either,
        // and the title handler receives both.
        king.SetEnabled(false);
        minister.SetEnabled(false);
        badges._kingIcon = &king;
        badges._ministerIcon = &minister;

        // Halfway to the spouse, who rides at SpouseDistance from this object.
        auto& sign = Sprite(scene, "MarriageSign", root.GetTransform(), spouseDistance * 0.5f,
                            look.marriageSign, kPlateOrder);
        // The field holds the whole object, which starts inactive, so showing the sign means
        // activating the object and not just its renderer. With a spouse distance of (10, 0, 0)
        // the sign would sit at (5, 0, 0).
        character._marriageSpriteObject = &sign.Owner();
        sign.Owner().SetActive(false);

        // Fake characters get no collider, click behaviour or emoji handler, so code that handles
        // both kinds must not expect these components on every member.
        if (!fake) {
          // Taps land on the portrait and its plates.
          auto& box = root.AddComponent<eng::BoxCollider>();
          box.size = look.colliderSize;
          auto& click = root.AddComponent<CharacterClickBehaviour>();
          click._myCharacter = &character;
          click._parentTransform = &b;
          // The emoji of a card's result pops up above the member.
          root.AddComponent<CharacterEmojiHandler>()._emojiImage =
              &Sprite(scene, "Emoji", b, {0, 0.2f, 9}, nullptr, kEmojiOrder);
        }
        return root;
      });
}

}  // namespace

// Needs a current Engine, whose resources supply the name lists. Call it once per scene: each call
// creates another full set of root objects under the same names and adds another listener for the
// game state.
FamilyObjects BuildFamilyTree(eng::Scene& scene, CoreObjects& core, const CardLibrary& cards,
                              const std::filesystem::path& dynastyFile) {
  eng::Engine& engine = eng::Engine::Current();
  const DynastyContent content = DynastyContent::Load(dynastyFile);

  auto& icons = scene.CreateObject("IconGenerator").AddComponent<IconGenerator>();
  icons._maleHumanIconList = content.malePortraits;
  icons._femaleHumanIconList = content.femalePortraits;
  icons._customerIconList = content.customers;
  icons.EnemyKing = content.enemyKing;
  icons.Stage3EnemyKing = content.stage3EnemyKing;

  auto& names = scene.CreateObject("NameGenerator").AddComponent<NameGenerator>();
  names._maleNameTextFile = engine.Resources().LoadText(content.maleNames);
  names._femaleNameTextFile = engine.Resources().LoadText(content.femaleNames);
  // A missing list only produces a log line; the generator keeps the null reference.
  if (!names._maleNameTextFile)
    eng::Log::Error("Game scene: the name list \"" + content.maleNames + "\" is missing");
  if (!names._femaleNameTextFile)
    eng::Log::Error("Game scene: the name list \"" + content.femaleNames + "\" is missing");

  auto& titleIcons = scene.CreateObject("TitleIconGenerator").AddComponent<TitleIconGenerator>();
  titleIcons._titleIconList = content.titleIcons;

  eng::SceneObject& treeObject = scene.CreateObject("FamilyTree");
  // The object starts at the same passive position the manager is given below, so the tree is out
  // of view even before the first state change arrives.
  treeObject.GetTransform().SetPosition(content.tree.passivePosition);
  auto& tree = treeObject.AddComponent<FamilyTreeManager>();
  tree._nodeSize = content.tree.nodeSize;
  tree._siblingDistance = content.tree.siblingDistance;
  tree._treeDistance = content.tree.treeDistance;
  tree._nodeHeight = content.tree.nodeHeight;
  // Must be set before the templates are built, because they read it back from the tree and place
  // the marriage sign by it.
  tree.SpouseDistance = content.tree.spouseDistance;
  tree._passivePosition = content.tree.passivePosition;
  tree._activePosition = content.tree.activePosition;
  tree.BirthEventLimit = content.tree.birthEventLimit;
  const MemberCards memberCards = LoadMemberCards(cards);
  // The two templates share the same look and cards and differ only in their name and the fake
  // flag.
  tree._nodePrefab = MemberTemplate("FamilyMember", false, content.member, memberCards, tree.SpouseDistance);
  tree._nodePrefabFake =
      MemberTemplate("FakeLandOwner", true, content.member, memberCards, tree.SpouseDistance);

  // As a child of the tree, the lines move along when the tree changes between its active and
  // passive positions.
  auto& lines = scene.CreateObject("Lines", &treeObject.GetTransform()).AddComponent<LineGenerator>();
  lines._lineMaterial = content.lines.material;
  lines._lineWidth = content.lines.width;
  lines._lineSortingOrder = content.lines.sortingOrder;
  lines._curveResolution = content.lines.curveResolution;

  auto& saves = scene.CreateObject("FamilyTreeSaveLoad").AddComponent<FamilyTreeSaveLoad>();
  eng::SceneObject& fakeOwners = scene.CreateObject("FakeLandOwners");
  // Fake owners have a root object of their own, so moving the tree does not move them.
  fakeOwners.GetTransform().SetPosition(content.tree.fakeOwnersPosition);
  tree._fakeParent = &fakeOwners.GetTransform();

  auto& jobs = scene.CreateObject("JobManager").AddComponent<JobManager>();
  // The job list is optional: if the library has no such entry, JobList keeps its default and
  // nothing is logged.
  if (const auto it = cards.jobLists.find("JobManager.JobList"); it != cards.jobLists.end())
    jobs.JobList = it->second;
  auto& titles = scene.CreateObject("TitleManager").AddComponent<TitleManager>();
  auto& ministers = scene.CreateObject("MinisterManager").AddComponent<MinisterManager>();
  auto& gender = scene.CreateObject("GenderSelectionManager").AddComponent<GenderSelectionManager>();
  BuildGenderSelection(scene, gender, cards);
  CharacterCanvasHandler& characterCanvas = BuildCharacterCanvas(scene, cards, core.time);

  // The listener holds a Ref instead of a plain reference, so a state change that arrives after
  // the tree is destroyed is ignored.
  eng::Ref<FamilyTreeManager> treeRef(tree);
  core.stateController.OnGameStateChange.AddPersistent(
      std::function<void(GameStates)>([treeRef](GameStates s) {
        FamilyTreeManager* t = treeRef.Get();
        if (!t) return;
        t->OnStateChange(s);
        // Runs in addition to OnStateChange and after it, so the map step finds the tree already
        // told of the new state.
        if (s == GameStates::MAP_VIEW) t->OnMapState();
      }),
      &tree);

  return FamilyObjects{tree, saves,  lines,     icons,  names,          titleIcons,
                       jobs, titles, ministers, gender, characterCanvas};
}
