/*
 * Converts the sound and texture tables between their stored form and typed rows. Reading loads
 * the file, has RVUtility decrypt and deserialise it, then passes each row object to a converter
 * that looks up members by name. Writing builds the same kind of objects and hands the list to
 * RVUtility for encryption. The two directions share no schema, so member and class names have to
 * be kept equal by hand.
 */
#include "framework/resource_tables.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "common/nrbf.h"
#include "common/utility.h"

namespace {

// An enum member is recorded as an object of the enum's type holding "value__".
nrbf::Value EnumValue(const char* enumType, std::int32_t value) {
  auto o = std::make_shared<nrbf::ClassObject>();
  o->className = enumType;
  o->members = {{"value__", value}};
  return o;
}

// The result points into the row's own data, so it must be copied before the row goes away. Null
// stands for a member without usable text.
const std::string* Text(const nrbf::ClassObject& row, std::string_view member) {
  const nrbf::Value* v = row.Find(member);
  return v ? nrbf::As<std::string>(*v) : nullptr;
}

// The rows of the table at `resource`, or nothing (logged once) when it is missing or damaged.
template <class Row, class Convert>
std::optional<std::vector<Row>> ReadTable(const std::string& resource, const char* rowClass, Convert convert) {
  std::vector<std::uint8_t> bytes;
  const std::string path = engine::app::resourcePath() + "/" + resource;
  if (!RVUtility::ReadFile(path, bytes)) {
    engine::LogOnce("table:" + resource, engine::LogLevel::Warning, "no table " + resource + ": it stays empty");
    return std::nullopt;
  }
  nrbf::ClassListPtr list = RVUtility::DecryptDeserializeList(bytes, rowClass);
  if (!list) {
    engine::LogOnce("table:" + resource, engine::LogLevel::Warning, "table " + resource + " does not read: it stays empty");
    return std::nullopt;
  }
  std::vector<Row> rows;
  for (const nrbf::Value& item : list->items) {
    auto* obj = nrbf::As<nrbf::ClassObjectPtr>(item);
    // An item may hold something other than an object, or a null object; both are skipped and the
    // rest of the table is still read.
    if (!obj || !*obj) continue;
    // A row the converter refuses is dropped without a log entry. A readable table can therefore
    // give fewer rows than it has items, or an empty vector, which is not the same as nullopt.
    if (auto row = convert(**obj)) rows.push_back(std::move(*row));
  }
  return rows;
}

bool WriteTable(const std::string& path, const char* rowClass, std::vector<nrbf::Value> items) {
  auto list = std::make_shared<nrbf::ClassList>();
  list->rowClass = rowClass;
  list->items = std::move(items);
  return RVUtility::EncryptSerialize(path, nrbf::Value(list));
}

}  // namespace

std::optional<std::vector<RVSoundData>> RVReadSoundTable() {
  return ReadTable<RVSoundData>("Data/sound", "RVSoundData", [](const nrbf::ClassObject& o) -> std::optional<RVSoundData> {
    auto id = o.Int32("_id");
    auto type = o.Int32("_type");
    const std::string* file = Text(o, "_fileName");
    // Id, type and file name are required; without one of them the row is dropped.
    if (!id || !type || !file) return std::nullopt;
    const nrbf::Value* pack = o.Find("_isPack");
    // An absent _isPack counts as false and does not cost the row. The tests run from left to
    // right, so nothing null is dereferenced.
    const bool isPack = pack && nrbf::As<bool>(*pack) && *nrbf::As<bool>(*pack);
    return RVSoundData(*id, static_cast<SOUND_TYPE>(*type), *file, isPack);
  });
}

std::optional<std::vector<RVTextureData>> RVReadTextureTable() {
  return ReadTable<RVTextureData>("Data/texture", "RVTextureData", [](const nrbf::ClassObject& o) -> std::optional<RVTextureData> {
    auto id = o.Int32("_id");
    auto type = o.Int32("_textureType");
    auto w = o.Int32("_width");
    auto h = o.Int32("_height");
    const std::string* pack = Text(o, "_packName");
    const std::string* file = Text(o, "_fileName");
    const std::string* sprite = Text(o, "_spriteName");
    // The pack name is left out of this test on purpose of the next line, which puts "" in its
    // place; every other member is required.
    if (!id || !type || !w || !h || !file || !sprite) return std::nullopt;
    return RVTextureData(*id, static_cast<TEXTURE_TYPE>(*type), pack ? *pack : "", *file, *sprite, *w, *h);
  });
}

bool RVWriteSoundTable(const std::string& path, const std::vector<RVSoundData>& rows) {
  std::vector<nrbf::Value> items;
  for (const RVSoundData& r : rows) {
    auto o = std::make_shared<nrbf::ClassObject>();
    o->className = "RVSoundData";
    // These names must match the ones RVReadSoundTable looks up. A changed "_fileName" would make
    // the reader drop the row, a changed "_isPack" would read as false.
    o->members = {{"_id", r._id},
                  {"_type", EnumValue("SOUND_TYPE", static_cast<std::int32_t>(r._type))},
                  {"_fileName", r._fileName},
                  {"_isPack", r._isPack}};
    items.emplace_back(o);
  }
  return WriteTable(path, "RVSoundData", std::move(items));
}

bool RVWriteTextureTable(const std::string& path, const std::vector<RVTextureData>& rows) {
  std::vector<nrbf::Value> items;
  for (const RVTextureData& r : rows) {
    auto o = std::make_shared<nrbf::ClassObject>();
    o->className = "RVTextureData";
    // Same tie to RVReadTextureTable: only "_packName" may be absent there, so renaming another
    // member on one side alone would lose every row.
    o->members = {{"_id", r._id},
                  {"_textureType", EnumValue("TEXTURE_TYPE", static_cast<std::int32_t>(r._textureType))},
                  {"_packName", r._packName},
                  {"_fileName", r._fileName},
                  {"_spriteName", r._spriteName},
                  {"_width", r._width},
                  {"_height", r._height}};
    items.emplace_back(o);
  }
  return WriteTable(path, "RVTextureData", std::move(items));
}
