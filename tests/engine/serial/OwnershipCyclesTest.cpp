/*
 * Builds small graphs of shared pointers and checks two walks over them: OwnedObjects lists what a
 * root owns, and CutOwnershipCycles resets the members that close a cycle and returns how many.
 * Both find their way by the class maps described here, so a member left out of Describe is
 * invisible to them. Where a cycle is cut, the tests watch the objects through weak pointers: they
 * must all survive the cut and all expire with the root, which an uncut cycle of shared pointers
 * would prevent.
 */
#include "engine/serial/OwnershipCycles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/serial/nrbf/Codec.h"

namespace {

// A tiny graph model: rooms that own each other through every kind of member
// that can own an object, and one back reference that owns nothing.
struct Room {
  // The virtual destructor makes Room polymorphic, so a Hall behind a Room pointer can be
  // recognised at run time.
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
// No room points back to a House, so a cycle can only run among the rooms below it.
struct House {
  std::shared_ptr<Room> Entry;
  std::vector<std::shared_ptr<Room>> Rooms;
};
// Holds rooms but can close no cycle itself: the walk passes through it to
// the rooms below.
struct Wing {
  std::vector<std::string> Names;
  std::shared_ptr<House> Home;
};
// Puts a shared list, the wings and a house between the root and the first room.
struct Estate {
  std::shared_ptr<std::vector<std::shared_ptr<Wing>>> Wings;
};

// Doors gets an empty list so that tests can push into it at once. The halls made directly with
// make_shared leave theirs null.
std::shared_ptr<Room> NewRoom(int id) {
  auto r = std::make_shared<Room>();
  r->Id = id;
  r->Doors = std::make_shared<std::vector<std::shared_ptr<Room>>>();
  return r;
}

}  // namespace

// The unnamed namespace is closed for these specialisations because a template can only be
// specialised in a namespace that encloses it. They must also come before the first use of the
// maps.
template <>
struct eng::ClassMapOf<Room> {
  static void Describe(eng::ClassMap<Room>& m) {
    // Names Hall as a class that a Room pointer may really hold, which is how a walk gets from
    // such a pointer to Annex.
    m.Type("Room").Derived<Hall>();
    m.Field("Id", &Room::Id);
    m.Field("Next", &Room::Next);
    m.Field("Doors", &Room::Doors);
    m.Field("ByNumber", &Room::ByNumber);
    // The weak member is described too, so the walk meets it and has to pass over it by itself.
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

template <>
struct eng::ClassMapOf<Wing> {
  static void Describe(eng::ClassMap<Wing>& m) {
    m.Type("Wing");
    m.Field("Names", &Wing::Names);
    m.Field("Home", &Wing::Home);
  }
};
template <>
struct eng::ClassMapOf<Estate> {
  static void Describe(eng::ClassMap<Estate>& m) {
    m.Type("Estate");
    m.Field("Wings", &Estate::Wings);
  }
};

namespace {

// Only weak pointers leave this function, so watching the objects does not keep them alive.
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
  // The shared Doors lists are not listed as objects of their own; if they were, the cast would
  // read a vector as a Room.
  for (const auto& o : eng::OwnedObjects(eng::ClassMap<House>::Info(), &house))
    ids.push_back(static_cast<const Room*>(o.get())->Id);
  // Entry gives 1, its Next gives 2, its Doors lead to the hall 4, and the hall's Annex gives 3.
  // ByNumber and Rooms then meet only objects that are already listed.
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
  // Room 4 now has three owners besides the local pointer: rooms 2 and 3 and the house. It is met
  // several times, but no path leads from it back to itself.
  house->Rooms = {d, c};
  EXPECT_EQ(eng::CutOwnershipCycles(eng::ClassMap<House>::Info(), house.get()), 0);
  EXPECT_EQ(a->Next, b);
  EXPECT_EQ(c->Next, d);
  EXPECT_EQ(a->Doors->size(), 1u);
}

TEST(OwnershipCycles, CyclesThroughEveryKindOfMemberAreCutAndTheGraphIsFreed) {
  struct Case {
    const char* what;
    // Adds the reference that closes a cycle. The plain references give access to the rooms, and
    // the shared pointers are what gets stored. The lambdas capture nothing, so they convert to
    // this function pointer.
    void (*link)(Room& a, Room& b, const std::shared_ptr<Room>& aPtr, const std::shared_ptr<Room>& bPtr);
  };
  const Case cases[] = {
      {"pointer", [](Room&, Room& b, const auto& aPtr, const auto&) { b.Next = aPtr; }},
      {"self", [](Room& a, Room&, const auto& aPtr, const auto&) { a.Next = aPtr; }},
      {"list", [](Room&, Room& b, const auto& aPtr, const auto&) { b.Doors->push_back(aPtr); }},
      {"dictionary", [](Room&, Room& b, const auto& aPtr, const auto&) { b.ByNumber.emplace_back(1, aPtr); }},
      {"derived member",
       [](Room&, Room& b, const auto& aPtr, const auto&) {
         // This cycle runs through three objects, a, b and the hall, and closes in a member that
         // only the map of Hall describes.
         auto hall = std::make_shared<Hall>();
         hall->Annex = aPtr;
         b.Doors->push_back(hall);
       }},
  };
  for (const Case& k : cases) {
    std::vector<std::weak_ptr<void>> watched;
    {
      // The house and the local pointers end with this block, so after it only a cycle that was
      // left in place could keep a room alive.
      auto house = std::make_unique<House>();
      auto a = NewRoom(1), b = NewRoom(2);
      house->Entry = a;
      a->Next = b;
      k.link(*a, *b, a, b);
      watched = Watch(*house);
      // An empty list would pass both Alive checks with 0 equal to 0 and prove nothing.
      ASSERT_FALSE(watched.empty()) << k.what;
      EXPECT_GE(eng::CutOwnershipCycles(eng::ClassMap<House>::Info(), house.get()), 1) << k.what;
      EXPECT_EQ(Alive(watched), static_cast<int>(watched.size())) << k.what << ": the house still holds them";
    }
    EXPECT_EQ(Alive(watched), 0) << k.what << ": freed with the house";
  }
}

TEST(OwnershipCycles, CyclesBelowClassesThatCloseNoneAreCut) {
  std::vector<std::weak_ptr<void>> watched;
  {
    auto estate = std::make_unique<Estate>();
    estate->Wings = std::make_shared<std::vector<std::shared_ptr<Wing>>>();
    auto a = NewRoom(1), b = NewRoom(2);
    auto hall = std::make_shared<Hall>();
    hall->Annex = a;  // back to the first room through a derived class's own member
    a->Next = b;
    b->Doors->push_back(hall);
    for (int i = 0; i < 2; ++i) {  // two wings share one house
      auto wing = std::make_shared<Wing>();
      wing->Names = {"north", "south"};
      estate->Wings->push_back(wing);
    }
    auto house = std::make_shared<House>();
    house->Entry = a;
    (*estate->Wings)[0]->Home = house;
    (*estate->Wings)[1]->Home = house;
    for (const auto& o : eng::OwnedObjects(eng::ClassMap<Estate>::Info(), estate.get())) watched.push_back(o);
    EXPECT_EQ(watched.size(), 6u) << "two wings, the house, two rooms and the hall";
    // The walk goes from a to b to the hall and finds a again in Annex. That one member is reset
    // once, although both wings lead to the same house.
    EXPECT_EQ(eng::CutOwnershipCycles(eng::ClassMap<Estate>::Info(), estate.get()), 1);
    EXPECT_EQ(Alive(watched), 6);
    EXPECT_EQ(a->Next, b) << "only the member that closes the cycle is reset";
  }
  EXPECT_EQ(Alive(watched), 0) << "freed with the estate";
}

}  // namespace
