// msgc: the message compiler. Reads the readable message sources (one file per message file,
// named after its MSG_TYPE: content/messages/System.txt), checks them against the table of ids
// and writes the scrambled message files "Messages/msgNN".
//
// Source form, one text per line:
//   # a comment
//   RowName = the text, with \n for a line break, \s for a space that would be trimmed (at
//             either end) and \\ for a backslash
// Blank lines and comment lines are skipped; spaces around the name and the text are dropped.
//
// Checks, each reported as FILE:LINE: message, and any of them fails the run:
//   a row name the file does not have, a row given twice, a row left without a text, an empty
//   text, a placeholder <ARGn> that the game does not pass to that text or one it passes that the
//   text leaves out, a card marker (<HP>, <ACT>, <PRIT>, <ALV>) outside the card descriptions,
//   a line-break marker <N> outside the stage names, any other <MARKER>, unbalanced colour codes,
//   text that is not UTF-8 or too long for a record, and a message file without a source.
//
// Usage: msgc [--out DIR] SOURCE...   (without --out it only checks)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/message.h"
#include "common/message_id.h"
#include "common/utility.h"

namespace fs = std::filesystem;

namespace {

struct Text {
  std::string text;
  int line = 0;
};

struct Source {
  fs::path path;
  MSG_TYPE type{};
  std::map<std::string, Text> texts;  // by row name
};

int g_errors = 0;

void Error(const fs::path& file, int line, const std::string& message) {
  std::cerr << file.string() << ":" << line << ": " << message << "\n";
  ++g_errors;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool ValidUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 0
                  : (c & 0xE0) == 0xC0 ? 1
                  : (c & 0xF0) == 0xE0 ? 2
                  : (c & 0xF8) == 0xF0 ? 3
                                       : -1;
    if (n < 0 || i + n >= s.size()) return false;
    for (int k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n + 1;
  }
  return true;
}

bool Unescape(const std::string& in, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    if (++i == in.size()) return false;
    switch (in[i]) {
      case 'n': out += '\n'; break;
      case '\\': out += '\\'; break;
      case 's': out += ' '; break;
      default: return false;
    }
  }
  return true;
}

bool IsCardDescription(MSG_TYPE t) {
  return t == MSG_TYPE::CardDesc || t == MSG_TYPE::CardDescN || t == MSG_TYPE::CardDescI;
}

// Checks the markers <...> and the colour codes of one text.
void CheckText(const Source& src, const RVMessageRow& row, const Text& t) {
  const std::string& s = t.text;
  if (s.empty()) Error(src.path, t.line, std::string(row.rowName) + " has an empty text");
  if (!ValidUtf8(s)) Error(src.path, t.line, "text is not UTF-8");
  if (s.size() > 0x7FFF) Error(src.path, t.line, "text is longer than 32767 bytes");
  if (!RVMessage::ColorCodesBalanced(s))
    Error(src.path, t.line, "colour codes are not balanced (every [RRGGBB] needs its [-])");
  std::set<int> used;
  for (std::size_t i = s.find('<'); i != std::string::npos; i = s.find('<', i + 1)) {
    std::size_t e = i + 1;
    while (e < s.size() && ((s[e] >= 'A' && s[e] <= 'Z') || (s[e] >= '0' && s[e] <= '9'))) ++e;
    if (e == i + 1 || e >= s.size() || s[e] != '>') continue;  // a plain '<'
    const std::string tag = s.substr(i + 1, e - i - 1);
    if (tag.rfind("ARG", 0) == 0 && tag.size() > 3 &&
        tag.find_first_not_of("0123456789", 3) == std::string::npos) {
      const int n = std::stoi(tag.substr(3, 6));
      if (n >= row.args || (tag.size() > 4 && tag[3] == '0'))
        Error(src.path, t.line,
              "<" + tag + "> is not passed to " + std::string(row.name) + " (it gets " +
                  std::to_string(row.args) + " argument" + (row.args == 1 ? "" : "s") + ")");
      else
        used.insert(n);
    } else if (tag == "HP" || tag == "ACT" || tag == "PRIT" || tag == "ALV") {
      if (!IsCardDescription(src.type))
        Error(src.path, t.line, "<" + tag + "> is a card marker, filled only in card descriptions");
    } else if (tag == "N") {
      if (src.type != MSG_TYPE::StageName)
        Error(src.path, t.line, "<N> is a line-break marker of stage names only");
    } else {
      Error(src.path, t.line, "unknown marker <" + tag + ">");
    }
  }
  for (int n = 0; n < row.args; ++n)
    if (!used.count(n))
      Error(src.path, t.line,
            std::string(row.name) + " is passed <ARG" + std::to_string(n) + "> but does not show it");
}

bool ReadSource(const fs::path& path, Source& src) {
  src.path = path;
  if (!FindMessageType(path.stem().string(), src.type)) {
    Error(path, 0, "the file name names no message file (expected e.g. System.txt)");
    return false;
  }
  std::ifstream in(path);
  if (!in) {
    Error(path, 0, "cannot be read");
    return false;
  }
  std::set<std::string_view> known;
  for (const RVMessageRow& r : RVMessageRows(src.type)) known.insert(r.rowName);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const auto eq = trimmed.find('=');
    if (eq == std::string::npos) {
      Error(path, number, "expected: RowName = text");
      continue;
    }
    const std::string name = Trim(trimmed.substr(0, eq));
    Text t;
    t.line = number;
    if (!Unescape(Trim(trimmed.substr(eq + 1)), t.text)) {
      Error(path, number, "bad escape (only \\n, \\s and \\\\ are known)");
      continue;
    }
    if (!known.count(name)) {
      Error(path, number,
            "unknown row name " + name + " (file " + std::string(MessageTypeName(src.type)) + ")");
      continue;
    }
    auto [it, inserted] = src.texts.emplace(name, t);
    if (!inserted)
      Error(path, number, name + " is given twice (first on line " +
                              std::to_string(it->second.line) + ")");
  }
  for (const RVMessageRow& r : RVMessageRows(src.type)) {
    auto it = src.texts.find(std::string(r.rowName));
    if (it == src.texts.end())
      Error(path, number, "no text for row " + std::string(r.rowName));
    else
      CheckText(src, r, it->second);
  }
  return true;
}

bool Write(const Source& src, const fs::path& outDir) {
  std::vector<std::uint8_t> bytes;
  for (const RVMessageRow& r : RVMessageRows(src.type))
    RVMessage::AppendRecord(bytes, r.id, src.texts.at(std::string(r.rowName)).text);
  RVUtility::EncodeInPlace(bytes);
  char name[16];
  std::snprintf(name, sizeof name, "msg%02d", static_cast<int>(src.type));
  const fs::path out = outDir / name;
  const fs::path tmp = out.string() + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f.flush()) {
      Error(out, 0, "cannot be written");
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, out, ec);
  if (ec) {
    Error(out, 0, "cannot be written: " + ec.message());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path outDir;
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) {
      outDir = argv[++i];
    } else if (a == "-h" || a == "--help") {
      std::cout << "usage: msgc [--out DIR] SOURCE...\n";
      return 0;
    } else {
      inputs.emplace_back(a);
    }
  }
  std::vector<Source> sources;
  std::set<MSG_TYPE> seen;
  for (const fs::path& p : inputs) {
    Source s;
    if (!ReadSource(p, s)) continue;
    if (!seen.insert(s.type).second) Error(p, 0, "a second source of the same message file");
    sources.push_back(std::move(s));
  }
  for (MSG_TYPE t : kMessageTypes)
    if (!seen.count(t))
      Error(std::string(MessageTypeName(t)) + ".txt", 0, "the message file has no source");
  if (g_errors) {
    std::cerr << "msgc: " << g_errors << " error" << (g_errors == 1 ? "" : "s") << "\n";
    return 1;
  }
  if (!outDir.empty()) {
    std::error_code ec;
    fs::create_directories(outDir, ec);
    for (const Source& s : sources) Write(s, outDir);
  }
  return g_errors ? 1 : 0;
}
