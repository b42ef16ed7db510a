#pragma once
// One portrait set: a sprite per age class. Sets are shared and compared by
// identity (a member's IconIndex is the set's position in its sex's list).
#include "court/family/AgeClass.h"
#include "engine/render/Sprite.h"

class HumanIcon {
 public:
  eng::AssetRef<eng::Sprite> BabySprite;
  eng::AssetRef<eng::Sprite> ChildSprite;
  eng::AssetRef<eng::Sprite> TeenagerSprite;
  eng::AssetRef<eng::Sprite> AdultSprite;
  eng::AssetRef<eng::Sprite> OldSprite;

  // The sprite of the age class; the baby sprite for any other value.
  eng::AssetRef<eng::Sprite> SpriteFor(AgeClass ageClass) const {
    switch (ageClass) {
      case AgeClass::CHILD:
        return ChildSprite;
      case AgeClass::TEENAGER:
        return TeenagerSprite;
      case AgeClass::ADULT:
        return AdultSprite;
      case AgeClass::OLD:
        return OldSprite;
      default:
        return BabySprite;
    }
  }
};
