#include "court/ministers/MinisterManager.h"

#include "core/save/GameData.h"
#include "core/save/MinisterData.h"
#include "core/state/GlobalVariables.h"

void MinisterManager::RemoveIfMinister(const save::Ptr<NodeData>& node) {
  const auto& game = GlobalVariables::GameData.Get();
  if (!node || !game || !game->Minister) return;
  MinisterData& cabinet = *game->Minister;
  for (save::Ptr<NodeData>* post :
       {&cabinet.Economy, &cabinet.Military, &cabinet.Religion, &cabinet.Diplomacy, &cabinet.Interior}) {
    if (*post && (*post)->ID == node->ID) {
      post->reset();
      return;
    }
  }
}

void MinisterManager::ActivateMinisterDeadCanvas(const std::string&, const std::string&) {}
