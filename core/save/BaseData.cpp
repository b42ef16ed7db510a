#include "core/save/BaseData.h"

#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "engine/log/Log.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

namespace {

bool IsValueClass(const eng::ClassInfo& cls) {
  const std::string& n = cls.Name();
  return n == "QuaternionDataType" || n == "Vector2DataType" || n == "Vector3DataType";
}

// The three lists of the record base. The migration rebuilds them itself
// (step 1 and the end), so a damaged saved list never takes a default from a
// fresh instance: that would replace the very list being compared against.
bool IsNameList(std::string_view name) {
  return name == "CurrentFieldNames" || name == "PreviousFieldNames" || name == "CurrentFieldTypes";
}

}  // namespace

save::List<save::String> BaseData::GetFieldInfos() {
  auto names = save::NewList<save::String>();
  auto types = save::NewList<save::TypeRef>();
  for (const eng::PublicField& f : RecordClass().PublicFields()) {
    names->push_back(f.name);
    types->push_back(f.type);
  }
  CurrentFieldNames = names;
  CurrentFieldTypes = types;
  return names;
}

void BaseData::CheckNewFields() {
  // The names the record had when it was saved, as the file gave them: a null
  // or empty list copies nothing; null entries, unknown names and repeats
  // change nothing, since only membership counts.
  std::unordered_set<std::string> previous;
  if (PreviousFieldNames) {
    for (const save::String& s : *PreviousFieldNames)
      if (s) previous.insert(*s);
  }
  const bool hasPrevious = PreviousFieldNames && !PreviousFieldNames->empty();

  const save::List<save::String> names = GetFieldInfos();
  const eng::ClassInfo& cls = RecordClass();
  const eng::ClassInfo& baseClass = eng::ClassMap<BaseData>::Info();
  for (const save::String& entry : *names) {
    const std::string& name = *entry;
    const eng::FieldBase* field = cls.FindField(name);
    if (field == nullptr) continue;  // a public static (an event): never saved
    // a. Walk into a record held by this field, depth first. A failure there is
    // logged and the walk goes on with step b.
    try {
      const auto held = field->HeldObject(RecordObject());
      if (held.first != nullptr && held.second != nullptr && !IsValueClass(*held.first) &&
          held.first->IsA(baseClass)) {
        auto* child = static_cast<BaseData*>(held.first->Upcast(held.second, baseClass));
        if (child != nullptr && child != this) child->CheckNewFields();
      }
    } catch (const std::exception& e) {
      eng::Log::Warning("Field migration: " + cls.Name() + "." + name + " could not be migrated (" +
                        e.what() + "); the walk goes on");
    }
    // b. A field the record did not have when it was last saved gets the value
    // of a fresh parameterless instance (a shared reference is shared).
    if (!hasPrevious || previous.count(name) != 0 || IsNameList(name)) continue;
    std::shared_ptr<void> fresh = cls.NewDefault();
    if (!fresh)
      throw std::runtime_error("Field migration cannot give " + cls.Name() + "." + name +
                               " its default: " + cls.Name() + " has no parameterless constructor");
    if (!cls.CopyField(name, fresh.get(), RecordObject()))
      throw std::runtime_error("Field migration cannot set " + cls.Name() + "." + name);
  }
  PreviousFieldNames = CurrentFieldNames;
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<BaseData>::Describe(eng::ClassMap<BaseData>& m) {
  m.Type("BaseData");
  m.Field("CurrentFieldNames", &BaseData::CurrentFieldNames);
  m.Field("PreviousFieldNames", &BaseData::PreviousFieldNames);
  m.Field("CurrentFieldTypes", &BaseData::CurrentFieldTypes);
}
