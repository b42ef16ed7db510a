/*
 * Builds the stone chain's fixed parts straight into the scene and wraps its movers in templates
 * that build them later, on demand. BuildStoneChain first looks through the buildings for the
 * stone yard and the stone cuttings, because the cranes, heap and bricks hang on the yard and the
 * gates point to it. The helpers create the child objects and store pointers to them in the
 * components' fields. The templates copy the layout data they need, so they stay usable after the
 * caller's layout is gone.
 */
#include "village/scene/BuildStoneChain.h"

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Canvas.h"
#include "presentation/labels/TextConverter.h"
#include "presentation/scene/InterfaceTexts.h"
#include "presentation/scene/UiBuilder.h"
#include "village/buildings/Stoneyard.h"
#include "village/stone/StoneCutting.h"
#include "village/stone/StoneYardBarrierBase.h"
#include "village/vehicles/GoldenCarriageHandler.h"
#include "village/vehicles/StableVehicle.h"
#include "village/vehicles/StoneCart.h"

namespace {

// Serves twice: as the end of the resource path of the offer text, and as the button's caption
// when that text does not load.
constexpr const char* kOfferKey = InterfaceTexts::kGoldenWagonOffer;
constexpr eng::Vec2 kOfferSize{40, 10};

// T is the cart's component type; the rest comes from the layout entry, which the lambda holds by
// value. Each run builds a new cart and then sets its layer. VisualParent is set only if the built
// body has a child named "Visual".
template <class T>
std::shared_ptr<eng::ObjectTemplate> RubbleCartTemplate(const StoneChainLayout::RubbleCart& c) {
  return std::make_shared<eng::ObjectTemplate>(
      c.body.name, [c](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        T& cart = c.body.BuildAs<T>(scene, parent, {});
        cart.LayerID = c.layer;
        if (eng::Transform* visual = cart.GetTransform().Find("Visual")) cart.VisualParent = &visual->Owner();
        return cart.Owner();
      });
}

// A skinned part whose first blend shape is named `shape`, at that weight.
eng::SkinnedMeshRenderer& Skinned(eng::Scene& scene, eng::Transform& parent, const char* name,
                                  const char* shape, float weight) {
  auto& renderer = scene.CreateObject(name, &parent).AddComponent<eng::SkinnedMeshRenderer>();
  auto mesh = std::make_shared<eng::Mesh>(name);
  // The mesh has this one shape name, so index 0 in the weight call below is the shape the caller
  // named.
  mesh->blendShapeNames = {shape};
  renderer.sharedMesh = mesh;
  renderer.SetBlendShapeWeight(0, weight);
  return renderer;
}

// Makes one gate: a trigger volume with the barrier component, a traffic stop and an arm. `yard`
// may be null; the gate is then built all the same, with a null yard pointer.
void Gate(eng::Scene& scene, eng::SceneObject& village, Stoneyard* yard, const StoneChainLayout::Gate& g) {
  eng::SceneObject& o =
      scene.CreateObject(g.carriageSide ? "CarriageGate" : "StoneCuttingGate", &village.GetTransform());
  // The gate and its stop are placed with SetPosition, not SetLocalPosition, so the layout's
  // stopAt is no offset from the gate.
  o.GetTransform().SetPosition(g.at);
  auto& volume = o.AddComponent<eng::BoxCollider>();
  volume.size = g.size;
  volume.SetIsTrigger(true);
  // The two barrier types differ, so one branch is cast to the shared base to give the conditional
  // a common type; the other then converts by itself.
  StoneYardBarrierBase& gate = g.carriageSide
                                   ? static_cast<StoneYardBarrierBase&>(o.AddComponent<BarrierCarriageSide>())
                                   : o.AddComponent<BarrierStoneCuttingSide>();
  gate._stoneYard = yard;
  eng::SceneObject& stop = scene.CreateObject("TrafficStop", &o.GetTransform());
  stop.GetTransform().SetPosition(g.stopAt);
  stop.SetTag(Vehicle::kTrafficTag);
  stop.AddComponent<eng::BoxCollider>().size = g.stopSize;
  // The stop starts inactive to match the arm, which is created below at its open weight.
  stop.SetActive(false);
  gate._trafficObject = &stop;
  gate._barrierSkinned = &Skinned(scene, o.GetTransform(), "BarrierArm", "Open", StoneYardBarrierBase::kOpen);
}

// `number` only goes into the object's name. The boom hangs on the crane and the rope on the boom,
// with the fake stone and its start point on the rope, so turning the boom carries them all along.
// The stone shower hangs on the boom, beside the rope.
CraneAnimation& Crane(eng::Scene& scene, Stoneyard& yard, const StoneChainLayout::Crane& c, int number) {
  eng::SceneObject& o = scene.CreateObject("Crane" + std::to_string(number), &yard.GetTransform());
  o.GetTransform().SetPosition(c.at);
  auto& crane = o.AddComponent<CraneAnimation>();
  crane._isGiver = c.giver;
  crane._takeStoneRotation = c.take;
  crane._dropStoneRotation = c.drop;
  eng::SceneObject& boom = scene.CreateObject("Boom", &o.GetTransform());
  crane._craneObject = &boom.GetTransform();
  eng::SkinnedMeshRenderer& rope = Skinned(scene, boom.GetTransform(), "Rope", "Length", 0);
  crane._ropeObject = &rope;
  eng::SceneObject& start = scene.CreateObject("FakeStonePosition", &rope.GetTransform());
  start.GetTransform().SetLocalPosition({0, -3, 0});
  crane._fakeStonePosition = &start.GetTransform();
  eng::SceneObject& stone = scene.CreateObject("FakeStone", &rope.GetTransform());
  // The stone starts hidden, while its start point, 3 below the rope's origin, is a separate
  // object that stays active.
  stone.SetActive(false);
  crane._fakeStone = &stone.GetTransform();
  crane._fakeStoneShower =
      &scene.CreateObject("StoneShower", &boom.GetTransform()).AddComponent<eng::ParticleSystem>();
  return crane;
}

// Fits out a yard that already exists. The order of the layout decides the roles: its first crane
// becomes _crane1 and its second _crane2. A layout with fewer cranes leaves the remaining pointer
// untouched.
void Yard(eng::Scene& scene, Stoneyard& yard, const StoneChainLayout& layout) {
  std::vector<CraneAnimation*> cranes;
  for (std::size_t i = 0; i < layout.cranes.size(); ++i)
    cranes.push_back(&Crane(scene, yard, layout.cranes[i], static_cast<int>(i) + 1));
  if (!cranes.empty()) yard._crane1 = cranes[0];
  if (cranes.size() > 1) yard._crane2 = cranes[1];
  // The heap and the bricks go under the yard's unlocked object when it has one, otherwise under
  // the yard itself. Their layout positions are local to whichever is chosen.
  eng::SceneObject* unlocked = yard.unlockedObject.Get();
  eng::Transform& at = unlocked ? unlocked->GetTransform() : yard.GetTransform();
  if (layout.dump) {
    eng::SceneObject& dump = scene.CreateObject("Dump", &at);
    dump.GetTransform().SetLocalPosition(*layout.dump);
    // Only the height is reduced: the heap starts at its minimum height with full width and depth.
    dump.GetTransform().SetLocalScale({1, Stoneyard::kMinDumpHeight, 1});
    yard._dump = &dump.GetTransform();
  }
  for (std::size_t i = 0; i < layout.bricks.size(); ++i) {
    eng::SceneObject& stack = scene.CreateObject("BrickStack" + std::to_string(i), &at);
    stack.GetTransform().SetLocalPosition(layout.bricks[i]);
    // Each stack starts both inactive and at the hidden scale, so showing one takes a change of
    // both. They are added to _bricks in layout order.
    const float s = Stoneyard::kHiddenBrickScale;
    stack.GetTransform().SetLocalScale({s, s, s});
    stack.SetActive(false);
    yard._bricks.emplace_back(&stack);
  }
}

// The wagon with its offer over it: a world canvas "Offer" holding the
// button "OfferButton" (its caption the offer text) and the amount label "OfferAmount".
std::shared_ptr<eng::ObjectTemplate> GoldenWagonTemplate(const StoneChainLayout& layout) {
  // The lambda runs once for each wagon made, so each wagon gets its own offer canvas, button and
  // amount label.
  return std::make_shared<eng::ObjectTemplate>(
      layout.goldenWagon.name, [layout](eng::Scene& scene, eng::Transform* parent) -> eng::SceneObject& {
        GoldenWagon& wagon = layout.goldenWagon.BuildAs<GoldenWagon>(scene, parent, {});
        wagon.Speed = layout.wagonSpeed;
        wagon.RotationSpeed = layout.wagonRotationSpeed;
        UiBuilder ui(scene);
        eng::SceneObject& offer = scene.CreateRectObject("Offer", &wagon.GetTransform());
        offer.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
        UiBuilder::RectOf(offer).SetSizeDelta(kOfferSize);
        offer.GetTransform().SetLocalPosition({0, 12, 0});
        // May be null. The button then shows the bare key, and the converter below gets an empty
        // text holder.
        const auto caption = eng::Engine::Current().Resources().Load<TextSO>(
            std::string(InterfaceTexts::kResourcePrefix) + kOfferKey);
        eng::Button& button =
            ui.Button(offer, "OfferButton", {0, 0}, kOfferSize, caption ? caption->Text : kOfferKey);
        button.GetComponentInChildren<eng::TextLabel>(true)
            ->Owner()
            .AddComponent<TextConverter>()
            .TextHolder = caption;
        // The label's middle lies one button height, 10 units, below the button's; as both are 10
        // high, they touch without overlapping.
        ui.Label(offer, "OfferAmount", "", {0, -kOfferSize.y}, kOfferSize, 8);
        return wagon.Owner();
      });
}

}  // namespace

// The stone cart and the order cart are answered first, since they are not among the layout's
// rubble carts; the order cart is loaded from its own file at each call. A rubble cart needs both
// an entry in the layout and a branch here that picks its class, so a new kind must be added in
// both places or the result is null.
std::shared_ptr<eng::ObjectTemplate> StoneChainMoverTemplate(const StoneChainLayout& layout,
                                                             const std::string& name) {
  if (name == "StoneCart") return layout.stoneCart.AsObjectTemplateOf<StoneCart>();
  if (name == "OrderCart")
    return OrderCartTemplate::Load(eng::Engine::Current().Paths().contentDir / "village" / "OrderCart.json")
        .AsObjectTemplate();
  const StoneChainLayout::RubbleCart* cart = layout.Cart(name);
  if (!cart) return nullptr;
  if (name == "HandCart") return RubbleCartTemplate<HandCart>(*cart);
  if (name == "BarrowCart") return RubbleCartTemplate<BarrowCart>(*cart);
  if (name == "HorseCart") return RubbleCartTemplate<HorseCart>(*cart);
  if (name == "CoveredWagon") return RubbleCartTemplate<CoveredWagon>(*cart);
  if (name == "ReinforcedWagon") return RubbleCartTemplate<ReinforcedWagon>(*cart);
  if (name == "AdvancedWagon") return RubbleCartTemplate<AdvancedWagon>(*cart);
  return nullptr;
}

// Needs the road graph to be built beforehand, as the stone cutting's two points are looked up in
// it by name.
void BuildStoneChain(eng::Scene& scene, eng::SceneObject& village,
                     const std::vector<UpgradeableBuilding*>& buildings, const RoadGraph& roads,
                     const StoneChainLayout& layout) {
  Stoneyard* yard = nullptr;
  for (UpgradeableBuilding* b : buildings) {
    // The first yard in the list is the one used; later ones are passed over. Stone cuttings are
    // not limited this way: each one found gets the same two points.
    if (auto* y = dynamic_cast<Stoneyard*>(b); y && !yard) yard = y;
    if (auto* cutting = dynamic_cast<StoneCutting*>(b)) {
      cutting->CollectionPoint = roads.Find("StoneCutting_CollectionPoint");
      cutting->DropPoint = roads.Find("StoneCutting_DropPoint");
    }
  }
  // Without a yard the cranes, heap and bricks are left out, but the gates and the golden wagon's
  // handler are still made.
  if (yard) Yard(scene, *yard, layout);
  for (const StoneChainLayout::Gate& g : layout.gates) Gate(scene, village, yard, g);
  auto& wagons = scene.CreateObject("GoldenCarriageHandler").AddComponent<GoldenCarriageHandler>();
  wagons._goldenCarriageObject = GoldenWagonTemplate(layout);
  wagons._spawnInterval = layout.spawnInterval;
}
