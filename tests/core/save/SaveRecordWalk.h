#pragma once
// Every save record that the field migration reaches from a root record: the
// root and, depth first, each record held directly in a record field (as the
// migration walks them), once each.
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/save/BaseData.h"
#include "engine/serial/ClassMap.h"

namespace savetest {

struct RecordAt {
  std::string path;  // "root", "root.Time", ...
  BaseData* record;
};

inline void CollectRecords(BaseData& record, const std::string& path, std::vector<RecordAt>& out,
                           std::unordered_set<const BaseData*>& seen) {
  if (!seen.insert(&record).second) return;
  out.push_back({path, &record});
  const eng::ClassInfo& baseClass = eng::ClassMap<BaseData>::Info();
  for (const auto& field : record.RecordClass().Fields()) {
    const auto held = field->HeldObject(record.RecordObject());
    if (!held.first || !held.second || !held.first->IsA(baseClass)) continue;
    auto* child = static_cast<BaseData*>(held.first->Upcast(held.second, baseClass));
    if (child) CollectRecords(*child, path + "." + field->Name(), out, seen);
  }
}

inline std::vector<RecordAt> RecordsOf(BaseData& root) {
  std::vector<RecordAt> out;
  std::unordered_set<const BaseData*> seen;
  CollectRecords(root, "root", out, seen);
  return out;
}

// The record at `path` (as RecordsOf names it), or null.
inline BaseData* RecordAtPath(BaseData& root, const std::string& path) {
  for (const RecordAt& r : RecordsOf(root))
    if (r.path == path) return r.record;
  return nullptr;
}

}  // namespace savetest
