/*
 * Checks TypeRef, a type name paired with an assembly name, both held as NetStrings. Copies share
 * the name text, and a moved-from TypeRef is null. A type counts as null when its full name is
 * null or empty, even if an assembly is given, and two types are equal only if both names match.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/serial/FieldTypes.h"

namespace {

using eng::NetString;
using eng::TypeRef;

TEST(TypeRefTest, CopiesShareTheirNamesAndMovesLeaveANullType) {
  TypeRef land{"LandData", eng::AssemblyFullName(eng::kGameAssembly)};
  TypeRef copy = land;
  EXPECT_EQ(copy.FullName().Identity(), land.FullName().Identity());
  EXPECT_EQ(copy.AssemblyName(), eng::AssemblyFullName(eng::kGameAssembly));

  TypeRef moved = std::move(land);
  EXPECT_TRUE(land.IsNull());
  EXPECT_EQ(land.FullName(), std::nullopt);
  EXPECT_EQ(moved, copy);

  // The alias makes the next line a self-assignment, after which the name must still be there.
  TypeRef& same = moved;
  moved = same;
  // Clearing copy must leave moved intact, although the two shared their name text until now.
  copy = TypeRef();
  EXPECT_EQ(moved.FullName(), "LandData");
  EXPECT_TRUE(copy.IsNull());
}

TEST(TypeRefTest, NullAndEqualityFollowTheNames) {
  struct Case {
    TypeRef a, b;
    bool equal, aNull;
  };
  const NetString core = eng::AssemblyFullName(eng::kCoreAssembly);
  // The fourth row differs only in the missing assembly name, and that alone makes the types
  // unequal.
  const Case cases[] = {
      {TypeRef(), TypeRef(NetString(), NetString()), true, true},
      {TypeRef("", core), TypeRef("", core), true, true},  // an empty name is a null type
      {TypeRef("System.Int32", core), TypeRef(std::string("System.Int32"), core), true, false},
      {TypeRef("System.Int32", core), TypeRef("System.Int32", NetString()), false, false},
      {TypeRef("System.Int32", core), TypeRef("System.Single", core), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.FullName() << " / " << c.b.FullName();
    EXPECT_EQ(c.a.IsNull(), c.aNull) << c.a.FullName();
  }
}

}  // namespace
