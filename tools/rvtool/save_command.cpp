// rvtool save dump FILE | save encode JSON OUT: scrambled save containers and resource tables.
#include "common/utility.h"
#include "tools/rvtool/command.h"
#include "tools/rvtool/streams.h"

namespace {

const rvtool::Registration registerSave("save", "scrambled save containers and resource tables", [](CLI::App& group) {
  auto file = std::make_shared<std::string>();
  auto* dump = group.add_subcommand(
      "dump", "check a save as the game does and print each stream's root object as one line of JSON");
  dump->add_option("FILE", *file, "a save file (\"save.dat\", \"system.dat\") or resource table")->required();
  dump->callback([file] {
    std::vector<std::uint8_t> bytes = rvtool::ReadInput(*file);
    // DumpSaveFile expects plain bytes, so the keystream is removed first; the offsets in its
    // errors count positions in this unscrambled buffer.
    RVUtility::DecodeInPlace(bytes);
    for (const std::string& line : rvtool::DumpSaveFile(*file, bytes)) rvtool::Print(line);
  });

  auto json = std::make_shared<std::string>();
  auto out = std::make_shared<std::string>();
  auto* encode = group.add_subcommand(
      "encode", "write one stream per JSON line, scrambled (a save: the count {\"int32\": n} first; its digest is added)");
  encode->add_option("JSON", *json, "root objects, one JSON line each")->required();
  encode->add_option("OUT", *out, "the scrambled file")->required();
  // The reverse order of dump: the streams, with count and digest if the lines form a save, are
  // built first, and scrambling comes last so that it covers all of them. The JSON path is passed
  // along with the bytes only to name the file in errors.
  encode->callback([json, out] {
    std::vector<std::uint8_t> bytes = rvtool::EncodeSaveFile(*json, rvtool::ReadInput(*json));
    RVUtility::EncodeInPlace(bytes);
    rvtool::WriteOutput(*out, bytes);
  });
});

}  // namespace
