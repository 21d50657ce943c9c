// rvtool nrbf dump FILE | nrbf encode JSON OUT: plain binary object streams back to back.
#include "tools/rvtool/command.h"
#include "tools/rvtool/streams.h"

namespace {

const rvtool::Registration registerNrbf("nrbf", "unscrambled binary object streams", [](CLI::App& group) {
  // The path is held by a shared pointer because this setup returns before the command line is
  // parsed; the callback's copy keeps the string alive until then.
  auto file = std::make_shared<std::string>();
  auto* dump = group.add_subcommand("dump", "print each stream's root object as one line of JSON");
  dump->add_option("FILE", *file, "one or more streams back to back")->required();
  dump->callback([file] {
    // DumpStreams returns only once every stream has been converted.
    for (const std::string& line : rvtool::DumpStreams(*file, rvtool::ReadInput(*file))) rvtool::Print(line);
  });

  auto json = std::make_shared<std::string>();
  auto out = std::make_shared<std::string>();
  auto* encode = group.add_subcommand("encode", "write one stream per JSON line");
  encode->add_option("JSON", *json, "root objects, one JSON line each")->required();
  encode->add_option("OUT", *out, "the streams back to back")->required();
  // Encoding finishes before WriteOutput is called, so a bad JSON line leaves OUT untouched.
  encode->callback([json, out] { rvtool::WriteOutput(*out, rvtool::EncodeStreams(*json, rvtool::ReadInput(*json))); });
});

}  // namespace
