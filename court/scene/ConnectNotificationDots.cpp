/*
 * Joins the notification timers to the court by filling hooks on NotificationManager and
 * NotificationCanvasHandler. The hooks capture eng::Ref handles instead of the raw references and
 * resolve them on every call, checking the result before using it. Most calls run from the dots
 * into the court; the listener on OnActionPopUpSequenceEnd runs the other way and tells the dots
 * that a card sequence is over.
 */
#include "court/scene/ConnectNotificationDots.h"

#include <functional>

#include "core/neighbours/ILandManager.h"
#include "core/state/GameStateManager.h"
#include "presentation/notifications/NotificationCanvasHandler.h"

void ConnectNotificationDots(NotificationManager& dots, ActionManager& actions, FamilyObjects& family) {
  eng::Ref<ActionManager> engine(&actions);
  dots.SetTimeCounter = [engine](float v) {
    if (ActionManager* a = engine.Get()) a->SetTimeCounter(v);
  };
  dots.SetMapTimeCounter = [engine](float v) {
    if (ActionManager* a = engine.Get()) a->SetMapTimeCounter(v);
  };
  // In the map view the family's teaser waits in the map queue, about the
  // main land; in the family view the map's teaser waits in the family
  // queue, about the king.
  eng::Ref<FamilyTreeManager> tree(&family.tree);
  // True means a card was queued. Without an engine, a game state manager or a card the answer is
  // false and neither queue changes. Any state other than MAP_VIEW takes the family branch.
  dots.QueueViewSwitchAction = [engine, tree] {
    ActionManager* a = engine.Get();
    const GameStateManager* states = GameStateManager::Instance();
    if (!a || !states) return false;
    const GameStates state = states->GetCurrentGameState();
    const eng::AssetRef<ActionSO> card = a->GetViewSwitchAction();
    if (!card) return false;
    if (state == GameStates::MAP_VIEW) {
      const ILandManager* lands = ILandManager::Current();
      // Without a land manager the card is still queued, with an empty land reference, and the
      // hook still answers true.
      a->ActionQueueMap.emplace(card, eng::Ref<ILand>(lands ? lands->GetMainLand() : nullptr));
      return true;
    }
    const FamilyTreeManager* t = tree.Get();
    a->ActionQueueTree.emplace(card, eng::Ref<Character>(t ? t->GetKingCharacter() : nullptr),
                               eng::Ref<eng::Component>());
    return true;
  };
  eng::Ref<MinisterManager> ministers(&family.ministers);
  dots.CheckUnassignedMinister = [ministers] {
    const MinisterManager* m = ministers.Get();
    return m && m->CheckUnassignedMinister();
  };
  eng::Ref<NotificationManager> dotsRef(&dots);
  ActionManager::OnActionPopUpSequenceEnd->Add(std::function<void()>([dotsRef] {
                                                 if (NotificationManager* d = dotsRef.Get())
                                                   d->OnActionPopUpSequenceEnd();
                                               }),
                                               &dots);
  eng::Ref<IconGenerator> icons(&family.icons);
  // This hook belongs to the class, not to one canvas, so a second ConnectNotificationDots call
  // replaces it.
  NotificationCanvasHandler::RandomOldMalePortrait = [icons]() -> eng::AssetRef<eng::Sprite> {
    IconGenerator* g = icons.Get();
    const IconGenerator::IconRef icon = g ? g->GetRandomSprite(true) : nullptr;
    return icon ? icon->OldSprite : nullptr;
  };
}
