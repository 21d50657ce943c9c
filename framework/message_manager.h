#pragma once
// RVMessageManager: every text the player sees, by message id.
//
// A message file ("Messages/msgNN", NN the file number with at least two digits) is read the
// first time any of its ids is asked for and kept for the rest of the process. Texts may hold
// "<ARG" n ">" placeholders, filled from arguments, and label colour codes "[RRGGBB]...[-]".
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/math.h"
#include "framework/message.h"
#include "common/message_id.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

// One argument of a text: a message id (its text is looked up) or anything with a text form.
// Strings are the player's or the cloud's own words and are shown literally: placeholders and
// colour codes inside them are not interpreted.
class RVMessageArg {
 public:
  RVMessageArg(MSG id) : _message(id), _isMessage(true) {}
  RVMessageArg(bool v) : _text(v ? "True" : "False") {}
  RVMessageArg(int v) : _text(std::to_string(v)) {}
  RVMessageArg(long v) : _text(std::to_string(v)) {}
  RVMessageArg(long long v) : _text(std::to_string(v)) {}
  RVMessageArg(unsigned v) : _text(std::to_string(v)) {}
  RVMessageArg(unsigned long v) : _text(std::to_string(v)) {}
  RVMessageArg(unsigned long long v) : _text(std::to_string(v)) {}
  RVMessageArg(float v);
  RVMessageArg(double v);
  RVMessageArg(const char* s) : _text(s ? s : ""), _isString(true) {}
  RVMessageArg(std::string s) : _text(std::move(s)), _isString(true) {}
  RVMessageArg(std::string_view s) : _text(s), _isString(true) {}

  bool isMessage() const { return _isMessage; }
  bool isString() const { return _isString; }
  MSG message() const { return _message; }
  // The text form (numbers in plain decimal); empty for a message id.
  const std::string& text() const { return _text; }

 private:
  std::string _text;
  MSG _message = MSG::Invalid;
  bool _isMessage = false;
  bool _isString = false;
};

class RVMessageManager {
 public:
  static RVMessageManager& instance();

  // Reads the file of that type unless it is loaded. A missing or damaged file reads as empty
  // and is logged once.
  void LoadMessage(MSG_TYPE type);
  bool IsLoaded(MSG_TYPE type) const { return _container.count(type) != 0; }

  // The text of an id with its placeholders filled: "<ARG" i ">" becomes the text of args[i]
  // (an MSG argument's own text, looked up without arguments). The text is filled in one pass, so
  // an argument's text is never searched for placeholders itself; a placeholder without an
  // argument stays. MSG::Invalid, or an id without a text, gives the empty text.
  std::string GetMessage(MSG msgId, std::span<const RVMessageArg> args = {});
  std::string GetMessage(MSG msgId, std::initializer_list<RVMessageArg> args) {
    return GetMessage(msgId, std::span<const RVMessageArg>(args.begin(), args.size()));
  }
  // The same in a colour: the whole text wrapped in the colour's code and "[-]", every argument
  // set outside it ("[-]" + argument + code), so the arguments keep the label's own colour.
  std::string GetMessage(MSG msgId, engine::Color color, std::span<const RVMessageArg> args = {});
  std::string GetMessage(MSG msgId, engine::Color color, std::initializer_list<RVMessageArg> args) {
    return GetMessage(msgId, color, std::span<const RVMessageArg>(args.begin(), args.size()));
  }

  // ---- Labels ------------------------------------------------------------------------------
  // Each writes a text into a label, or into the first label on a button's scene object or below
  // it (active objects only; a button without one is left unchanged), and first gives a label
  // that names no font the game's font. With a colour: an id's text is coloured by its codes and
  // the label turns white; a string or a value is shown in the label's colour, set to the given
  // one.
  void SetMessage(engine::ui::Label& label, MSG msgId, std::span<const RVMessageArg> args = {});
  void SetMessage(engine::ui::Label& label, MSG msgId, std::initializer_list<RVMessageArg> args) {
    SetMessage(label, msgId, std::span<const RVMessageArg>(args.begin(), args.size()));
  }
  void SetMessage(engine::ui::Label& label, std::string text);
  void SetMessage(engine::ui::Label& label, MSG msgId, engine::Color color,
                  std::span<const RVMessageArg> args = {});
  void SetMessage(engine::ui::Label& label, MSG msgId, engine::Color color,
                  std::initializer_list<RVMessageArg> args) {
    SetMessage(label, msgId, color, std::span<const RVMessageArg>(args.begin(), args.size()));
  }
  void SetMessage(engine::ui::Label& label, std::string text, engine::Color color);
  // Any other value by its text form (numbers in plain decimal).
  template <class T>
    requires std::is_arithmetic_v<T>
  void SetMessage(engine::ui::Label& label, T value) {
    SetMessage(label, RVMessageArg(value).text());
  }
  template <class T>
    requires std::is_arithmetic_v<T>
  void SetMessage(engine::ui::Label& label, T value, engine::Color color) {
    SetMessage(label, RVMessageArg(value).text(), color);
  }

  void SetMessage(engine::ui::Button& button, MSG msgId, std::span<const RVMessageArg> args = {});
  void SetMessage(engine::ui::Button& button, MSG msgId, std::initializer_list<RVMessageArg> args) {
    SetMessage(button, msgId, std::span<const RVMessageArg>(args.begin(), args.size()));
  }
  void SetMessage(engine::ui::Button& button, std::string text);
  void SetMessage(engine::ui::Button& button, MSG msgId, engine::Color color,
                  std::span<const RVMessageArg> args = {});
  void SetMessage(engine::ui::Button& button, MSG msgId, engine::Color color,
                  std::initializer_list<RVMessageArg> args) {
    SetMessage(button, msgId, color, std::span<const RVMessageArg>(args.begin(), args.size()));
  }
  void SetMessage(engine::ui::Button& button, std::string text, engine::Color color);
  template <class T>
    requires std::is_arithmetic_v<T>
  void SetMessage(engine::ui::Button& button, T value) {
    SetMessage(button, RVMessageArg(value).text());
  }
  template <class T>
    requires std::is_arithmetic_v<T>
  void SetMessage(engine::ui::Button& button, T value, engine::Color color) {
    SetMessage(button, RVMessageArg(value).text(), color);
  }

  // The game's label font, as a resource path for the label's font field. Screens that fix up
  // all labels of a panel themselves use it too.
  static constexpr const char* kFontPath = "Font/GenEiGothicM-Regular";
  const std::string& font() const { return _font; }
  // The font rule: a label that names no font gets the game's font; one that has a font keeps it.
  void ApplyFont(engine::ui::Label& label) const;

  // The resource path of a message file: "Messages/msg08" for file 8.
  static std::string ResourcePath(MSG_TYPE type);

  // A text of the player's or the cloud's own, made safe to set into a label that reads markup:
  // the opening bracket of anything the label would take for a code ("[RRGGBB]", "[RRGGBBAA]",
  // "[-]", "[url=", "[/url]") becomes the full-width bracket U+FF3B, so the code shows as text.
  // GetMessage does this to every string argument.
  static std::string EscapeMarkup(std::string_view text);

 private:
  RVMessageManager() = default;
  static void Reset();
  friend struct RVMessageManagerReset;

  std::string ArgumentText(const RVMessageArg& arg);
  static engine::ui::Label* LabelOf(engine::ui::Button& button);

  std::map<MSG_TYPE, std::unique_ptr<RVMessage>> _container;
  std::string _font = kFontPath;
};
