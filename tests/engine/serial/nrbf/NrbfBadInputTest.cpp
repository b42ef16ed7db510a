// Bad and unusual streams: every case is a returned failure with a message
// (or, where .NET accepts it, a successful read), never a crash.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/serial/nrbf/Nrbf.h"
#include "tests/engine/serial/nrbf/Fixture.h"

using namespace nrbftest;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Builds a stream record by record: appenders return the same object, so a case chains them on a
// temporary and takes b at the end. Nothing is validated here, which is what lets a case write a
// wrong count, id or record type.
struct Stream {
  Bytes b;
  Stream& U8(std::uint8_t v) {
    b.push_back(v);
    return *this;
  }
  // Copies the value's bytes as they lie in memory, which gives the little-endian order of the
  // format only on a little-endian host.
  Stream& I32(std::int32_t v) {
    auto* p = reinterpret_cast<const std::uint8_t*>(&v);
    b.insert(b.end(), p, p + 4);
    return *this;
  }
  // The length goes out as a single byte. The format stores lengths in 7-bit groups, so this holds
  // up to 127 bytes; at 128 the high bit would announce a further length byte.
  Stream& Text(std::string_view s) {
    U8(static_cast<std::uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  // For bytes that must not get a length or a width, such as broken length prefixes and invalid
  // UTF-8.
  Stream& Raw(std::initializer_list<std::uint8_t> v) {
    b.insert(b.end(), v);
    return *this;
  }
  // Writes 17 bytes: the record type, then root id 1, header id -1, the major version and minor
  // version 0. As the root id is 1, a stream that is to be accepted must define object 1.
  Stream& Header(std::int32_t major = 1) { return U8(0).I32(1).I32(-1).I32(major).I32(0); }
  Stream& End() { return U8(11); }
  // SystemClassWithMembersAndTypes with one member of binary type `type` (no extra info).
  Stream& SystemClass(std::int32_t id, std::uint8_t type) {
    // Stops right before the member's value, so whatever record the caller appends next becomes
    // the value of m.
    return U8(4).I32(id).Text("C").I32(1).Text("m").U8(type);
  }
};

// The two bracketed results match none of the expected messages, so a stream that is accepted, or
// refused without a message, fails the caller's search and shows up in its output.
std::string GraphError(const Bytes& bytes) {
  eng::nrbf::Graph g;
  std::string error;
  if (eng::nrbf::ReadGraph(bytes, g, error)) return "(accepted)";
  return error.empty() ? "(no message)" : error;
}

// Each class record is the value of the m before it. Deep(3) opens objects 1, 2 and 3 inside one
// another, and the null record fills the m of object 3.
Bytes Deep(int levels) {
  Stream s;
  s.Header();
  for (int i = 1; i <= levels; ++i) s.SystemClass(i, 2);
  return s.U8(10).End().b;
}

// Objects 1..length of one class, each referring to the next by id: a chain
// that the reader takes flat but the dumper must follow level by level.
Bytes ReferenceChain(int length) {
  Stream s;
  s.Header();
  // Object 1 refers to object 2 unconditionally, so length must be at least 2. ReferenceChain(3)
  // gives 1 -> 2, 2 -> 3 and a null in object 3.
  s.SystemClass(1, 2).U8(9).I32(2);
  for (int i = 2; i <= length; ++i) {
    s.U8(1).I32(i).I32(1);  // ClassWithId, the metadata of object 1
    if (i < length)
      s.U8(9).I32(i + 1);
    else
      s.U8(10);
  }
  return s.End().b;
}

}  // namespace

TEST(NrbfBadInputTest, MalformedStreamsAreRejectedWithAMessage) {
  // The message is only a part of the expected error text, so the reader may add positions or ids
  // around it.
  struct Case {
    const char* name;
    Bytes bytes;
    const char* message;
  };
  // Some values need working out. 0x63 is 99, the number quoted in the message. In the bad length
  // the fifth byte puts 0x10 at bit 28, which makes 2^32, one more than 32 bits hold. C3 must be
  // followed by a byte from 80 to BF, and 28 is not one; C0 AF spells "/" in two bytes instead of
  // one. The run of 2^31-1 nulls fills its array exactly, so the counts agree and only a size
  // limit can refuse it.
  const Case cases[] = {
      {"empty file", {}, "empty stream"},
      {"wrong header record", Stream().U8(1).I32(1).I32(-1).I32(1).I32(0).End().b,
       "not a valid binary format"},
      {"header version 2.0", Stream().Header(2).End().b, "not a valid binary format"},
      {"unknown record type", Stream().Header().U8(0x63).End().b, "'99'"},
      {"header only", Stream().Header().b, "End of Stream"},
      {"bad 7-bit length", Stream().Header().U8(6).I32(1).Raw({0x80, 0x80, 0x80, 0x80, 0x10}).End().b,
       "7-bit"},
      {"length beyond the end", Stream().Header().U8(6).I32(1).U8(100).Raw({'a', 'b', 'c'}).b,
       "beyond the end"},
      {"invalid UTF-8", Stream().Header().U8(6).I32(1).U8(2).Raw({0xC3, 0x28}).End().b, "UTF-8"},
      {"overlong UTF-8", Stream().Header().U8(6).I32(1).U8(2).Raw({0xC0, 0xAF}).End().b, "UTF-8"},
      {"duplicate object id", Stream().Header().U8(6).I32(1).Text("a").U8(6).I32(1).Text("b").End().b,
       "duplicate object id"},
      {"dangling reference", Stream().Header().SystemClass(1, 1).U8(9).I32(99).End().b, "dangling reference"},
      {"class record reusing unknown metadata", Stream().Header().U8(1).I32(1).I32(7).End().b,
       "unknown metadata"},
      {"undeclared library id", Stream().Header().U8(5).I32(1).Text("X").I32(0).I32(5).End().b,
       "undeclared library id"},
      {"negative count", Stream().Header().U8(15).I32(1).I32(-1).U8(8).End().b, "negative"},
      {"2^31-1 primitives in a small file", Stream().Header().U8(15).I32(1).I32(0x7FFFFFFF).U8(8).End().b,
       "too large"},
      {"2^31-1 nulls in a small file",
       Stream().Header().U8(16).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End().b, "too large"},
      {"2^31-1 members in a small file", Stream().Header().U8(4).I32(1).Text("C").I32(0x7FFFFFFF).End().b,
       "larger than the bytes left"},
      {"null run past the array's end", Stream().Header().U8(16).I32(1).I32(2).U8(13).U8(5).End().b,
       "beyond the array's end"},
      {"reference at the top level", Stream().Header().U8(9).I32(1).End().b, "not an object record"},
      {"end record as a member", Stream().Header().SystemClass(1, 1).End().End().b, "end record"},
      {"root missing", Stream().Header().U8(6).I32(2).Text("a").End().b, "root object"},
      {"untyped class record", Stream().Header().U8(3).I32(1).Text("C").I32(0).I32(2).End().b,
       "not supported"},
      {"rank 2 array", Stream().Header().U8(7).I32(1).U8(2).I32(2).I32(1).I32(1).U8(0).U8(8).End().b,
       "unsupported array shape"},
      {"invalid primitive type", Stream().Header().U8(15).I32(1).I32(1).U8(18).End().b,
       "invalid primitive type"},
      {"duplicate library id", Stream().Header().U8(12).I32(2).Text("L").U8(12).I32(2).Text("L").End().b,
       "duplicate library id"},
      {"deep nesting", Deep(200), "nested too deeply"},
  };
  for (const Case& c : cases) {
    std::string error = GraphError(c.bytes);
    // A non-fatal check, so one run reports each failing case by name together with the error it
    // got.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
  }
}

// One Graph takes both streams. An id left over from the first would let the reference in the
// second resolve, and the bad stream would be accepted.
TEST(NrbfBadInputTest, AGraphReadAgainForgetsTheIdsOfTheStreamBefore) {
  // Ids close together, far apart within the indexed range, and beyond it.
  for (const std::int32_t id : {2, 500, 50000}) {
    eng::nrbf::Graph g;
    std::string error;
    // Here m holds a string record that defines the id, so the graph has an entry to forget.
    const Bytes defines = Stream().Header().SystemClass(1, 1).U8(6).I32(id).Text("x").End().b;
    ASSERT_TRUE(eng::nrbf::ReadGraph(defines, g, error)) << id << ": " << error;
    // Same object 1, but m only refers to the id, and this stream defines it nowhere.
    const Bytes refers = Stream().Header().SystemClass(1, 1).U8(9).I32(id).End().b;
    EXPECT_FALSE(eng::nrbf::ReadGraph(refers, g, error)) << id;
    EXPECT_NE(error.find("dangling reference"), std::string::npos) << id << ": " << error;
  }
}

TEST(NrbfBadInputTest, EveryTruncationOfAWrittenFixtureIsRejected) {
  Bytes bytes = eng::nrbf::Serialize(*MakeFixture());
  // Covers each proper prefix, from no bytes at all to the whole stream less its final byte, the
  // end record. A graph whose objects are complete is therefore still refused when that record is
  // absent.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    auto r = eng::nrbf::Deserialize<ModelRoot>(cut);
    // Fatal on purpose: the first bad length ends the test instead of repeating the failure for
    // the lengths after it.
    ASSERT_FALSE(r) << "accepted a stream cut at " << n;
    ASSERT_FALSE(r.error.empty()) << n;
  }
}

TEST(NrbfBadInputTest, BytesAfterTheEndRecordAreIgnoredAndASecondGraphIsNotRead) {
  auto root = MakeFixture();
  Bytes bytes = eng::nrbf::Serialize(*root);
  Bytes garbage = bytes;
  // If the reader went on past the end record, 0x63 would be refused as an unknown record type, as
  // in the table of malformed streams.
  garbage.insert(garbage.end(), {0x63, 0xFF, 0x00, 0x12});
  auto a = eng::nrbf::Deserialize<ModelRoot>(garbage);
  ASSERT_TRUE(a) << a.error;
  EXPECT_EQ(eng::nrbf::DumpObject(*a.value), eng::nrbf::DumpObject(*root));

  auto other = std::make_shared<ModelRoot>();
  // Differs from the fixture's 7, so the check at the end tells which of the two graphs was
  // returned.
  other->LevelNumber = 99;
  Bytes two = bytes;
  Bytes second = eng::nrbf::Serialize(*other);
  two.insert(two.end(), second.begin(), second.end());
  auto b = eng::nrbf::Deserialize<ModelRoot>(two);
  ASSERT_TRUE(b) << b.error;
  EXPECT_EQ(b.value->LevelNumber, 7);
}

TEST(NrbfBadInputTest, RootOfAnotherClassIsRejected) {
  // The stream itself is well formed; the requested type alone is wrong, and the message has to
  // name the class found in the stream.
  auto r = eng::nrbf::Deserialize<TimeData>(eng::nrbf::Serialize(*MakeFixture()));
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("wrong root type: ModelRoot"), std::string::npos) << r.error;
}

namespace {

// Replaces the first occurrence of `from` by `to` (same length) in the stream.
Bytes Patched(Bytes b, std::string_view from, std::string_view to) {
  // Length prefixes in the stream are not adjusted, so a text of another size would shift the
  // records after it and the reader would fail for a different reason.
  EXPECT_EQ(from.size(), to.size());
  auto it = std::search(b.begin(), b.end(), from.begin(), from.end());
  EXPECT_NE(it, b.end()) << from;
  // When the text is absent the expectation above has already failed; the guard keeps the copy
  // from writing past the end.
  if (it != b.end()) std::copy(to.begin(), to.end(), it);
  return b;
}

}  // namespace

TEST(NrbfBadInputTest, DecimalTextsOutsideTheGrammarOrRangeAreRejected) {
  auto root = std::make_shared<ModelRoot>();
  root->Money = *eng::Decimal::Parse("12345");
  // This is 2^96 - 1, the largest decimal. Adding one changes just the last digit, so the patched
  // text keeps its length.
  root->DecimalValues = {{"max", *eng::Decimal::Parse("79228162514264337593543950335")}};
  Bytes bytes = eng::nrbf::Serialize(*root);
  // Shows that the unpatched stream loads, so the failures below come from the patched text.
  ASSERT_TRUE(eng::nrbf::Deserialize<ModelRoot>(bytes));
  // The leading \x05 is the length byte of the five-character text and keeps the search from
  // hitting the same digits inside a longer text. The literals are split because a hex escape
  // would take the digits after it as its own. The pairs try two points, an exponent, and the
  // maximum plus one.
  for (auto [from, to] : {std::pair{"\x05"
                                    "12345",
                                    "\x05"
                                    "1.2.3"},
                          std::pair{"\x05"
                                    "12345",
                                    "\x05"
                                    "1E500"},
                          std::pair{"79228162514264337593543950335", "79228162514264337593543950336"}}) {
    auto r = eng::nrbf::Deserialize<ModelRoot>(Patched(bytes, from, to));
    EXPECT_FALSE(r) << to;
    EXPECT_NE(r.error.find("is not a valid decimal"), std::string::npos) << r.error;
  }
}

// Look-alike records, written through field tables that reuse the model's
// class names with other shapes.
namespace shapes {
// Time is an object in the real ModelRoot and a string here, so the member name matches while its
// kind does not.
struct StringTime {
  std::string Time;
};
// Has the fields of .NET's List, with _size free to disagree with the number of _items.
struct FakeList {
  eng::NetArray<std::int32_t> _items;
  std::int32_t _size = 0;
  std::int32_t _version = 0;
};
struct FakeListRoot {
  std::shared_ptr<FakeList> Numbers;
};
// The key is optional so that a null key can be written.
struct FakePair {
  std::optional<std::string> key;
  std::int32_t value = 0;
};
// Keeps the pairs in a plain array, which allows repeated and null keys and a HashSize unrelated
// to the number of pairs.
struct FakeDictionary {
  std::int32_t Version = 0;
  std::int32_t HashSize = 0;
  eng::NetArray<std::shared_ptr<FakePair>> KeyValuePairs;
};
struct FakeDictionaryNoPairs {
  std::int32_t Version = 0;
  // Not zero, because a HashSize of zero makes the reader give an empty dictionary without using
  // the pairs.
  std::int32_t HashSize = 7;
};
struct FakeDictRoot {
  std::shared_ptr<FakeDictionary> IntegerValues;
};
struct FakeNoPairsRoot {
  std::shared_ptr<FakeDictionaryNoPairs> IntegerValues;
};
// TimeData of an older version (no TycoonEventRaiseTime) and of a newer one (extra fields).
struct OldTime {
  float TreeTime = 0;
};
struct Extra {
  std::int32_t N = 0;
};
// Adds a primitive and an object that TimeData has no field for, so the reader has to pass over
// both kinds.
struct NewTime {
  float TreeTime = 0;
  float TycoonEventRaiseTime = 0;
  std::int32_t Bonus = 0;
  std::shared_ptr<Extra> Unknown;
};
// The generic argument carries its full assembly name, as .NET writes it. The look-alike must bear
// this name to be taken for the List that ModelRoot.Numbers expects.
const char* const kListName =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
const char* const kDictName =
    "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
}  // namespace shapes

// The table claims the name ModelRoot but describes one field and no base. That passes the root
// type check, and the other fields of ModelRoot are simply absent from the stream.
template <>
struct eng::ClassMapOf<shapes::StringTime> {
  static void Describe(ClassMap<shapes::StringTime>& m) {
    m.Type("ModelRoot").Field("Time", &shapes::StringTime::Time);
  }
};
template <>
struct eng::ClassMapOf<shapes::FakeList> {
  static void Describe(ClassMap<shapes::FakeList>& m) {
    m.Type(shapes::kListName, kCoreAssembly);
    m.Field("_items", &shapes::FakeList::_items).Field("_size", &shapes::FakeList::_size);
    m.Field("_version", &shapes::FakeList::_version);
  }
};
template <>
struct eng::ClassMapOf<shapes::FakeListRoot> {
  static void Describe(ClassMap<shapes::FakeListRoot>& m) {
    m.Type("ModelRoot").Field("Numbers", &shapes::FakeListRoot::Numbers);
  }
};
// The type arguments are given without their assemblies. Dictionaries built from these pairs are
// accepted in the tests below, so this shorter name does not stop the reader.
template <>
struct eng::ClassMapOf<shapes::FakePair> {
  static void Describe(ClassMap<shapes::FakePair>& m) {
    m.Type("System.Collections.Generic.KeyValuePair`2[[System.String],[System.Int32]]", kCoreAssembly);
    m.Field("key", &shapes::FakePair::key).Field("value", &shapes::FakePair::value);
  }
};
template <>
struct eng::ClassMapOf<shapes::FakeDictionary> {
  static void Describe(ClassMap<shapes::FakeDictionary>& m) {
    m.Type(shapes::kDictName, kCoreAssembly);
    m.Field("Version", &shapes::FakeDictionary::Version).Field("HashSize", &shapes::FakeDictionary::HashSize);
    m.Field("KeyValuePairs", &shapes::FakeDictionary::KeyValuePairs);
  }
};
// Shares its class name with FakeDictionary and leaves out KeyValuePairs, the one member whose
// absence is being tested.
template <>
struct eng::ClassMapOf<shapes::FakeDictionaryNoPairs> {
  static void Describe(ClassMap<shapes::FakeDictionaryNoPairs>& m) {
    m.Type(shapes::kDictName, kCoreAssembly);
    m.Field("Version", &shapes::FakeDictionaryNoPairs::Version);
    m.Field("HashSize", &shapes::FakeDictionaryNoPairs::HashSize);
  }
};
template <>
struct eng::ClassMapOf<shapes::FakeDictRoot> {
  static void Describe(ClassMap<shapes::FakeDictRoot>& m) {
    m.Type("ModelRoot").Field("IntegerValues", &shapes::FakeDictRoot::IntegerValues);
  }
};
template <>
struct eng::ClassMapOf<shapes::FakeNoPairsRoot> {
  static void Describe(ClassMap<shapes::FakeNoPairsRoot>& m) {
    m.Type("ModelRoot").Field("IntegerValues", &shapes::FakeNoPairsRoot::IntegerValues);
  }
};
template <>
struct eng::ClassMapOf<shapes::OldTime> {
  static void Describe(ClassMap<shapes::OldTime>& m) {
    m.Type("TimeData").Field("TreeTime", &shapes::OldTime::TreeTime);
  }
};
template <>
struct eng::ClassMapOf<shapes::Extra> {
  static void Describe(ClassMap<shapes::Extra>& m) { m.Type("ExtraRecord").Field("N", &shapes::Extra::N); }
};
template <>
struct eng::ClassMapOf<shapes::NewTime> {
  static void Describe(ClassMap<shapes::NewTime>& m) {
    m.Type("TimeData").Field("TreeTime", &shapes::NewTime::TreeTime);
    m.Field("TycoonEventRaiseTime", &shapes::NewTime::TycoonEventRaiseTime);
    m.Field("Bonus", &shapes::NewTime::Bonus).Field("Unknown", &shapes::NewTime::Unknown);
  }
};

namespace {

// Each key gets its position as value: {"a", "b"} becomes a = 0 and b = 1. The hash size is
// written as given and not compared with the number of keys.
std::shared_ptr<shapes::FakeDictRoot> DictWith(std::int32_t hashSize,
                                               std::vector<std::optional<std::string>> keys) {
  auto root = std::make_shared<shapes::FakeDictRoot>();
  root->IntegerValues = std::make_shared<shapes::FakeDictionary>();
  root->IntegerValues->HashSize = hashSize;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    auto pair = std::make_shared<shapes::FakePair>();
    pair->key = keys[i];
    pair->value = static_cast<std::int32_t>(i);
    root->IntegerValues->KeyValuePairs.push_back(pair);
  }
  return root;
}

// Writes a look-alike with its own table and reads it back as the real ModelRoot; the class names
// in the stream are what ties the two together.
template <class T>
std::string ReadError(const T& written) {
  auto r = eng::nrbf::Deserialize<ModelRoot>(eng::nrbf::Serialize(written));
  return r ? std::string("(accepted)") : r.error;
}

}  // namespace

TEST(NrbfBadInputTest, WrongShapesAreRejected) {
  shapes::StringTime stringTime;
  stringTime.Time = "noon";
  EXPECT_NE(ReadError(stringTime).find("ModelRoot.Time: wrong shape"), std::string::npos)
      << ReadError(stringTime);

  shapes::FakeListRoot list;
  list.Numbers = std::make_shared<shapes::FakeList>();
  list.Numbers->_items = {1, 2};
  // Two items with a size of 3 is one too many. Below, -1 is refused as well, and 2 is accepted,
  // which shows that the look-alike itself is otherwise readable.
  list.Numbers->_size = 3;
  EXPECT_NE(ReadError(list).find("List _size 3 is outside its _items (2)"), std::string::npos)
      << ReadError(list);
  list.Numbers->_size = -1;
  EXPECT_NE(ReadError(list).find("outside its _items"), std::string::npos);
  list.Numbers->_size = 2;
  EXPECT_EQ(ReadError(list), "(accepted)");

  shapes::FakeNoPairsRoot noPairs;
  noPairs.IntegerValues = std::make_shared<shapes::FakeDictionaryNoPairs>();
  EXPECT_NE(ReadError(noPairs).find("Member 'KeyValuePairs' was not found."), std::string::npos);

  EXPECT_NE(ReadError(*DictWith(7, {"a", "b", "a"})).find("same key"), std::string::npos);
  // Enough keys that some share a first slot in the key check: a repeat
  // anywhere is found, and distinct keys are accepted.
  std::vector<std::optional<std::string>> many;
  for (int i = 0; i < 300; ++i) many.emplace_back("key" + std::to_string(i));
  EXPECT_EQ(ReadError(*DictWith(7, many)), "(accepted)");
  // Repeats a key from near the start, the middle and the very end of the 300, each time as the
  // 301st entry.
  for (const std::size_t at : {std::size_t{1}, std::size_t{150}, std::size_t{299}}) {
    auto repeated = many;
    repeated.push_back(many[at]);
    EXPECT_NE(ReadError(*DictWith(7, repeated)).find("same key"), std::string::npos) << at;
  }
  EXPECT_NE(ReadError(*DictWith(7, {"a", std::nullopt})).find("key is null"), std::string::npos);
}

TEST(NrbfBadInputTest, HashSizeZeroWithPairsReadsAsAnEmptyDictionaryLikeDotNet) {
  // The pairs are in the stream, but .NET restores them only when HashSize is not zero. The second
  // read uses the same pairs with a HashSize of 3 and gets both.
  auto r = eng::nrbf::Deserialize<ModelRoot>(eng::nrbf::Serialize(*DictWith(0, {"a", "b"})));
  ASSERT_TRUE(r) << r.error;
  EXPECT_TRUE(r.value->IntegerValues.empty());
  auto ok = eng::nrbf::Deserialize<ModelRoot>(eng::nrbf::Serialize(*DictWith(3, {"a", "b"})));
  ASSERT_TRUE(ok) << ok.error;
  EXPECT_EQ(ok.value->IntegerValues, (eng::NetDictionary<std::string, std::int32_t>{{"a", 0}, {"b", 1}}));
}

TEST(NrbfBadInputTest, MissingFieldsStayZeroAndExtraFieldsAreIgnored) {
  shapes::OldTime old;
  old.TreeTime = 3.5f;
  auto a = eng::nrbf::Deserialize<TimeData>(eng::nrbf::Serialize(old));
  ASSERT_TRUE(a) << a.error;
  EXPECT_EQ(a.value->TreeTime, 3.5f);
  EXPECT_EQ(a.value->TycoonEventRaiseTime, 0.f);  // no constructor default for a read object
  // The constructor default is a date in the year 600, so zero ticks show that it was not applied.
  EXPECT_EQ(a.value->CurrentDate.Ticks(), 0);
  EXPECT_EQ(a.value->CurrentFieldNames, nullptr);

  shapes::NewTime newer;
  newer.TreeTime = 1.f;
  newer.TycoonEventRaiseTime = 60.f;
  newer.Bonus = 5;
  newer.Unknown = std::make_shared<shapes::Extra>();
  auto b = eng::nrbf::Deserialize<TimeData>(eng::nrbf::Serialize(newer));
  ASSERT_TRUE(b) << b.error;
  EXPECT_EQ(b.value->TycoonEventRaiseTime, 60.f);
}

TEST(NrbfBadInputTest, CorruptedBytesNeverCrashAndFailuresCarryAMessage) {
  Bytes good = eng::nrbf::Serialize(*MakeFixture());
  std::uint32_t state = 12345;  // fixed seed: the same corruptions every run
  auto next = [&state] {
    // A linear congruential step modulo 2^32. Its low bits repeat after short periods, so the
    // shift drops the lowest eight.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (int round = 0; round < 1500; ++round) {
    Bytes b = good;
    int flips = 1 + static_cast<int>(next() % 4);
    // Between one and four bytes are overwritten. A draw may hit the same place twice or write the
    // value already there, so a round can leave the stream unchanged.
    for (int i = 0; i < flips; ++i) b[next() % b.size()] = static_cast<std::uint8_t>(next());
    auto r = eng::nrbf::Deserialize<ModelRoot>(b);
    // Success is a legitimate outcome, since a changed digit or letter may still form a valid
    // graph. Only a failure has something to check, namely its message.
    if (!r) {
      EXPECT_FALSE(r.error.empty()) << round;
    }
    // The generic dump goes through the same bytes without the model's types, so it is tried even
    // when the typed read has failed.
    std::string text, error;
    if (!eng::nrbf::DumpBytes(b, text, error)) {
      EXPECT_FALSE(error.empty()) << round;
    }
  }
}

TEST(NrbfBadInputTest, DeepReferenceChainsDumpWithinTheDepthLimitAndAreRefusedBeyondIt) {
  std::string text, error;
  ASSERT_TRUE(eng::nrbf::DumpBytes(ReferenceChain(1500), text, error)) << error;
  // Builds the path of the last member, "root" followed by 1500 times ".m". The line breaks around
  // it in the search make sure the whole line matches, not the tail of a longer path.
  std::string last = "root";
  for (int i = 0; i < 1500; ++i) last += ".m";
  EXPECT_NE(text.find("\n" + last + " null\n"), std::string::npos);
  // Far beyond it: refused with a message, without recursion (the sanitizer
  // build's stack held about 5,000 levels before).
  for (int length : {2500, 100000}) {
    // Cleared so that a message from the previous round cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(eng::nrbf::DumpBytes(ReferenceChain(length), text, error)) << length;
    EXPECT_NE(error.find("too deep"), std::string::npos) << error;
  }
}
