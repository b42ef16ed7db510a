/*
 * Shows a land's population rate as rising text over its castle. GeneratePopulationTextObject
 * works out the figure and hands each text to CreateAndAnimateText, which borrows an object from
 * the pool, places and animates it, and returns it when the move ends. Callbacks that run later
 * hold references that can come back empty, so they test them before use.
 */
#include "village/labels/CastleTextHandler.h"

#include "core/pooling/PoolingManager.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "engine/math/Quat.h"
#include "engine/tween/Tw.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"
#include "map/lands/Land.h"
#include "village/income/PopulationManager.h"

using Wrenfall::PoolingPlugin::PoolingItemTypes;
using Wrenfall::PoolingPlugin::PoolingManager;

namespace {

constexpr float kBoostTextDelay = 0.25f;
const eng::Vec3 kFlat{90, 0, 0};

}  // namespace

void CastleTextHandler::OnCreate() {
  _land = eng::Ref<Land>(GetComponent<Land>());
  _render = eng::Ref<eng::SpriteRenderer>(GetComponent<eng::SpriteRenderer>());
}

bool CastleTextHandler::IsVissible() const {
  const eng::SpriteRenderer* render = _render.Get();
  // Without a renderer the castle counts as visible.
  return !render || render->IsVisible();
}

void CastleTextHandler::GeneratePopulationTextObject() {
  const Land* land = _land.Get();
  if (!land || land->KingdomFamily() != KingdomFamily::DERADUR) return;
  const auto& game = GlobalVariables::GameData.Get();
  const save::Ptr<LandData> data =
      game && game->Map ? game->Map->GetSelectedLandData(land->LandID()) : nullptr;
  if (!data) return;
  const float r = static_cast<float>(data->GetLandPopulationPerSec());
  const PopulationManager* people = PopulationManager::RegisteredInstance();
  const float boost = people ? people->GetPopulationBoost() : 1;
  const bool landlord = land->hasRVLandLord();
  // A rate of 100 with boost 1.5 gives 150, and 300 with a landlord; -100 with boost 2 gives -50,
  // which a landlord doubles to -100.
  float v = r < 0 ? r / boost : boost * r;
  if (landlord) v *= 2;
  CreateAndAnimateText("<color=" + (v >= 0 ? _positiveColorHex : _negativeColorHex) + ">" +
                           (v >= 0 ? "+" : "") + Utility::FormatCash(v) + "/s</color>",
                       {0, 0, 0});
  // The second text needs a plain rate of at least 1, so a loss never gets one. At 100 with boost
  // 1.5 and a landlord it shows 300 - 100 = 200.
  if (r >= 1 && (boost > 1 || landlord)) {
    const std::string text = "<color=" + _boostColorHex + ">+" + Utility::FormatCash(v - r) + "/s</color>";
    eng::Ref<CastleTextHandler> self(this);
    eng::tw::DelayedCall(
        kBoostTextDelay,
        [self, text] {
          if (CastleTextHandler* handler = self.Get()) handler->CreateAndAnimateText(text, {1, 0, 0});
        },
        eng::TimeMode::Unscaled);
  }
}

void CastleTextHandler::CreateAndAnimateText(const std::string& text, eng::Vec3 offset) {
  PoolingManager* pools = PoolingManager::Instance();
  if (!pools) return;
  const auto& taken = pools->Pull(PoolingItemTypes::INCOME_TEXT, 1);
  if (taken.empty() || !taken.front()) return;
  eng::SceneObject& object = *taken.front();
  eng::TextLabel* label = object.GetComponentInChildren<eng::TextLabel>(true);
  if (!label) return;
  const eng::Transform* anchor = _canvasTransform.Get();
  eng::Transform& t = object.GetTransform();
  t.SetPosition((anchor ? anchor->Position() : GetTransform().Position()) + offset);
  t.SetRotation(eng::Quat::Euler(kFlat));
  label->SetText(text);
  // A pooled label may come back faded to 0 from its last use, so it is made opaque again first.
  label->SetAlpha(1);
  object.SetActive(true);
  const float half = _animationTime / 2;
  // The text stays solid for the first half and fades over the second, 0.45 s each at the default
  // 0.9 s. The fade ends together with the move, so the text is out of sight when the object goes
  // back to the pool.
  eng::tw::Fade(*label, 0, half).SetDelay(half);
  eng::Ref<eng::SceneObject> ref(&object);
  eng::tw::Move(t, t.Position() + eng::Vec3{0, 0, _animationDistance}, _animationTime)
      .SetEase(eng::Ease::Linear)
      .OnComplete([ref] {
        eng::SceneObject* o = ref.Get();
        PoolingManager* pools = PoolingManager::Instance();
        if (o && pools) pools->Push(PoolingItemTypes::INCOME_TEXT, *o);
      });
}

eng::AssetRef<eng::Sprite> CastleTextHandler::GetCastleSprite() const {
  const eng::Transform* anchor = _canvasTransform.Get();
  const eng::SpriteRenderer* renderer =
      anchor ? anchor->Owner().GetComponent<eng::SpriteRenderer>() : nullptr;
  return renderer ? renderer->sprite : nullptr;
}
