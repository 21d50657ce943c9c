// rvtool messages dump [FILE] [--resources DIR]
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "tools/rvtool/command.h"
#include "tools/rvtool/messages_dump.h"

namespace {

// The resources beside the tool (the build puts rvtool next to resources/).
std::string DefaultResources() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("resources") : (exe.parent_path() / "resources").string();
}

const rvtool::Registration registerMessages("messages", "message texts", [](CLI::App& group) {
  auto file = std::make_shared<std::string>();
  auto resources = std::make_shared<std::string>();
  auto* dump = group.add_subcommand(
      "dump", "print every text as: id in hex, name, text (tab-separated, one a line)");
  dump->add_option("FILE", *file, "a message file (\"Messages/msg99\"); default: all of them");
  dump->add_option("--resources", *resources, "resource folder (default: resources beside rvtool)");
  dump->callback([file, resources] {
    std::ostringstream out, err;
    const std::string dir = resources->empty() ? DefaultResources() : *resources;
    if (RunMessagesDump(*file, dir, out, err) != 0) {
      std::string message = err.str();
      if (!message.empty() && message.back() == '\n') message.pop_back();
      // The dump names the file at the start of its report; the error names it once.
      std::string where = message.substr(0, message.find(": "));
      if (where.size() < message.size()) message.erase(0, where.size() + 2);
      throw rvtool::Error{where, std::nullopt, message};
    }
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) rvtool::Print(line);
  });
});

}  // namespace
