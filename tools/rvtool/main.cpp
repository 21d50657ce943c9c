// rvtool: the command line of the data and save inspection tool (commands in command.h).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>

#include "common/utility.h"
#include "tools/rvtool/command.h"

namespace rvtool {

// The list is a function-local static, built on the first call. Registration objects in other
// source files run their constructors before main, in no fixed order between files, and whichever
// comes first finds a ready vector.
std::vector<GroupSetup>& Registrations() {
  static std::vector<GroupSetup> all;
  return all;
}

Registration::Registration(std::string group, std::string description, Setup setup) {
  Registrations().push_back({std::move(group), std::move(description), std::move(setup)});
}

namespace {
// One buffer for the whole run. Main writes it to standard output only after parsing has returned
// normally, so a command that throws halfway prints none of its lines.
std::string& PendingOutput() {
  static std::string out;
  return out;
}
}  // namespace

void Print(const std::string& line) {
  PendingOutput() += line;
  PendingOutput() += '\n';
}

std::vector<std::uint8_t> ReadInput(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!RVUtility::ReadFile(path, bytes))
    throw Error{path, std::nullopt, "cannot read the file (missing, unreadable or larger than 64 MiB)"};
  return bytes;
}

void CheckOutput(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  // A path such as "dir/" has no file name and is refused here. A bare "a.bin" has no parent path,
  // so the folder checked below is ".".
  if (path.empty() || !target.has_filename()) throw Error{path, std::nullopt, "an output file needs a file name"};
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) throw Error{path, std::nullopt, "no folder " + folder.string() + " to write it in"};
  // symlink_status looks at the link itself, not at its target, which is how a link to a regular
  // file is still refused. A path with nothing there passes.
  const fs::file_status status = fs::symlink_status(target, ec);
  if (fs::exists(status) && !fs::is_regular_file(status))
    throw Error{path, std::nullopt, "it exists and is not a regular file: not written over"};
}

void WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes) {
  CheckOutput(path);
  if (!RVUtility::WriteFileReplacing(path, bytes)) throw Error{path, std::nullopt, "cannot write the file"};
}

}  // namespace rvtool

int main(int argc, char** argv) {
  CLI::App app{"rvtool: inspect and repair the game's data files and saves"};
  app.require_subcommand(1);
  std::map<std::string, CLI::App*> groups;
  for (auto& r : rvtool::Registrations()) {
    // The slot is null the first time a group name appears. Later registrations of that name reuse
    // the same CLI::App, and their description is ignored.
    CLI::App*& group = groups[r.group];
    if (!group) {
      group = app.add_subcommand(r.group, r.description);
      // Set before the setup runs, so a setup can override it, as the scramble group does with 0.
      group->require_subcommand(1);
    }
    r.setup(*group);
  }
  try {
    // Command callbacks run inside parse, so what they throw is caught below.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A command line the tool cannot take is a usage error: status 2 (help asked for is 0).
    const int status = app.exit(e);
    return status == 0 ? 0 : 2;
  } catch (const rvtool::Error& e) {
    std::cerr << "rvtool: " << e.file << ": ";
    // This tests whether an offset is present, not its value: offset 0 still prints "byte 0".
    if (e.offset) std::cerr << "byte " << *e.offset << ": ";
    std::cerr << e.message << "\n";
    return 1;
  } catch (const std::exception& e) {
    // Whatever else went wrong ends the command the same way: a message, status 1, no output.
    std::cerr << "rvtool: " << e.what() << "\n";
    return 1;
  } catch (...) {
    std::cerr << "rvtool: an unexpected error\n";
    return 1;
  }
  std::cout << rvtool::PendingOutput() << std::flush;
  return 0;
}
