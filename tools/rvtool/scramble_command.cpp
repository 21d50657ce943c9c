// rvtool scramble --encode|--decode IN OUT: adds or removes the data files' keystream.
#include "common/utility.h"
#include "tools/rvtool/command.h"

namespace {

const rvtool::Registration registerScramble("scramble", "the byte scrambler of data files and saves", [](CLI::App& group) {
  // The group is the command itself: no further subcommand.
  group.require_subcommand(0);
  auto encode = std::make_shared<bool>(false);
  auto decode = std::make_shared<bool>(false);
  auto in = std::make_shared<std::string>();
  auto out = std::make_shared<std::string>();
  auto* e = group.add_flag("--encode", *encode, "add the keystream (plain -> scrambled)");
  auto* d = group.add_flag("--decode", *decode, "remove the keystream (scrambled -> plain)");
  e->excludes(d);
  group.add_option("IN", *in, "input file")->required();
  group.add_option("OUT", *out, "output file")->required();
  group.callback([=] {
    if (!*encode && !*decode) throw rvtool::Error{*in, std::nullopt, "say --encode or --decode"};
    std::vector<std::uint8_t> bytes = rvtool::ReadInput(*in);
    if (*encode) RVUtility::EncodeInPlace(bytes);
    else RVUtility::DecodeInPlace(bytes);
    rvtool::WriteOutput(*out, bytes);
  });
});

}  // namespace
