// Loading a key-value save record from whatever a save container holds: the record builds its
// defaults, loads the stored table over them, fills what is missing, and its list views and enum
// lists rebuild themselves; then it must save and read back as the same table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "data/enum_list.h"
#include "data/info.h"
#include "common/utility.h"

namespace {

enum class Kind : std::int32_t { none = 0, first = 1, second = 2 };

}  // namespace

template <>
struct RVEnumNames<Kind> {
  static std::string_view Name(Kind v) {
    switch (v) {
      case Kind::none: return "none";
      case Kind::first: return "first";
      case Kind::second: return "second";
    }
    return {};
  }
  static std::optional<Kind> FromName(std::string_view t) {
    if (t == "none") return Kind::none;
    if (t == "first") return Kind::first;
    if (t == "second") return Kind::second;
    return std::nullopt;
  }
};

namespace {

class Record : public RVInfo {
 public:
  void OnInit() override {
    _object = std::make_shared<RVMBObject>();
    _object->Set("lv", std::int64_t{0});
    _object->Set("playerName", std::string("Keeper"));
    cards = std::make_unique<RVList>("cardList", _object, 3);
    names = std::make_unique<RVStringList>("deckName0", _object, 1);
    kinds = std::make_unique<RVEnumList<Kind>>("kinds", _object);
  }
  void PostLoad() override {
    RVInfo::PostLoad();
    cards->PostLoad();
    names->PostLoad();
    kinds->PostLoad();
  }
  std::unique_ptr<RVInfo> newObject() const override { return std::make_unique<Record>(); }
  std::unique_ptr<RVList> cards;
  std::unique_ptr<RVStringList> names;
  std::unique_ptr<RVEnumList<Kind>> kinds;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::SetLogSink([](engine::LogLevel, std::string_view, void*) {}, nullptr);
  std::vector<nrbf::Value> records;
  if (!RVUtility::DecodeContainer(std::span<const std::uint8_t>(data, size), records)) return 0;
  for (const nrbf::Value& stored : records) {
    Record r;
    r.Load(stored);
    for (int i = -1; i <= r.cards->Count(); ++i) r.cards->Get(i);
    r.kinds->AddUnique(Kind::second);
    r.kinds->Remove(Kind::first);
    r.kinds->RemoveAt(0);
    std::vector<nrbf::Value> saved;
    r.Save(saved);
    std::vector<std::uint8_t> plain;
    if (!RVUtility::EncodeContainer(saved, plain)) continue;  // e.g. a table nested in a table
    std::vector<nrbf::Value> back;
    if (!RVUtility::DecodeContainer(plain, back) || back.size() != 1 || !nrbf::Equal(back[0], saved[0]))
      __builtin_trap();
  }
  return 0;
}
