#pragma once
// The command registry of rvtool. A source file adds subcommands to a group with a static
//
//   static const rvtool::Registration reg("data", "master data", [](CLI::App& group) {
//     auto* dump = group.add_subcommand("dump", "...");
//     dump->callback([...] { ... });
//   });
//
// Several files may add to one group. A command reports a failure by throwing rvtool::Error; the
// tool then prints "rvtool: FILE: byte N: message" and exits with status 1. A command line it
// cannot take (an unknown option, a value out of its range) exits with status 2. Commands write their
// output files only when everything has succeeded (WriteOutput replaces the file whole).
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace rvtool {

struct Error {
  std::string file;
  std::optional<std::size_t> offset;
  std::string message;
};

using Setup = std::function<void(CLI::App& group)>;

struct Registration {
  Registration(std::string group, std::string description, Setup setup);
};

// Every registration, in the order they were made.
struct GroupSetup {
  std::string group, description;
  Setup setup;
};
std::vector<GroupSetup>& Registrations();

// Whole-file input (limited to the codec's largest file) and output that replaces the file. An
// output goes only into a folder that exists, and only over a regular file: anything else at the
// path (a folder, a device, a link) is left alone and refused.
std::vector<std::uint8_t> ReadInput(const std::string& path);
void CheckOutput(const std::string& path);
void WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes);
// Standard output is written only at the end of a successful command.
void Print(const std::string& line);

}  // namespace rvtool
