#include "title/tutorial/script_parser.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

std::optional<float> ParseFloat(std::string_view s) {
  float f = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), f);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(f)) return std::nullopt;
  return f;
}

std::optional<std::int32_t> ParseInt(std::string_view s) {
  std::int32_t n = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

// Splits an operand list at the commas that lie outside parentheses and quotes. False when a
// quote or a parenthesis is left open.
bool SplitOperands(std::string_view s, std::vector<std::string_view>& out) {
  s = Trim(s);
  if (s.empty()) return true;
  int depth = 0;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') quoted = !quoted;
    else if (quoted) continue;
    else if (c == '(') ++depth;
    else if (c == ')') --depth;
    else if (c == ',' && depth == 0) {
      out.push_back(Trim(s.substr(start, i - start)));
      start = i + 1;
    }
  }
  out.push_back(Trim(s.substr(start)));
  return !quoted && depth == 0;
}

template <class E>
std::optional<std::int32_t> ParseEnum(std::string_view s) {
  if (auto v = EnumParse<E>(s)) return static_cast<std::int32_t>(*v);
  return std::nullopt;
}

class Compiler {
 public:
  Compiler(std::string_view file, RVParsedTutorialScripts& out) : file_(file), out_(out) {}

  void Line(int n, std::string_view raw) {
    const std::string_view line = Trim(raw);
    lastLine_ = n;
    if (line.empty() || line.front() == '#') return;
    const std::vector<std::string_view> words = Words(line);
    const std::string_view head = words[0];
    if (head == "script") return Script(n, words);
    if (!current_) return Error(n, "\"" + std::string(head) + "\" stands outside a script (start one with \"script NAME battle|hub\")");
    if (ended_) return Error(n, "a step after End: End is the last step of script " + std::string(EnumName(current_->id)));
    if (head == "say") return Say(n, words);
    Step(n, head, line.substr(head.size()));
  }

  void Finish() {
    CloseScript();
    if (next_ < kTutorialCount)
      Error(lastLine_, "the scripts end before " + std::string(EnumName(static_cast<TUTORIAL>(next_))) +
                           ": every TUTORIAL script is needed, in TUTORIAL order");
  }

 private:
  void Error(int line, const std::string& what) {
    out_.errors.push_back(std::string(file_) + ":" + std::to_string(line) + ": " + what);
  }

  void Script(int n, const std::vector<std::string_view>& words) {
    CloseScript();
    if (words.size() != 3) return Error(n, "a script starts with \"script NAME battle|hub\"");
    const auto id = EnumParse<TUTORIAL>(words[1]);
    if (!id) return Error(n, "unknown script \"" + std::string(words[1]) + "\" (a TUTORIAL name)");
    RVTutorialScene scene;
    if (words[2] == "battle") scene = RVTutorialScene::Battle;
    else if (words[2] == "hub") scene = RVTutorialScene::Hub;
    else return Error(n, "script " + std::string(words[1]) + ": the scene is battle or hub, not \"" + std::string(words[2]) + "\"");
    const int expected = next_;
    if (static_cast<int>(*id) != expected) {
      Error(n, "script " + std::string(words[1]) + " is out of order: " +
                   (expected < kTutorialCount ? std::string(EnumName(static_cast<TUTORIAL>(expected))) : "nothing") +
                   " comes here (TUTORIAL order, each once)");
    } else {
      ++next_;
    }
    out_.scripts.push_back({*id, scene, n, {}, {}});
    current_ = &out_.scripts.back();
    ended_ = false;
  }

  void CloseScript() {
    if (current_ && !ended_)
      Error(current_->line, "script " + std::string(EnumName(current_->id)) + " does not end with End");
    current_ = nullptr;
    ended_ = false;
  }

  void Add(int n, RVTutorialToken t) {
    current_->tokens.push_back(t);
    current_->tokenLines.push_back(n);
  }

  void Say(int n, const std::vector<std::string_view>& words) {
    if (words.size() != 2 && !(words.size() == 4 && words[2] == "to"))
      return Error(n, "say takes one line (say NAME) or a run of lines (say FIRST to LAST)");
    const RVMessageRow* first = FindMessageRow(words[1]);
    if (!first) return Error(n, "say: there is no line " + std::string(words[1]));
    if (words.size() == 2) {
      Add(n, RVTutorialToken::Message(first->id));
      Add(n, RVTutorialToken::Op(TUTORIAL_EVENT::Tap));
      return;
    }
    const std::string_view a = words[1], b = words[3];
    const auto number = [](std::string_view s) -> std::optional<std::int32_t> {
      return s.size() < 3 ? std::nullopt : ParseInt(s.substr(s.size() - 3));
    };
    const auto from = number(a), to = number(b);
    if (!from || !to || a.size() != b.size() || a.substr(0, a.size() - 3) != b.substr(0, b.size() - 3))
      return Error(n, "say " + std::string(a) + " to " + std::string(b) +
                          ": a run of lines names two lines that differ only in their last three digits");
    if (*to < *from) return Error(n, "say " + std::string(a) + " to " + std::string(b) + ": the run counts down");
    const std::string prefix(a.substr(0, a.size() - 3));
    for (std::int32_t i = *from; i <= *to; ++i) {
      char digits[8];
      std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(i));
      const std::string name = prefix + digits;
      const RVMessageRow* row = FindMessageRow(name);
      if (!row) return Error(n, "say " + std::string(a) + " to " + std::string(b) + ": there is no line " + name);
      Add(n, RVTutorialToken::Message(row->id));
      Add(n, RVTutorialToken::Op(TUTORIAL_EVENT::Tap));
    }
  }

  void Step(int n, std::string_view name, std::string_view rest) {
    const RVTutorialOpcode* op = RVFindOpcode(name);
    if (!op) return Error(n, "unknown opcode \"" + std::string(name) + "\"");
    std::vector<std::string_view> operands;
    if (!SplitOperands(rest, operands))
      return Error(n, std::string(op->name) + ": a quote or a parenthesis is left open");
    if (static_cast<int>(operands.size()) != op->operandCount) {
      std::string kinds;
      for (int i = 0; i < op->operandCount; ++i)
        kinds += (i ? ", " : "") + std::string(RVTokenKindName(op->operands[static_cast<std::size_t>(i)]));
      return Error(n, std::string(op->name) + " takes " + std::to_string(op->operandCount) + " operand" +
                          (op->operandCount == 1 ? "" : "s") + (kinds.empty() ? "" : " (" + kinds + ")") + ", found " +
                          std::to_string(operands.size()));
    }
    std::vector<RVTutorialToken> tokens{RVTutorialToken::Op(op->event)};
    for (int i = 0; i < op->operandCount; ++i) {
      const RVTokenKind kind = op->operands[static_cast<std::size_t>(i)];
      const std::string_view text = operands[static_cast<std::size_t>(i)];
      std::string why;
      const std::optional<RVTutorialToken> t = Operand(kind, text, why);
      if (!t)
        return Error(n, std::string(op->name) + ": operand " + std::to_string(i + 1) + " should be " +
                            std::string(RVTokenKindName(kind)) + ", found \"" + std::string(text) + "\"" + why);
      tokens.push_back(*t);
    }
    for (const RVTutorialToken& t : tokens) Add(n, t);
    if (op->event == TUTORIAL_EVENT::End) ended_ = true;
  }

  std::optional<RVTutorialToken> Operand(RVTokenKind kind, std::string_view s, std::string& why) {
    switch (kind) {
      case RVTokenKind::Bool:
        if (s == "true") return RVTutorialToken::Bool(true);
        if (s == "false") return RVTutorialToken::Bool(false);
        return std::nullopt;
      case RVTokenKind::Float: {
        const auto f = ParseFloat(s);
        if (f && *f < 0) {
          why = " (seconds cannot be negative)";
          return std::nullopt;
        }
        if (f) return RVTutorialToken::Float(*f);
        return std::nullopt;
      }
      case RVTokenKind::Int:
        if (const auto v = ParseInt(s)) return RVTutorialToken::Int(*v);
        return std::nullopt;
      case RVTokenKind::Vector: {
        if (s.size() < 2 || s.front() != '(' || s.back() != ')') return std::nullopt;
        std::vector<std::string_view> parts;
        const std::string_view inner = s.substr(1, s.size() - 2);
        if (inner.find_first_of("()\"") != std::string_view::npos || !SplitOperands(inner, parts) || parts.size() != 3)
          return std::nullopt;
        const auto x = ParseFloat(parts[0]), y = ParseFloat(parts[1]), z = ParseFloat(parts[2]);
        if (!x || !y || !z) return std::nullopt;
        return RVTutorialToken::Vector({*x, *y, *z});
      }
      case RVTokenKind::String: {
        if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::nullopt;
        const std::string_view inner = s.substr(1, s.size() - 2);
        for (const char c : inner)
          if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
            why = " (a name holds no quote, backslash or control character)";
            return std::nullopt;
          }
        out_.strings.emplace_back(inner);
        return RVTutorialToken::String(out_.strings.back());
      }
      case RVTokenKind::Data:
        if (const auto v = ParseEnum<DATA>(s)) return RVTutorialToken::Data(static_cast<DATA>(*v));
        return std::nullopt;
      case RVTokenKind::Tutorial:
        if (const auto v = ParseEnum<TUTORIAL>(s)) return RVTutorialToken::Tutorial(static_cast<TUTORIAL>(*v));
        return std::nullopt;
      case RVTokenKind::TutorialId:
        if (const auto v = ParseEnum<TUTORIAL_ID>(s)) return RVTutorialToken::TutorialId(static_cast<TUTORIAL_ID>(*v));
        return std::nullopt;
      case RVTokenKind::EventArg:
        if (const auto v = ParseEnum<TUTORIAL_EVENT_ARG>(s))
          return RVTutorialToken::EventArg(static_cast<TUTORIAL_EVENT_ARG>(*v));
        return std::nullopt;
      case RVTokenKind::Mana:
        if (const auto v = ParseEnum<MANA_TYPE>(s)) return RVTutorialToken::Mana(static_cast<MANA_TYPE>(*v));
        return std::nullopt;
      case RVTokenKind::Empty:
      case RVTokenKind::Message:
      case RVTokenKind::Event:
        break;
    }
    return std::nullopt;
  }

  std::string_view file_;
  RVParsedTutorialScripts& out_;
  RVParsedTutorialScript* current_ = nullptr;  // out_.scripts grows only in Script, which resets it
  bool ended_ = false;
  int next_ = 0;
  int lastLine_ = 0;
};

std::string FloatLiteral(float f) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  std::string s(buf, end);
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s + "f";
}

std::string TokenCpp(const RVTutorialToken& t) {
  switch (t.kind) {
    case RVTokenKind::Message: {
      const RVMessageRow* row = FindMessageRow(t.as<MSG>());
      return row ? "T::Message(MSG::" + std::string(row->name) + ")"
                 : "T::Message(static_cast<MSG>(" + std::to_string(t.value) + "))";
    }
    case RVTokenKind::Event: return "T::Op(TUTORIAL_EVENT::" + std::string(EnumName(t.as<TUTORIAL_EVENT>())) + ")";
    case RVTokenKind::Bool: return t.asBool() ? "T::Bool(true)" : "T::Bool(false)";
    case RVTokenKind::Float: return "T::Float(" + FloatLiteral(t.asFloat()) + ")";
    case RVTokenKind::Vector:
      return "T::Vector({" + FloatLiteral(t.vector.x) + ", " + FloatLiteral(t.vector.y) + ", " +
             FloatLiteral(t.vector.z) + "})";
    case RVTokenKind::String: return "T::String(\"" + std::string(t.text) + "\")";
    case RVTokenKind::Data:
      return "T::Data(static_cast<DATA>(" + std::to_string(t.value) + "))  /* " +
             std::string(EnumName(t.as<DATA>())) + " */";
    case RVTokenKind::Tutorial: return "T::Tutorial(TUTORIAL::" + std::string(EnumName(t.as<TUTORIAL>())) + ")";
    case RVTokenKind::TutorialId:
      return "T::TutorialId(TUTORIAL_ID::" + std::string(EnumName(t.as<TUTORIAL_ID>())) + ")";
    case RVTokenKind::EventArg:
      return "T::EventArg(TUTORIAL_EVENT_ARG::" + std::string(EnumName(t.as<TUTORIAL_EVENT_ARG>())) + ")";
    case RVTokenKind::Mana: return "T::Mana(MANA_TYPE::" + std::string(EnumName(t.as<MANA_TYPE>())) + ")";
    case RVTokenKind::Int: return "T::Int(" + std::to_string(t.value) + ")";
    case RVTokenKind::Empty: break;
  }
  return "T{}";
}

}  // namespace

std::string_view RVTutorialSceneName(RVTutorialScene scene) {
  return scene == RVTutorialScene::Battle ? "battle" : "hub";
}

RVParsedTutorialScripts RVParseTutorialScripts(std::string_view text, std::string_view file) {
  RVParsedTutorialScripts out;
  out.scripts.reserve(kTutorialCount + 8);
  Compiler compiler(file, out);
  int n = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t end = text.find('\n', pos);
    const std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    ++n;
    if (end == std::string_view::npos && line.empty()) break;  // the text ends with a newline
    compiler.Line(n, line);
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  compiler.Finish();
  return out;
}

std::string RVTutorialScriptsToCpp(const RVParsedTutorialScripts& parsed, std::string_view sourceName) {
  std::ostringstream o;
  o << "// Made by tutorialc from " << sourceName << ": the tutorial scripts' token arrays.\n"
    << "// Do not edit; change the scripts and build again.\n"
    << "#include \"title/tutorial/tutorial_data.h\"\n\nnamespace {\n\nusing T = RVTutorialToken;\n";
  for (const RVParsedTutorialScript& s : parsed.scripts) {
    const std::string name(EnumName(s.id));
    o << "\n// " << name << " (" << RVTutorialSceneName(s.scene) << "), " << sourceName << ":" << s.line << "\n"
      << "constexpr RVTutorialToken k" << name << "[] = {\n";
    for (std::size_t i = 0; i < s.tokens.size();) {
      const int line = s.tokenLines[i];
      o << "    ";
      for (; i < s.tokens.size() && s.tokenLines[i] == line; ++i) o << TokenCpp(s.tokens[i]) << ", ";
      o << "// " << line << "\n";
    }
    o << "};\n";
  }
  o << "\nconstexpr RVTutorialScriptInfo kScripts[] = {\n";
  for (const RVParsedTutorialScript& s : parsed.scripts) {
    const std::string name(EnumName(s.id));
    o << "    {TUTORIAL::" << name << ", RVTutorialScene::"
      << (s.scene == RVTutorialScene::Battle ? "Battle" : "Hub") << ", k" << name << "},\n";
  }
  o << "};\nstatic_assert(std::size(kScripts) == kTutorialCount);\n\n}  // namespace\n\n"
    << "std::span<const RVTutorialScriptInfo> RVTutorialData::Scripts() { return kScripts; }\n";
  return o.str();
}
