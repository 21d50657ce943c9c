#pragma once
// The one filter of the fields that take only the 62 letters and digits of the Latin alphabet (the
// takeover's user id and password at the title, the password the hub shows): anything else typed
// or pasted is dropped at once, and the caret stays where it stood among the kept characters, moved
// back by the characters dropped in front of it (positions count characters, not bytes). Characters
// dropped behind the caret do not move it.
#include <string>
#include <string_view>

namespace engine::ui {
class InputField;
}

struct RVLatinFilter {
  static constexpr std::string_view kValidateChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

  struct Result {
    std::string text;
    int caret = 0;
  };
  // The kept text of `value` and where a caret at `caret` goes.
  static Result Apply(std::string_view value, int caret);
  // Rewrites the field when anything was dropped, caret and selection end at the kept caret. The
  // field's change callback fires again meanwhile: its owner guards against re-entry.
  static void Filter(engine::ui::InputField& field);
};
