// rvtool data dump FILE: the master-data command list ("Data/data", scrambled) as JSON lines,
// one per command: {"command": name, then each column by its plain name}. Enum columns are
// their numbers, vectors [x, y, z]. A command whose id no record knows prints {"command": null}.
// A file the game would refuse is refused the same way, with the byte where it goes wrong.
#include <charconv>

#include <nlohmann/json.hpp>

#include "data/command_list.h"
#include "data/game_data.h"
#include "common/utility.h"
#include "common/nrbf_json.h"
#include "tools/rvtool/command.h"
#include "tools/rvtool/streams.h"

namespace {

using Json = nlohmann::ordered_json;

class ColumnsToJson final : public RVColumnVisitor {
 public:
  explicit ColumnsToJson(Json& out) : _out(out) {}
  void Int(const char* name, std::int32_t& v) override { _out[name] = v; }
  void Enum(const char* name, std::int32_t& v) override { _out[name] = v; }
  void Float(const char* name, float& v) override { _out[name] = nrbf::ShortestDouble(v); }
  void String(const char* name, std::string& v) override { _out[name] = v; }
  void Vector(const char* name, engine::Vec3& v) override {
    _out[name] = Json::array({nrbf::ShortestDouble(v.x), nrbf::ShortestDouble(v.y), nrbf::ShortestDouble(v.z)});
  }

 private:
  Json& _out;
};

const rvtool::Registration registerData("data", "master data", [](CLI::App& group) {
  auto file = std::make_shared<std::string>();
  auto* dump = group.add_subcommand("dump", "print the command list as JSON lines");
  dump->add_option("FILE", *file, "the scrambled master data (\"Data/data\")")->required();
  dump->callback([file] {
    std::vector<std::uint8_t> bytes = rvtool::ReadInput(*file);
    RVUtility::DecodeInPlace(bytes);
    RVCommandList list;
    if (!list.Create(bytes)) throw rvtool::Error{*file, list.damageOffset(), "damaged command"};
    if (list.list().empty()) throw rvtool::Error{*file, std::nullopt, "no command in it: not master data"};
    // The game's own load: what it refuses past the commands themselves (a stream without the
    // status-duration row) is refused at the end of the stream, where that row was looked for.
    RVGameData game;
    if (!game.LoadPlain(bytes)) throw rvtool::Error{*file, bytes.size(), "the game refuses it: " + game.error()};
    for (const RVCommandList::Entry& entry : list.list()) {
      Json line = Json::object();
      if (!entry) {
        line["command"] = nullptr;
      } else {
        line["command"] = std::string(CommandName(entry->cmdId()));
        ColumnsToJson columns(line);
        // The visitor only reads the record's columns.
        RVCommandGenerator::Find(entry->cmdId())->columns(const_cast<ICommand&>(*entry), columns);
      }
      rvtool::Print(rvtool::JsonLine(line));
    }
  });
});

}  // namespace
