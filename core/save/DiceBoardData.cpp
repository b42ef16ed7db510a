#include "core/save/DiceBoardData.h"

#include "core/save/SaveClassMaps.h"

DiceBoardData::DiceBoardData() : currentDice(kNoDiceYet) {
  CheckNewFields();
}

const eng::ClassInfo& DiceBoardData::RecordClass() const {
  return eng::ClassMap<DiceBoardData>::Info();
}
