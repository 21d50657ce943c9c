#pragma once
// A text entry field: a tap selects it (and starts SDL's text input), typed text goes in at the
// caret in place of the selection, filtered by the validation and the character filter and cut
// at the character limit; Backspace, Delete, the arrows (with Shift to select), Home, End and
// Ctrl+A edit, Return submits, Escape or a tap elsewhere lets go. The value shows in its label
// literally (never as markup), masked in Password mode, or the default text while empty.
// Positions (caret, selection) count characters (code points).
#include <SDL_events.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/touch_area.h"

namespace engine::ui {

class Label;
class Widget;

class InputField : public Component, public TouchReceiver {
 public:
  enum class InputType { Standard, Password };
  enum class Validation { None, Integer, Alphanumeric };

  // The label that shows the value (the first label on this object or below it when unset).
  Weak<Label> label;
  std::string defaultText;
  InputType inputType = InputType::Standard;
  std::string maskCharacter = "*";
  int characterLimit = 0;  // 0: no limit
  Validation validation = Validation::None;
  // Asked for every typed character: answers the character to insert, or 0 to drop it.
  std::function<char32_t(const std::u32string& text, int position, char32_t c)> onValidate;
  Color caretColor = Color::white();
  Color selectionColor{1, 0.87f, 0.55f, 0.5f};

  const std::string& value() const { return value_; }
  // Sets the value (cut at the limit); the change callbacks run when it differs. The caret
  // moves to the end.
  void SetValue(std::string value);
  int selectionStart() const { return selStart_; }
  int selectionEnd() const { return selEnd_; }
  void SetSelectionStart(int position);
  void SetSelectionEnd(int position);
  int caretPosition() const { return selEnd_; }
  // The number of characters of the value.
  int length() const;

  void AddOnChange(std::function<void()> callback) { onChange_.push_back(std::move(callback)); }
  void AddOnSubmit(std::function<void()> callback) { onSubmit_.push_back(std::move(callback)); }

  bool isSelected() const;
  void Select();
  void Deselect();
  static InputField* selected();
  // Types text at the caret as the keyboard would.
  void Insert(std::string_view utf8);
  // Handles one SDL event (text input, keys); answers whether it was used.
  bool HandleEvent(const SDL_Event& event);
  // Hands an event to the selected field, if any.
  static bool Dispatch(const SDL_Event& event);
  // The UI camera tells the fields what a touch went down on (a touch elsewhere lets go).
  static void NotifyPress(Object* hit);

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnClick() override;
  void OnDisable() override;
  void OnRemove() override;

 private:
  void Changed();
  void Replace(int start, int end, const std::u32string& with);
  void UpdateLabel();
  Label* shownLabel();
  std::string value_;
  int selStart_ = 0, selEnd_ = 0;
  std::vector<std::function<void()>> onChange_, onSubmit_;
  Weak<Object> caret_, selection_;
};

}  // namespace engine::ui
