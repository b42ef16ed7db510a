#include "engine/serial/OwnershipCycles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/serial/nrbf/Codec.h"

namespace {

// A tiny graph model: rooms that own each other through every kind of member
// that can own an object, and one back reference that owns nothing.
struct Room {
  virtual ~Room() = default;
  std::int32_t Id = 0;
  std::shared_ptr<Room> Next;                                            // a pointer
  std::shared_ptr<std::vector<std::shared_ptr<Room>>> Doors;             // a shared list
  std::vector<std::pair<std::int32_t, std::shared_ptr<Room>>> ByNumber;  // a dictionary
  std::weak_ptr<Room> Back;                                              // owns nothing
};
struct Hall : Room {
  std::shared_ptr<Room> Annex;
};
struct House {
  std::shared_ptr<Room> Entry;
  std::vector<std::shared_ptr<Room>> Rooms;
};

std::shared_ptr<Room> NewRoom(int id) {
  auto r = std::make_shared<Room>();
  r->Id = id;
  r->Doors = std::make_shared<std::vector<std::shared_ptr<Room>>>();
  return r;
}

}  // namespace

template <>
struct eng::ClassMapOf<Room> {
  static void Describe(eng::ClassMap<Room>& m) {
    m.Type("Room").Derived<Hall>();
    m.Field("Id", &Room::Id);
    m.Field("Next", &Room::Next);
    m.Field("Doors", &Room::Doors);
    m.Field("ByNumber", &Room::ByNumber);
    m.Field("Back", &Room::Back);
  }
};
template <>
struct eng::ClassMapOf<Hall> {
  static void Describe(eng::ClassMap<Hall>& m) {
    m.Type("Hall").Base<Room>();
    m.Field("Annex", &Hall::Annex);
  }
};
template <>
struct eng::ClassMapOf<House> {
  static void Describe(eng::ClassMap<House>& m) {
    m.Type("House");
    m.Field("Entry", &House::Entry);
    m.Field("Rooms", &House::Rooms);
  }
};

namespace {

std::vector<std::weak_ptr<void>> Watch(const House& house) {
  std::vector<std::weak_ptr<void>> out;
  for (const auto& o : eng::OwnedObjects(eng::ClassMap<House>::Info(), &house)) out.push_back(o);
  return out;
}

int Alive(const std::vector<std::weak_ptr<void>>& watched) {
  int n = 0;
  for (const auto& w : watched) n += w.expired() ? 0 : 1;
  return n;
}

TEST(OwnershipCycles, EveryOwnedObjectIsListedOnceInDepthFirstOrder) {
  House house;
  auto a = NewRoom(1), b = NewRoom(2), c = NewRoom(3);
  auto hall = std::make_shared<Hall>();
  hall->Id = 4;
  hall->Annex = c;  // reached through a derived class's own member
  house.Entry = a;
  a->Next = b;
  a->Doors->push_back(hall);
  a->ByNumber.emplace_back(7, c);  // c twice: listed once
  b->Back = a;                     // a weak reference is not followed
  house.Rooms = {b, a};
  std::vector<std::int32_t> ids;
  for (const auto& o : eng::OwnedObjects(eng::ClassMap<House>::Info(), &house))
    ids.push_back(static_cast<const Room*>(o.get())->Id);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 4, 3}));
}

TEST(OwnershipCycles, SharingWithoutACycleIsLeftAlone) {
  auto house = std::make_unique<House>();
  auto a = NewRoom(1), b = NewRoom(2), c = NewRoom(3), d = NewRoom(4);
  house->Entry = a;
  a->Next = b;
  a->Doors->push_back(c);
  b->Next = d;
  c->Next = d;  // a diamond, not a cycle
  b->Back = a;  // nor is a weak back reference
  house->Rooms = {d, c};
  EXPECT_EQ(eng::CutOwnershipCycles(eng::ClassMap<House>::Info(), house.get()), 0);
  EXPECT_EQ(a->Next, b);
  EXPECT_EQ(c->Next, d);
  EXPECT_EQ(a->Doors->size(), 1u);
}

TEST(OwnershipCycles, CyclesThroughEveryKindOfMemberAreCutAndTheGraphIsFreed) {
  struct Case {
    const char* what;
    void (*link)(Room& a, Room& b, const std::shared_ptr<Room>& aPtr, const std::shared_ptr<Room>& bPtr);
  };
  const Case cases[] = {
      {"pointer", [](Room&, Room& b, const auto& aPtr, const auto&) { b.Next = aPtr; }},
      {"self", [](Room& a, Room&, const auto& aPtr, const auto&) { a.Next = aPtr; }},
      {"list", [](Room&, Room& b, const auto& aPtr, const auto&) { b.Doors->push_back(aPtr); }},
      {"dictionary", [](Room&, Room& b, const auto& aPtr, const auto&) { b.ByNumber.emplace_back(1, aPtr); }},
      {"derived member",
       [](Room&, Room& b, const auto& aPtr, const auto&) {
         auto hall = std::make_shared<Hall>();
         hall->Annex = aPtr;
         b.Doors->push_back(hall);
       }},
  };
  for (const Case& k : cases) {
    std::vector<std::weak_ptr<void>> watched;
    {
      auto house = std::make_unique<House>();
      auto a = NewRoom(1), b = NewRoom(2);
      house->Entry = a;
      a->Next = b;
      k.link(*a, *b, a, b);
      watched = Watch(*house);
      ASSERT_FALSE(watched.empty()) << k.what;
      EXPECT_GE(eng::CutOwnershipCycles(eng::ClassMap<House>::Info(), house.get()), 1) << k.what;
      EXPECT_EQ(Alive(watched), static_cast<int>(watched.size())) << k.what << ": the house still holds them";
    }
    EXPECT_EQ(Alive(watched), 0) << k.what << ": freed with the house";
  }
}

}  // namespace
