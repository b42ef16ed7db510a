/*
 * Checks a table that maps a pair of addresses to a number, where the second address may be null.
 * Insert returns a pointer to the number and whether the key is new; Find returns null for a pair
 * it does not hold. The tests fill the table with addresses taken from plain buffers and read it
 * back. The two larger ones then clear it and run a second round on the same keys.
 */
#include "engine/serial/AddressTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Addresses inside one buffer: `at(i)` is the i-th of `stride`-byte things
// laid side by side, the way a run of containers sits in memory.
struct SideBySide {
  // The initialiser of bytes reads the parameter stride; the member of that name is declared after
  // bytes and is not set yet.
  SideBySide(std::size_t count, std::size_t stride) : bytes(count * stride), stride(stride) {}
  const void* at(std::size_t i) const { return bytes.data() + i * stride; }
  std::vector<std::uint8_t> bytes;
  std::size_t stride;
};

TEST(AddressTableTest, KeysOfOneAddressAreToldApartByTheirSecondAddress) {
  eng::AddressTable table(4);
  const int kinds[3] = {};
  SideBySide run(1, 64);
  *table.Insert(run.at(0), nullptr).first = 1;
  *table.Insert(run.at(0), &kinds[0]).first = 2;
  *table.Insert(run.at(0), &kinds[1]).first = 3;

  auto again = table.Insert(run.at(0), &kinds[0]);
  EXPECT_FALSE(again.second);
  EXPECT_EQ(*again.first, 2);
  ASSERT_NE(table.Find(run.at(0), nullptr), nullptr);
  EXPECT_EQ(*table.Find(run.at(0), nullptr), 1);
  EXPECT_EQ(*table.Find(run.at(0), &kinds[1]), 3);
  EXPECT_EQ(table.Find(run.at(0), &kinds[2]), nullptr);  // a second address never seen
  EXPECT_EQ(table.Find(&kinds[0], &kinds[0]), nullptr);
}

TEST(AddressTableTest, ARunOfContainersSideBySideIsKeptWhileTheTableGrowsAndAfterItIsEmptied) {
  // Each container is a key for itself and one for its items, at one address.
  const int list = 0;
  // Only the addresses of list and items matter. Distinct objects have distinct addresses, so each
  // container yields two keys although both values are 0.
  const int items = 0;
  const std::size_t count = 20000;
  SideBySide run(count, 24);
  eng::AddressTable table(16);
  // The second round inserts the very same keys, and each must be reported as new again, which
  // shows that Clear forgot them.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < count; ++i) {
      auto [a, aFresh] = table.Insert(run.at(i), &list);
      auto [b, bFresh] = table.Insert(run.at(i), &items);
      ASSERT_TRUE(aFresh && bFresh) << i;
      *a = static_cast<std::int32_t>(2 * i + 1);
      *b = static_cast<std::int32_t>(2 * i + 2);
    }
    for (std::size_t i = 0; i < count; ++i) {
      ASSERT_NE(table.Find(run.at(i), &list), nullptr) << i;
      EXPECT_EQ(*table.Find(run.at(i), &list), static_cast<std::int32_t>(2 * i + 1));
      // Inserting a known key hands back the stored number instead of a fresh one; for i = 5 that
      // is 12.
      EXPECT_EQ(*table.Insert(run.at(i), &items).first, static_cast<std::int32_t>(2 * i + 2));
    }
    table.Clear();
    EXPECT_EQ(table.Find(run.at(0), &list), nullptr);
    EXPECT_EQ(table.Find(run.at(count - 1), &items), nullptr);
  }
}

TEST(AddressTableTest, ManySecondAddressesAreNumberedAfreshOnceTheTableIsEmptied) {
  const std::size_t count = 3000;  // more second addresses than are kept from use to use
  SideBySide firsts(count, 16);
  SideBySide seconds(count, 8);
  eng::AddressTable table(16);
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < count; ++i)
      *table.Insert(firsts.at(i), seconds.at(i)).first = static_cast<std::int32_t>(i + 1);
    for (std::size_t i = 0; i < count; ++i) {
      ASSERT_NE(table.Find(firsts.at(i), seconds.at(i)), nullptr) << i;
      EXPECT_EQ(*table.Find(firsts.at(i), seconds.at(i)), static_cast<std::int32_t>(i + 1));
      // Both addresses are in the table, but never as this pair. The modulo wraps the last index,
      // 2999, to 0.
      EXPECT_EQ(table.Find(firsts.at(i), seconds.at((i + 1) % count)), nullptr);
    }
    table.Clear();
    EXPECT_EQ(table.Find(firsts.at(0), seconds.at(0)), nullptr);
  }
}

}  // namespace
