/*
 * Checks what a class map knows about the test model and what can be done with it: listing fields,
 * copying one by name, creating instances with or without their defaults, and finding the record
 * held in a member. Info gives the class description that works on untyped pointers, while the
 * static functions of ClassMap take and return typed objects. The last test describes a small
 * class of its own and sends it through the nrbf serialiser and back.
 */
#include "engine/serial/ClassMap.h"

#include <gtest/gtest.h>

#include "engine/serial/nrbf/Nrbf.h"
#include "tests/engine/serial/nrbf/TestModel.h"

using namespace nrbftest;

TEST(ClassMapTest, DescribesNamesLibraryAndFieldOrderWithBaseFieldsLast) {
  const eng::ClassInfo& info = eng::ClassMap<TimeData>::Info();
  EXPECT_EQ(info.Name(), "TimeData");
  EXPECT_EQ(info.Library(), eng::kGameAssembly);
  std::vector<std::string> names;
  for (const auto& f : info.Fields()) names.push_back(f->Name());
  // The last three are members of BaseData, and they follow the fields of TimeData itself.
  EXPECT_EQ(names, (std::vector<std::string>{"CurrentDate", "TreeTime", "TycoonEventRaiseTime",
                                             "IsMoneyCounterActive", "CurrentFieldNames",
                                             "PreviousFieldNames", "CurrentFieldTypes"}));
  EXPECT_TRUE(info.IsA(eng::ClassMap<BaseData>::Info()));
}

TEST(ClassMapTest, PublicFieldsIncludeStaticsWithNetTypeNames) {
  auto fields = eng::ClassMap<TimeData>::Info().PublicFields();
  // One more than the seven in the test above, because the static OnNewYear is counted here. It
  // stands at index 1, between the instance fields.
  ASSERT_EQ(fields.size(), 8u);
  EXPECT_EQ(fields[0].name, "CurrentDate");
  EXPECT_EQ(fields[0].type.FullName(), "System.DateTime");
  EXPECT_EQ(fields[1].name, "OnNewYear");
  EXPECT_TRUE(fields[1].isStatic);
  EXPECT_EQ(fields[1].type.FullName(), "System.Action");
  EXPECT_EQ(fields[2].type.FullName(), "System.Single");
  // The element type carries its full assembly name inside the brackets, while the assembly of the
  // list itself is kept apart in AssemblyName.
  EXPECT_EQ(fields[5].type.FullName(),
            "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
            "PublicKeyToken=b77a5c561934e089]]");
  EXPECT_EQ(fields[7].type.FullName(),
            "System.Collections.Generic.List`1[[System.Type, mscorlib, Version=4.0.0.0, Culture=neutral, "
            "PublicKeyToken=b77a5c561934e089]]");
  EXPECT_EQ(fields[0].type.AssemblyName(),
            "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089");
  auto land = eng::ClassMap<LandData>::Info().PublicFields();
  EXPECT_EQ(land[1].type.FullName(), "LandLevel");
  EXPECT_EQ(land[1].type.AssemblyName(),
            std::string(eng::kGameAssembly) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  EXPECT_EQ(land[5].type.FullName(), "NodeData");
}

TEST(ClassMapTest, CopyFieldTakesTheDefaultOfAFreshInstanceAndSharesReferences) {
  TimeData fresh;
  TimeData loaded;
  // Moved off the default of 120, so that the copy makes a visible difference.
  loaded.TycoonEventRaiseTime = 0;
  EXPECT_TRUE(eng::ClassMap<TimeData>::CopyField("TycoonEventRaiseTime", fresh, loaded));
  EXPECT_EQ(loaded.TycoonEventRaiseTime, 120.f);
  fresh.CurrentFieldNames = std::make_shared<std::vector<std::string>>();
  EXPECT_TRUE(eng::ClassMap<TimeData>::CopyField("CurrentFieldNames", fresh, loaded));
  // This compares pointers, not contents: both objects now hold the same list, and a change
  // through one shows in the other.
  EXPECT_EQ(loaded.CurrentFieldNames, fresh.CurrentFieldNames);
  EXPECT_FALSE(eng::ClassMap<TimeData>::CopyField("NoSuchField", fresh, loaded));
}

TEST(ClassMapTest, NewZeroedRunsNoFieldDefaults) {
  auto t = eng::ClassMap<TimeData>::NewZeroed();
  EXPECT_EQ(t->TycoonEventRaiseTime, 0.f);
  EXPECT_EQ(t->CurrentDate.Ticks(), 0);
  // NewDefault returns an untyped pointer, so the caller casts it to the class whose Info was
  // asked.
  auto fresh = std::static_pointer_cast<TimeData>(eng::ClassMap<TimeData>::Info().NewDefault());
  EXPECT_EQ(fresh->TycoonEventRaiseTime, 120.f);
}

TEST(ClassMapTest, HeldObjectGivesTheRecordInAFieldForTheMigrationWalk) {
  ModelRoot root;
  root.Time = std::make_shared<TimeData>();
  const auto& info = eng::ClassMap<ModelRoot>::Info();
  auto [cls, ptr] = info.FindField("Time")->HeldObject(&root);
  ASSERT_EQ(cls, &eng::ClassMap<TimeData>::Info());
  // A base can lie at another address than the whole object, so the untyped pointer goes through
  // Upcast before it is cast to BaseData.
  auto* base = static_cast<BaseData*>(cls->Upcast(ptr, eng::ClassMap<BaseData>::Info()));
  EXPECT_EQ(base, static_cast<BaseData*>(root.Time.get()));
  // A null class is the answer both for a record field with nothing in it and for a plain number
  // such as LevelNumber.
  EXPECT_EQ(info.FindField("NoTime")->HeldObject(&root).first, nullptr);
  EXPECT_EQ(info.FindField("LevelNumber")->HeldObject(&root).first, nullptr);
}

namespace {
// The default of 600 shows whether the field initialiser has run.
struct NoDefault {
  std::int32_t Year = 600;
};
}  // namespace
template <>
struct eng::ClassMapOf<NoDefault> {
  static void Describe(ClassMap<NoDefault>& m) {
    // The mark concerns the map only. The C++ struct can still be default-constructed, as the test
    // below does, but NewDefault then returns null.
    m.Type("NoDefault").NoParameterlessConstructor().Field("Year", &NoDefault::Year);
  }
};

TEST(ClassMapTest, ATypeWithoutParameterlessConstructorIsStillReadable) {
  const auto& info = eng::ClassMap<NoDefault>::Info();
  EXPECT_FALSE(info.HasParameterlessConstructor());
  EXPECT_EQ(info.NewDefault(), nullptr);
  auto zeroed = eng::ClassMap<NoDefault>::NewZeroed();
  ASSERT_NE(zeroed, nullptr);
  EXPECT_EQ(zeroed->Year, 0);
  NoDefault d;
  // 1024 is neither the zeroed value 0 nor the default 600, so what is read back can only come
  // from the stream.
  d.Year = 1024;
  auto r = eng::nrbf::Deserialize<NoDefault>(eng::nrbf::Serialize(d));
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.value->Year, 1024);
}
