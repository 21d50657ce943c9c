#pragma once
// ConsoleScene: a developer aid drawn in the immediate overlay with two buttons. "convert" reads
// the account export "user.json" from the working folder and writes "user2.json", a copy in which
// every "password" value is replaced by a bcrypt credential of that password (the form the cloud
// holds), so no password leaves the converter in the clear. "整形" reads "user2.json" and writes
// "user2_.json" re-indented. Nothing in the game reaches it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"

class ConsoleScene : public engine::Component {
 public:
  // The two buttons, in screen pixels (origin top left).
  static constexpr engine::Rect kConvertButton{20, 20, 160, 48};
  static constexpr engine::Rect kFormatButton{200, 20, 160, 48};

  // Where the files are read and written (the working folder unless set).
  std::string folder = ".";

  void OnFrame() override;
  void OnOverlayDraw() override;

  // "convert": user.json -> user2.json. False (and a log line) when it cannot read, parse or write.
  bool Convert() const;
  // "整形": user2.json -> user2_.json.
  bool Format() const;

  // The export with every "password" value replaced by its credential; nullopt when the text is
  // not JSON.
  static std::optional<std::string> ConvertText(std::string_view json);
  // The re-indentation: after each comma a line break and the current indentation; before each
  // "{" a line break and the current indentation, after it a line break and one level deeper;
  // before each "}" a line break and one level shallower; one tab a level.
  static std::string FormatText(std::string_view text);
  // A bcrypt credential of a password ("$2a$" form, which the cloud's crypt() checks); empty when
  // the system's bcrypt cannot make one.
  static std::string Credential(std::string_view password);
  // Whether `password` matches a credential.
  static bool CheckCredential(std::string_view password, const std::string& credential);
};
