/*
 * Checks the storage beneath the saved records: RVMBObject, a keyed table with a change flag;
 * RVList and RVStringList, views on a list inside such a table; and RVInfo, a record that fills in
 * its defaults on loading. A view shares the object through a shared_ptr, and adding or setting
 * through it raises the object's flag, which Save lowers again. After a load the table is filled
 * first and the views follow with PostLoad. One test takes a record through the RVUtility codec
 * and back.
 */
#include "data/mb_object.h"

#include <gtest/gtest.h>

#include "data/info.h"
#include "common/utility.h"

namespace {

using nrbf::Value;

// A record with two defaults and a list view, as the player record builds on RVInfo.
class TestInfo : public RVInfo {
 public:
  // The object has to exist before the view, whose constructor stores its starting list of two
  // zeros in it.
  void OnInit() override {
    _object = std::make_shared<RVMBObject>();
    _object->Set("lv", std::int64_t{0});
    _object->Set("playerName", std::string("Keeper"));
    cards = std::make_unique<RVList>("cardList", _object, 2);
  }
  // The base runs first; the view then looks at its key again, because loading may have put
  // another list or null there.
  void PostLoad() override {
    RVInfo::PostLoad();
    cards->PostLoad();
  }
  // Returns a record on which OnInit has not run, so its cards pointer is still null.
  std::unique_ptr<RVInfo> newObject() const override { return std::make_unique<TestInfo>(); }
  std::unique_ptr<RVList> cards;
};

TEST(MBObject, SetGetAndTheChangeFlag) {
  RVMBObject o;
  EXPECT_FALSE(o.isChange());
  EXPECT_TRUE(nrbf::IsNull(o.Get("a")));
  o.Set("a", std::int64_t{5});
  o.Set("n", Value{});
  EXPECT_TRUE(o.isChange());
  EXPECT_TRUE(o.ContainsKey("n"));  // a key mapped to none counts
  EXPECT_FALSE(o.ContainsKey("b"));
  std::vector<Value> records;
  o.Save(records);
  EXPECT_FALSE(o.isChange());
  ASSERT_EQ(records.size(), 1u);
  // Save hands out the live table, not a copy, so a later Set also shows in the saved records.
  EXPECT_EQ(std::get<nrbf::HashtablePtr>(records[0]), o.data());  // the table itself
  // Load writes keys over the table and leaves the flag; anything but a table is ignored.
  auto t = std::make_shared<nrbf::Hashtable>();
  t->Set("b", std::string("x"));
  o.Load(t);
  o.Load(std::int64_t{3});
  EXPECT_FALSE(o.isChange());
  EXPECT_EQ(std::get<std::int64_t>(o.Get("a")), 5);
  EXPECT_EQ(std::get<std::string>(o.Get("b")), "x");
}

TEST(MBObject, FromDictionaryNormalisesACloudDocument) {
  RVMBObject o;
  // FromDictionary replaces the table, so this key disappears, whereas Load merges into what is
  // there.
  o.Set("old", std::int64_t{1});
  o.setIsChange(false);
  o.FromDictionary(nlohmann::json::parse(R"({"a": 5, "b": 2.5, "c": true, "d": [1, "t", true, null, 2.0],
                                             "e": {"k": 1}, "f": null, "g": "text"})"));
  EXPECT_FALSE(o.ContainsKey("old"));
  EXPECT_EQ(std::get<std::int64_t>(o.Get("a")), 5);
  EXPECT_EQ(std::get<double>(o.Get("b")), 2.5);
  EXPECT_FALSE(o.ContainsKey("c"));
  EXPECT_FALSE(o.ContainsKey("f"));
  EXPECT_EQ(std::get<std::string>(o.Get("g")), "text");
  auto d = std::get<nrbf::ArrayListPtr>(o.Get("d"));
  // Of the five elements the true and the null are dropped, just as they are at the top level.
  // That leaves 1, "t" and 2.0, and a whole-valued real stays a double.
  ASSERT_EQ(d->items.size(), 3u);
  EXPECT_EQ(std::get<std::int64_t>(d->items[0]), 1);
  EXPECT_EQ(std::get<std::string>(d->items[1]), "t");
  EXPECT_EQ(std::get<double>(d->items[2]), 2.0);
  // A nested object is not kept as a table; it turns into an empty list.
  EXPECT_TRUE(std::get<nrbf::ArrayListPtr>(o.Get("e"))->items.empty());
  EXPECT_FALSE(o.isChange());
}

TEST(MBObject, ListViewsWidenAndStoreAgain) {
  auto o = std::make_shared<RVMBObject>();
  o->Set("cards", std::string("replaced"));
  // The text under the key is no list, so the constructor replaces it with three zeros.
  RVList list("cards", o, 3);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(std::get<std::int64_t>(list.list()->items[0]), 0);
  o->setIsChange(false);
  list.Add(-1);
  EXPECT_TRUE(o->isChange());
  EXPECT_EQ(std::get<std::int64_t>(list.list()->items[3]), -1);
  list.list()->items[0] = std::int64_t{(1ll << 32) + 5};
  EXPECT_EQ(list.Get(0), 5);  // the low 32 bits
  EXPECT_EQ(list.IndexOf(-1), 3);
  o->setIsChange(false);
  list.Remove(42);  // not there: nothing
  EXPECT_FALSE(o->isChange());
  // The low halves now read 5, 0, 0, -1. Only the first zero goes, so the count falls from 4 to 3.
  list.Remove(0);
  EXPECT_EQ(list.Count(), 3);
  // An index past the end is ignored, and Get(-1) further down gives 0.
  list.RemoveAt(99);
  list.Set(0, 7);
  EXPECT_EQ(list.Get(0), 7);
  EXPECT_EQ(list.Get(-1), 0);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);

  // The starting entry of a string list is an empty text, so "" is contained and "a" lands at
  // index 1.
  RVStringList names("names", o, 1);
  names.Add("a");
  EXPECT_TRUE(names.Contains(""));
  EXPECT_EQ(names.Get(1), "a");
  EXPECT_EQ(names.IndexOf("b"), -1);
}

TEST(MBObject, ViewsPostLoadOnlyFillNone) {
  auto o = std::make_shared<RVMBObject>();
  RVList list("l", o, 0);
  // Null is the one case PostLoad repairs here, with a new empty list. The second call finds a
  // list and must leave its single entry alone.
  o->Set("l", Value{});
  list.PostLoad();
  ASSERT_TRUE(list.list());
  list.Add(3);
  list.PostLoad();
  EXPECT_EQ(list.Count(), 1);
}

TEST(Info, LoadFillsMissingDefaultsAndKeepsUnknownKeys) {
  auto old = std::make_shared<nrbf::Hashtable>();
  old->Set("lv", std::int64_t{12});
  old->Set("retired", std::string("kept"));
  TestInfo info;
  info.Load(old);
  EXPECT_EQ(std::get<std::int64_t>(info.data().Get("lv")), 12);
  EXPECT_EQ(std::get<std::string>(info.data().Get("playerName")), "Keeper");
  EXPECT_EQ(std::get<std::string>(info.data().Get("retired")), "kept");
  // The stored table had no cardList, so the count of 2 comes from the default zeros.
  EXPECT_EQ(info.cards->Count(), 2);
  EXPECT_TRUE(info.data().isChange());  // keys were filled
}

TEST(Info, AKeyHeldAsNoneIsNotFilledButTheViewMakesAList) {
  auto old = std::make_shared<nrbf::Hashtable>();
  // The key exists, so it does not count as missing and gets no default. The view's own PostLoad
  // then makes the empty list.
  old->Set("cardList", Value{});
  TestInfo info;
  info.Load(old);
  ASSERT_TRUE(info.cards->list());
  EXPECT_EQ(info.cards->Count(), 0);  // not the two default zeros
}

TEST(Info, SaveThenLoadThroughTheCodecGivesTheSameRecord) {
  TestInfo a;
  a.OnInit();
  a.cards->Add(721);
  a.data().Set("diamond", std::int64_t{50});
  std::vector<Value> records;
  a.Save(records);
  EXPECT_FALSE(a.data().isChange());
  std::vector<std::uint8_t> plain;
  ASSERT_TRUE(RVUtility::EncodeContainer(records, plain));
  std::vector<Value> back;
  ASSERT_TRUE(RVUtility::DecodeContainer(plain, back));
  TestInfo b;
  b.Load(back[0]);
  // Compares contents, since decoding built a new table. 721 was added behind the two default
  // zeros and is found at index 2.
  EXPECT_TRUE(nrbf::Equal(b.data().data(), a.data().data()));
  EXPECT_EQ(b.cards->Get(2), 721);
  // Save lowered the flag, and a write through the view must raise it again.
  a.cards->Set(0, 1);
  EXPECT_TRUE(a.data().isChange());
}

TEST(Info, FromDictionaryTakesTheDocumentOverDefaults) {
  TestInfo info;
  info.FromDictionary(nlohmann::json::parse(R"({"lv": 3, "cardList": [721, 722], "userId": "u"})"));
  EXPECT_EQ(std::get<std::int64_t>(info.data().Get("lv")), 3);
  // The document's list takes the place of the two default zeros; had it been appended, the count
  // would be 4.
  EXPECT_EQ(info.cards->Count(), 2);
  EXPECT_EQ(std::get<std::string>(info.data().Get("playerName")), "Keeper");
  EXPECT_EQ(std::get<std::string>(info.data().Get("userId")), "u");
}

}  // namespace
