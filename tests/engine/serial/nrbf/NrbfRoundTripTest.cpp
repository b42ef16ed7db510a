/*
 * Checks the codec against itself, without .NET: model graphs are serialized, read back and
 * compared through their dumps, their pointers and their bytes. The dump compares values, while
 * pointer checks establish which objects are shared and which are separate. Further tests pin the
 * first bytes of the stream, the text form of decimals and the independence of lists with equal
 * contents.
 */
#include <gtest/gtest.h>

#include "engine/serial/nrbf/Nrbf.h"
#include "tests/engine/serial/nrbf/Fixture.h"

using namespace nrbftest;

TEST(NrbfRoundTripTest, ReadBackGivesTheSameDumpAndKeepsSharingAndCycles) {
  auto root = MakeFixture();
  auto bytes = eng::nrbf::Serialize(*root);
  auto loaded = eng::nrbf::Deserialize<ModelRoot>(bytes);
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_EQ(eng::nrbf::DumpObject(*loaded.value), eng::nrbf::DumpObject(*root));
  const ModelRoot& r = *loaded.value;
  EXPECT_EQ(r.PreviousFieldNames, r.CurrentFieldNames);
  // Two separate empty lists must not be merged into one.
  EXPECT_NE(r.EmptyA, r.EmptyB);
  // Follows the cycle from land to node and back; the way back is a weak pointer, so it has to be
  // locked and works only while the land list owns the land.
  EXPECT_EQ(r.Lands[0]->Node->Land.lock(), r.Lands[0]);
  EXPECT_EQ(r.Nodes[0], r.Lands[0]->Node);
  EXPECT_EQ(r.Nodes[4], r.Nodes[0]);
  EXPECT_EQ(r.Nodes[3], nullptr);
  EXPECT_EQ(r.Items[0].second, r.Items[1].second);
  // Called through the interface, so the reader must have created the runtime class named in the
  // stream.
  EXPECT_EQ(r.Items[0].second->Amount(), 2);
  // NaN is unequal to itself, so an ordinary comparison could not pass. Likewise signbit below
  // tells -0 from 0, which == does not.
  EXPECT_TRUE(std::isnan(r.DoubleValue));
  EXPECT_TRUE(std::signbit(r.FloatValue));
  EXPECT_EQ(r.LocalDate.Kind(), eng::DateTimeKind::Local);
  EXPECT_EQ(r.LocalDate.Ticks(), root->LocalDate.Ticks());
  EXPECT_EQ(r.Money.ToString(), "1234.5600");
  EXPECT_FALSE(r.Missing.has_value());
  EXPECT_EQ(r.NoTime, nullptr);
}

TEST(NrbfRoundTripTest, GenericDumpOfTheFileEqualsTheDumpOfTheObjects) {
  for (const auto& root : {MakeFixture(), MakeRealistic()}) {
    auto bytes = eng::nrbf::Serialize(*root);
    std::string text, error;
    ASSERT_TRUE(eng::nrbf::DumpBytes(bytes, text, error)) << error;
    EXPECT_EQ(text, eng::nrbf::DumpObject(*root));
  }
}

TEST(NrbfRoundTripTest, WritingTheSameGraphTwiceGivesIdenticalBytes) {
  auto root = MakeFixture();
  EXPECT_EQ(eng::nrbf::Serialize(*root), eng::nrbf::Serialize(*root));
  // Reading and writing again must reproduce the bytes too, so the reader may lose neither sharing
  // nor order that the writer depends on.
  auto again = eng::nrbf::Deserialize<ModelRoot>(eng::nrbf::Serialize(*root));
  ASSERT_TRUE(again) << again.error;
  EXPECT_EQ(eng::nrbf::Serialize(*again.value), eng::nrbf::Serialize(*root));
}

TEST(NrbfRoundTripTest, StreamStartsWithHeaderAndGameLibrary) {
  auto bytes = eng::nrbf::Serialize(*MakeFixture());
  // Record type 0, then root id 1, header id -1, version 1 and 0 as little-endian 32-bit values: 1
  // + 4 * 4 = 17 bytes.
  const std::uint8_t header[] = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_GT(bytes.size(), sizeof header + 6);
  EXPECT_TRUE(std::equal(std::begin(header), std::end(header), bytes.begin()));
  EXPECT_EQ(bytes[17], 12);  // BinaryLibrary
  EXPECT_EQ(bytes[18], 2);   // id 2
  // The library record has its type at 17, its id in 18 to 21, its length at 22 and its text from
  // 23. A single length byte is enough only while the name stays under 128 bytes.
  std::string lib(bytes.begin() + 23, bytes.begin() + 23 + bytes[22]);
  EXPECT_EQ(lib, std::string(eng::kGameAssembly) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  EXPECT_EQ(bytes.back(), 11);  // MessageEnd
}

TEST(NrbfRoundTripTest, DecimalTextKeepsScaleAndRejectsOtherForms) {
  for (const char* ok :
       {"1234.5600", "-1.50", "0.0000000000000000000000000001", "79228162514264337593543950335", "0"})
    EXPECT_EQ(eng::Decimal::Parse(ok)->ToString(), ok);
  // Negative zero loses its sign, so this text does not come back unchanged.
  EXPECT_EQ(eng::Decimal::Parse("-0")->ToString(), "0");
  // The last entry has 29 decimals, one more than the smallest accepted value above; it is
  // refused, not rounded to zero.
  for (const char* bad : {"1E5", "1.2.3", "79228162514264337593543950336", "", "-", "1.", ".5", "+1", " 1",
                          "0.00000000000000000000000000001"})
    EXPECT_FALSE(eng::Decimal::Parse(bad).has_value()) << bad;
}

TEST(NrbfRoundTripTest, TypeListsOfSiblingRecordsReadBackAsTheirOwnLists) {
  // Lands whose type lists name the same types, then one list that differs
  // only in its last entry, one that is shorter and one with a null type.
  const eng::TypeRef a{eng::NetString("System.Int32"), eng::NetString(eng::AssemblyFullName("mscorlib"))};
  const eng::TypeRef b{eng::NetString("System.String"), eng::NetString(eng::AssemblyFullName("mscorlib"))};
  const std::vector<std::vector<eng::TypeRef>> lists = {{a, b, a}, {a, b, a},  {a, b, b},
                                                        {a, b},    {a, {}, a}, {a, {}, a}};
  auto root = std::make_shared<ModelRoot>();
  for (std::size_t i = 0; i < lists.size(); ++i) {
    auto land = std::make_shared<LandData>();
    land->Id = static_cast<std::int32_t>(i);
    // Copies the list for each land, so even equal lists are separate objects before they are
    // written.
    land->CurrentFieldTypes = std::make_shared<std::vector<eng::TypeRef>>(lists[i]);
    root->Lands.push_back(land);
  }
  auto loaded = eng::nrbf::Deserialize<ModelRoot>(eng::nrbf::Serialize(*root));
  ASSERT_TRUE(loaded) << loaded.error;
  const auto& lands = loaded.value->Lands;
  ASSERT_EQ(lands.size(), lists.size());
  for (std::size_t i = 0; i < lists.size(); ++i) {
    ASSERT_NE(lands[i]->CurrentFieldTypes, nullptr) << i;
    EXPECT_EQ(*lands[i]->CurrentFieldTypes, lists[i]) << i;
  }
  EXPECT_NE(lands[0]->CurrentFieldTypes, lands[1]->CurrentFieldTypes);  // equal, yet two lists
  // Changing one list after the read must leave its equal neighbour alone, which would fail if
  // both used the same storage.
  lands[0]->CurrentFieldTypes->push_back(b);
  EXPECT_EQ(*lands[1]->CurrentFieldTypes, lists[1]);
}
