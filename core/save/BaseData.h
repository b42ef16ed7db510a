#pragma once
// Base of every save record. Its three lists let a record read from an older
// file receive the defaults of fields added since (CheckNewFields). Every
// record type overrides RecordClass() with its field table
// (eng::ClassMap<T>::Info(): declared at the bottom of the record's header,
// described at the bottom of its source file) and RecordObject() with `this`.
#include "core/save/SaveTypes.h"
#include "engine/serial/FieldTypes.h"

class BaseData {
 public:
  BaseData() = default;
  BaseData(const BaseData&) = delete;
  BaseData& operator=(const BaseData&) = delete;
  virtual ~BaseData() = default;

  // Names of all public fields of the record's type: its own, the three of
  // BaseData and its public statics (events).
  save::List<save::String> CurrentFieldNames;
  // The names the record had when it was last migrated or created.
  save::List<save::String> PreviousFieldNames;
  // The type of each name of CurrentFieldNames, in the same order.
  save::List<save::TypeRef> CurrentFieldTypes;

  // Replaces CurrentFieldNames and CurrentFieldTypes with new lists built from
  // the record type's field table and returns the names.
  save::List<save::String> GetFieldInfos();
  // The field migration: walks record-valued fields depth first, copies the
  // parameterless default of every field that PreviousFieldNames lacks (when
  // that list is non-empty), then shares CurrentFieldNames as PreviousFieldNames.
  // The three name lists themselves are always rebuilt, never copied, so a
  // damaged list (null, empty, lacking a name, with unknown or repeated names)
  // is migrated without harm. A failure while walking into a sub-record is
  // logged with the record and field name and the walk goes on; a default
  // that cannot be copied (a record type that cannot be made) is thrown as
  // std::runtime_error naming the record and field, and the save controller
  // treats it as a failed load.
  void CheckNewFields();

  // The field table of the record's own class, and this object as a pointer
  // to that class (what the table's accessors take).
  virtual const eng::ClassInfo& RecordClass() const = 0;
  virtual const void* RecordObject() const = 0;
  void* RecordObject() { return const_cast<void*>(static_cast<const BaseData*>(this)->RecordObject()); }
};

// The field table, described at the bottom of BaseData.cpp.
template <>
struct eng::ClassMapOf<BaseData> {
  static void Describe(eng::ClassMap<BaseData>& m);
};
