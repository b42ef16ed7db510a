#pragma once
// The columns of each row type of the content pages (one field per column, in
// declaration order, under the field's own name).
#include "core/data/RowSchema.h"
#include "core/data/SpreadshetContent.h"

class ContentSchemas {
 public:
  static const RowSchema<ContainerMissionData>& Mission();
  static const RowSchema<ContainerUpgradeData>& Upgrade();
  static const RowSchema<ContainerBuildingData>& Building();
  static const RowSchema<ContainerExpandData>& Expand();
  static const RowSchema<ContainerIntData>& Int();
  static const RowSchema<ContainerFloatData>& Float();
  static const RowSchema<ContainerStringData>& String();
  static const RowSchema<ContainerLandData>& Land();
  static const RowSchema<MapLandData>& MapLand();
  static const RowSchema<ContainerDiceRollData>& DiceRoll();
  static const RowSchema<ContainerDiceBoardBoost>& DiceBoardBoost();
  static const RowSchema<ContainerIAPData>& IAP();
};
