#include "core/save/BaseData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

namespace {

bool IsValueClass(const eng::ClassInfo& cls) {
  const std::string& n = cls.Name();
  return n == "QuaternionDataType" || n == "Vector2DataType" || n == "Vector3DataType";
}

bool Contains(const std::vector<save::String>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const save::String& s) { return s && *s == name; });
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
  GetFieldInfos();
  const eng::ClassInfo& cls = RecordClass();
  const eng::ClassInfo& baseClass = eng::ClassMap<BaseData>::Info();
  const bool hasPrevious = PreviousFieldNames && !PreviousFieldNames->empty();
  // Take a copy: the walk below may not change the list we iterate, but be safe.
  const std::vector<save::String> names = *CurrentFieldNames;
  for (const save::String& entry : names) {
    const std::string& name = *entry;
    const eng::FieldBase* field = cls.FindField(name);
    // a. Walk into a record held by this field, depth first. A failure there is
    // swallowed and the walk goes on with step b.
    if (field != nullptr) {
      try {
        const auto held = field->HeldObject(RecordObject());
        if (held.first != nullptr && held.second != nullptr && !IsValueClass(*held.first) &&
            held.first->IsA(baseClass)) {
          auto* child = static_cast<BaseData*>(held.first->Upcast(held.second, baseClass));
          if (child != nullptr && child != this) child->CheckNewFields();
        }
      } catch (const std::exception&) {
      }
    }
    // b. A field the record did not have when it was last saved gets the value
    // of a fresh parameterless instance (a shared reference is shared).
    if (hasPrevious && !Contains(*PreviousFieldNames, name) && field != nullptr) {
      std::shared_ptr<void> fresh = cls.NewDefault();
      if (!fresh) throw std::runtime_error("No parameterless constructor for " + cls.Name());
      if (!cls.CopyField(name, fresh.get(), RecordObject()))
        throw std::runtime_error("Field " + name + " of " + cls.Name() + " cannot be set");
    }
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
