/*
 * Checks that RVEnumList and RVEnum keep enum values as names inside an RVMBObject and read them
 * back as values. The tests run on a four-value Stage enum whose RVEnumNames specialisation gives
 * the mapping in both directions. A test writes through the view, or puts a raw value under the
 * view's key and calls PostLoad so that the view reads it. The assertions then compare two sides
 * that may differ: the parsed values and the stored list.
 */
#include "data/enum_list.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The numbers jump from 0 to 21, so a value differs from its position in the name table:
// stage_0002 is 22 but sits at index 2.
enum class Stage : std::int32_t { none = 0, stage_0001 = 21, stage_0002 = 22, stage_0003 = 23 };

}  // namespace

// Placed between the two unnamed namespaces because a specialisation must be declared in a scope
// enclosing the primary template, and before the first use that would instantiate it.
template <>
struct RVEnumNames<Stage> {
  static constexpr std::array<std::pair<Stage, std::string_view>, 4> kNames{
      {{Stage::none, "none"}, {Stage::stage_0001, "stage_0001"}, {Stage::stage_0002, "stage_0002"},
       {Stage::stage_0003, "stage_0003"}}};
  static std::string_view Name(Stage v) {
    for (auto& [value, name] : kNames)
      if (value == v) return name;
    // An empty view means the value has no name; the list then stores the number as text, so 721
    // becomes "721".
    return {};
  }
  static std::optional<Stage> FromName(std::string_view text) {
    // The comparison is exact and respects case, so "Stage_0001" does not match.
    for (auto& [value, name] : kNames)
      if (name == text) return value;
    return std::nullopt;
  }
};

namespace {

// Counts log messages while it lives. The sink gets a raw pointer to this object, so the
// destructor has to unregister it before the counter goes away.
struct LogLines {
  LogLines() { engine::SetLogSink([](engine::LogLevel, std::string_view, void* self) { ++static_cast<LogLines*>(self)->count; }, this); }
  ~LogLines() { engine::SetLogSink(nullptr, nullptr); }
  int count = 0;
};

std::vector<std::string> Stored(const RVEnumList<Stage>& l) {
  std::vector<std::string> out;
  // Reads the raw items, which shows what would be saved even where the parsed values leave
  // something out.
  for (auto& v : l.list()->items) out.push_back(nrbf::As<std::string>(v) ? std::get<std::string>(v) : "<not text>");
  return out;
}

TEST(EnumList, StoresNamesAndReadsThemBack) {
  auto o = std::make_shared<RVMBObject>();
  RVEnumList<Stage> l("stageClears", o);
  l.Add(Stage::none);
  l.Add(Stage::stage_0002);
  l.Add(static_cast<Stage>(721));  // no name: its number
  EXPECT_EQ(Stored(l), (std::vector<std::string>{"none", "stage_0002", "721"}));
  RVEnumList<Stage> again("other", o);
  o->Set("other", l.list());
  again.PostLoad();
  EXPECT_EQ(again.values(), (std::vector<Stage>{Stage::none, Stage::stage_0002, static_cast<Stage>(721)}));
}

TEST(EnumList, SkipsWhatDoesNotParseAndKeepsItStored) {
  auto o = std::make_shared<RVMBObject>();
  RVEnumList<Stage> l("stageClears", o);
  auto stored = std::make_shared<nrbf::ArrayList>();
  // Two names parse and the integer 22 becomes stage_0002. The unknown name, the wrong case and
  // the text "22" are skipped with one log line apiece, hence 3. Text "721" was read as a number
  // in the test above, but 721 has no name and 22 has one.
  stored->items = {std::string("stage_0001"), std::string("stage_9999"), std::string("stage_0003"),
                   std::int64_t{22}, std::string("Stage_0001"), std::string("22")};
  o->Set("stageClears", stored);
  LogLines log;
  l.PostLoad();
  EXPECT_EQ(l.values(), (std::vector<Stage>{Stage::stage_0001, Stage::stage_0003, Stage::stage_0002}));
  EXPECT_EQ(log.count, 3);
  EXPECT_EQ(l.Count(), 3);
  EXPECT_EQ(l.list()->items.size(), 6u);
  // Remove works by name on such a list.
  l.Remove(Stage::stage_0003);
  // stage_0003 is second among the parsed values but third in the stored list; the skipped entry
  // before it must not shift the removal. The integer 22 stays and shows as "<not text>".
  EXPECT_EQ(Stored(l), (std::vector<std::string>{"stage_0001", "stage_9999", "<not text>", "Stage_0001", "22"}));
}

TEST(EnumList, AddUniqueRemoveAndIndexes) {
  auto o = std::make_shared<RVMBObject>();
  o->Set("decks", std::string("old"));
  RVEnumList<Stage> l("decks", o);
  EXPECT_EQ(l.list()->items.size(), 0u);  // the old value is replaced
  l.Add(Stage::stage_0001);
  // With the flag lowered, the next two calls can show that adding a value already present and
  // removing an absent one change nothing.
  o->setIsChange(false);
  l.AddUnique(Stage::stage_0001);
  l.Remove(Stage::stage_0003);
  EXPECT_FALSE(o->isChange());
  EXPECT_EQ(l.Count(), 1);
  l.Add(Stage::stage_0002);
  EXPECT_TRUE(o->isChange());
  l.Set(0, Stage::stage_0003);
  EXPECT_EQ(Stored(l), (std::vector<std::string>{"stage_0003", "stage_0002"}));
  EXPECT_EQ(l.IndexOf(Stage::stage_0002), 1);
  // Index 5 lies outside the two entries and is ignored; index 0 then removes stage_0003.
  l.RemoveAt(5);
  l.RemoveAt(0);
  EXPECT_EQ(Stored(l), (std::vector<std::string>{"stage_0002"}));
  EXPECT_EQ(l.Get(3), Stage::none);
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_TRUE(l.list()->items.empty());
}

TEST(EnumList, PostLoadOfNoneStoresAnEmptyList) {
  auto o = std::make_shared<RVMBObject>();
  RVEnumList<Stage> l("x", o);
  l.Add(Stage::stage_0001);
  // The key now holds null. PostLoad has to drop the stage_0001 parsed earlier and put a usable
  // empty list back.
  o->Set("x", nrbf::Value{});
  l.PostLoad();
  ASSERT_TRUE(l.list());
  EXPECT_EQ(l.Count(), 0);
}

TEST(EnumValue, StoresItsNameAndReadsIt) {
  auto o = std::make_shared<RVMBObject>();
  // The constructor already writes the initial value's name under the key, before any setter runs.
  RVEnum<Stage> e("stage", o, Stage::stage_0001);
  EXPECT_EQ(std::get<std::string>(o->Get("stage")), "stage_0001");
  o->Set("stage", std::string("stage_0003"));
  e.PostLoad();
  EXPECT_EQ(e.value(), Stage::stage_0003);
  // Text that does not parse leaves the last good value, stage_0003, and does not fall back to the
  // initial stage_0001.
  o->Set("stage", std::string("nothing"));
  e.PostLoad();
  EXPECT_EQ(e.value(), Stage::stage_0003);
  e.setValue(Stage::none);
  EXPECT_EQ(std::get<std::string>(o->Get("stage")), "none");
}

}  // namespace
