// datac: compiles the master-data tables of content/data/ into the scrambled "Data/data".
//   datac --out build/resources/Data/data content/data/*.txt
// Every bad value or reference is reported as file:line:column and fails the run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "compiler.h"
#include "common/utility.h"

// Exit status is 0 after a written file or --help, 1 when the tables or the output fail, and 2 for
// a call without an output or tables.
int main(int argc, char** argv) {
  std::string out;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // The ++i also consumes the value, so the loop doesn't take it for a table; a repeated --out
    // replaces the earlier one.
    if (a == "--out" && i + 1 < argc) out = argv[++i];
    else if (a == "--help") {
      std::printf("usage: datac --out FILE TABLE.txt...\n");
      return 0;
    } else files.push_back(a);
  }
  if (out.empty() || files.empty()) {
    std::fprintf(stderr, "usage: datac --out FILE TABLE.txt...\n");
    return 2;
  }
  DatacResult r = CompileMasterData(files);
  for (const auto& e : r.errors) std::fprintf(stderr, "%s\n", e.c_str());
  // Stopping before any file is touched leaves an earlier output as it was.
  if (!r.errors.empty()) {
    std::fprintf(stderr, "datac: %zu error(s); \"%s\" not written\n", r.errors.size(), out.c_str());
    return 1;
  }
  std::vector<std::uint8_t> bytes = RVUtility::EncodeBytes(r.stream);
  std::error_code ec;
  // The result in ec is not looked at: a bare file name has an empty parent, and a folder that is
  // really missing shows when the stream below fails.
  std::filesystem::create_directories(std::filesystem::path(out).parent_path(), ec);
  // Written beside the target, so the rename stays within one folder and readers never meet a
  // half-written file under the final name.
  const std::string tmp = out + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
      std::fprintf(stderr, "datac: cannot write \"%s\"\n", tmp.c_str());
      return 1;
    }
  }
  std::filesystem::rename(tmp, out, ec);
  if (ec) {
    std::fprintf(stderr, "datac: cannot write \"%s\": %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  std::printf("datac: %d sheets, %d rows, %zu bytes -> %s\n", r.sheets, r.rows, bytes.size(), out.c_str());
  return 0;
}
