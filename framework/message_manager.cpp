/*
 * Turns a message id into finished text and puts it on labels and buttons. GetMessage derives the
 * file from the id, has LoadMessage read it on first use, turns each argument into text and lets
 * Fill insert them. The button overloads of SetMessage find a label and hand over to the label
 * overloads, which apply the font before the text. Loaded files are shared through _container
 * until Reset clears it.
 */
#include "framework/message_manager.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "common/utility.h"

namespace {

// Without a precision, to_chars gives the shortest digits that read back as the same value of type
// T, so 0.1f becomes "0.1" and is not widened to a double first.
template <class T>
std::string ShortestText(T v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc{} ? std::string(buf, end) : std::string();
}

// An empty file gives an empty vector and not nullopt, so LoadMessage does not report it as
// missing.
std::optional<std::vector<std::uint8_t>> ReadResource(const std::string& path) {
  std::ifstream in(engine::app::resourcePath() + "/" + path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Fills "<ARG" i ">" (i in plain decimal, no leading zero) in one pass over `text`, each with
// before + args[i] + after; anything else, and placeholders past the last argument, is copied.
std::string Fill(std::string_view text, const std::vector<std::string>& args,
                 std::string_view before, std::string_view after) {
  static constexpr std::string_view kOpen = "<ARG";
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t at = text.find(kOpen, pos);
    if (at == std::string_view::npos) break;
    out.append(text, pos, at - pos);
    std::size_t p = at + kOpen.size();
    std::size_t digits = 0;
    std::size_t index = 0;
    // Nine digits keep index at 999999999 or less, so it cannot overflow; a tenth digit stands
    // where '>' is expected and the placeholder is copied as text.
    while (p < text.size() && text[p] >= '0' && text[p] <= '9' && digits < 9) {
      index = index * 10 + static_cast<std::size_t>(text[p] - '0');
      ++p;
      ++digits;
    }
    // "<ARG0>" is a placeholder, "<ARG01>" is not.
    const bool leadingZero = digits > 1 && text[at + kOpen.size()] == '0';
    if (digits > 0 && !leadingZero && p < text.size() && text[p] == '>' && index < args.size()) {
      out += before;
      out += args[index];
      out += after;
      pos = p + 1;
    } else {
      // Only the opening is copied and the search goes on right behind it, so in "<ARG<ARG0>" the
      // second one is still filled.
      out += kOpen;
      pos = at + kOpen.size();
    }
  }
  out.append(text.substr(std::min(pos, text.size())));
  return out;
}

}  // namespace

RVMessageArg::RVMessageArg(float v) : _text(ShortestText(v)) {}
RVMessageArg::RVMessageArg(double v) : _text(ShortestText(v)) {}

// The manager's friend, through which the reset hook below reaches the private Reset.
struct RVMessageManagerReset {
  static void Run() { RVMessageManager::Reset(); }
};

namespace {
engine::StaticReset g_reset([] { RVMessageManagerReset::Run(); });
}

RVMessageManager& RVMessageManager::instance() {
  static RVMessageManager manager;
  return manager;
}

void RVMessageManager::Reset() { instance()._container.clear(); }

std::string RVMessageManager::ResourcePath(MSG_TYPE type) {
  char name[32];
  std::snprintf(name, sizeof name, "Messages/msg%02d", static_cast<int>(type));
  return name;
}

void RVMessageManager::LoadMessage(MSG_TYPE type) {
  if (IsLoaded(type)) return;
  auto message = std::make_unique<RVMessage>();
  const std::string path = ResourcePath(type);
  if (auto bytes = ReadResource(path)) {
    // Read expects plain records, so the bytes are decoded first, in the same buffer.
    RVUtility::DecodeInPlace(*bytes);
    if (!message->Read(*bytes))
      engine::LogOnce("message:" + path, engine::LogLevel::Error,
                      "Message file " + path + " is damaged; its texts are left empty");
  } else {
    engine::LogOnce("message:" + path, engine::LogLevel::Error,
                    "Message file " + path + " is missing; its texts are left empty");
  }
  // Stored even when the file is missing or damaged: GetMessage relies on _container.at(type)
  // finding an entry, and the file is not tried again on each request.
  _container.emplace(type, std::move(message));
}

std::string RVMessageManager::EscapeMarkup(std::string_view text) {
  auto hex = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
  };
  auto isCode = [&](std::string_view s) {
    if (s.substr(0, 3) == "[-]" || s.substr(0, 5) == "[url=" || s.substr(0, 6) == "[/url]") return true;
    for (std::size_t n : {6u, 8u}) {
      // With the bracket at s[0] and n digits after it, the closing one must be at n + 1: index 7
      // for "[FF0000]", 9 with two more digits. A bracket that starts no code, as in "[A]", is
      // kept.
      if (s.size() < n + 2 || s[n + 1] != ']') continue;
      bool all = true;
      for (std::size_t k = 1; k <= n; ++k) all = all && hex(s[k]);
      if (all) return true;
    }
    return false;
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[' && isCode(text.substr(i)))
      out += "\xEF\xBC\xBB";  // U+FF3B FULLWIDTH LEFT SQUARE BRACKET
    else
      out += text[i];
  }
  return out;
}

// A message argument is looked up without arguments, so its own placeholders stay as they are and
// the lookup goes no deeper than one level. Its colour codes stay live, while strings are escaped.
std::string RVMessageManager::ArgumentText(const RVMessageArg& arg) {
  if (arg.isMessage()) return GetMessage(arg.message());
  if (arg.isString()) return EscapeMarkup(arg.text());
  return arg.text();
}

std::string RVMessageManager::GetMessage(MSG msgId, std::span<const RVMessageArg> args) {
  if (msgId == MSG::Invalid) return {};
  const MSG_TYPE type = MessageTypeOf(msgId);
  LoadMessage(type);
  // The reference survives the loads that ArgumentText may start below: adding to a std::map does
  // not move its other entries, and each RVMessage sits behind its own pointer.
  const std::string& text = _container.at(type)->Get(msgId);
  if (args.empty()) return text;
  std::vector<std::string> texts;
  texts.reserve(args.size());
  for (const RVMessageArg& a : args) texts.push_back(ArgumentText(a));
  return Fill(text, texts, {}, {});
}

std::string RVMessageManager::GetMessage(MSG msgId, engine::Color color,
                                         std::span<const RVMessageArg> args) {
  if (msgId == MSG::Invalid) return {};
  const MSG_TYPE type = MessageTypeOf(msgId);
  LoadMessage(type);
  const std::string code = RVUtility::ColorToBBCode(color);
  std::vector<std::string> texts;
  texts.reserve(args.size());
  for (const RVMessageArg& a : args) texts.push_back(ArgumentText(a));
  // Each argument closes the colour and opens it again: "Got <ARG0>!" with "Sword" becomes code,
  // "Got ", "[-]", "Sword", code, "!", "[-]".
  return code + Fill(_container.at(type)->Get(msgId), texts, "[-]", code) + "[-]";
}

// ---- Labels ------------------------------------------------------------------------------------

void RVMessageManager::ApplyFont(engine::ui::Label& label) const {
  if (label.font.empty()) label.font = _font;
}

engine::ui::Label* RVMessageManager::LabelOf(engine::ui::Button& button) {
  return button.object().GetComponentInChildren<engine::ui::Label>(/*includeInactive=*/false);
}

// Leaves label.color alone, so a colour set by an earlier call still applies.
void RVMessageManager::SetMessage(engine::ui::Label& label, MSG msgId,
                                  std::span<const RVMessageArg> args) {
  ApplyFont(label);
  label.SetText(GetMessage(msgId, args));
}

// The string is set as given, without the escaping that GetMessage does for string arguments, so
// markup in it reaches the label.
void RVMessageManager::SetMessage(engine::ui::Label& label, std::string text) {
  ApplyFont(label);
  label.SetText(std::move(text));
}

void RVMessageManager::SetMessage(engine::ui::Label& label, MSG msgId, engine::Color color,
                                  std::span<const RVMessageArg> args) {
  ApplyFont(label);
  label.SetText(GetMessage(msgId, color, args));
  // The colour is already in the text's codes; white is what remains for the arguments, which
  // stand outside them.
  label.color = engine::Color::white();
}

void RVMessageManager::SetMessage(engine::ui::Label& label, std::string text, engine::Color color) {
  ApplyFont(label);
  label.SetText(std::move(text));
  label.color = color;
}

// Going through the label overload gives button labels the same font rule.
void RVMessageManager::SetMessage(engine::ui::Button& button, MSG msgId,
                                  std::span<const RVMessageArg> args) {
  if (auto* label = LabelOf(button)) SetMessage(*label, msgId, args);
}

void RVMessageManager::SetMessage(engine::ui::Button& button, std::string text) {
  if (auto* label = LabelOf(button)) SetMessage(*label, std::move(text));
}

void RVMessageManager::SetMessage(engine::ui::Button& button, MSG msgId, engine::Color color,
                                  std::span<const RVMessageArg> args) {
  if (auto* label = LabelOf(button)) SetMessage(*label, msgId, color, args);
}

// As with a plain label, the colour goes to label.color and no codes are added to the text.
void RVMessageManager::SetMessage(engine::ui::Button& button, std::string text,
                                  engine::Color color) {
  if (auto* label = LabelOf(button)) SetMessage(*label, std::move(text), color);
}
