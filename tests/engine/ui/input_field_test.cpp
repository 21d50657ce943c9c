// The input field as the password window uses it: a filtered field with a caret.
#include "engine/ui/input_field.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/root.h"
#include "support/headless.h"

namespace engine::ui {
namespace {

using engine::testing::Headless;

// World with a root, a camera and one field at the origin. Both pointers refer to components that
// the world inside game_ holds, so they are of use only while game_ lives.
class InputFields : public ::testing::Test {
 protected:
  // The default text is set before the closing step, because the first test reads "Type here" from
  // the label with no step of its own.
  InputFields() {
    Object& root = game_.world().CreateObject("UI Root");
    root.AddComponent<Root>();
    root.AddChild("Camera").AddComponent<Camera>();
    Object& o = root.AddChild("Input");
    o.AddComponent<TouchArea>().size = {300, 40};
    field_ = &o.AddComponent<InputField>();
    label_ = &o.AddChild("Label").AddComponent<Label>();
    field_->defaultText = "Type here";
    game_.Step();
  }
  Headless game_;
  InputField* field_;
  Label* label_;
};

const std::string kValid = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The password window's filter: keeps the 62 letters and digits, moves the caret back by what it
// dropped, and guards against its own change callback.
struct Filter {
  InputField* field;
  bool updating = false;
  int calls = 0;
  void operator()() {
    ++calls;
    if (updating) return;
    updating = true;
    // Caret and length are taken before SetValue, which shortens the text. Typing "- " in one go
    // between b and c gives "ab- cd" with caret 4 and length 6; four characters are kept, so two
    // were dropped and the caret goes back to 2.
    const int caret = field->selectionStart();
    const int before = field->length();
    const std::string v = field->value();
    std::string kept;
    // Runs over bytes, not characters. The bytes of a multi-byte UTF-8 character all lie outside
    // ASCII, so such a character is dropped whole and what is kept stays valid text.
    for (char c : v)
      if (kValid.find(c) != std::string::npos) kept += c;
    if (kept != v) {
      field->SetValue(kept);
      // Counted with the field's own length rather than v.size(), which would count an accented e
      // as two.
      const int dropped = before - field->length();
      field->SetSelectionStart(caret - dropped);
      field->SetSelectionEnd(field->selectionStart());
    }
    updating = false;
  }
};

TEST_F(InputFields, ATapSelectsAndTypingGoesInAtTheCaret) {
  EXPECT_EQ(label_->text(), "Type here");
  game_.Tap({0, 0});
  ASSERT_TRUE(field_->isSelected());
  EXPECT_EQ(label_->text(), "");
  game_.Type("abc");
  game_.Key(SDLK_LEFT);
  // The caret goes from 3 to 2, so X lands before c and leaves the caret at 3. Backspace then
  // takes the X and Delete the c behind the caret.
  game_.Type("X");
  EXPECT_EQ(field_->value(), "abXc");
  EXPECT_EQ(field_->caretPosition(), 3);
  game_.Key(SDLK_BACKSPACE);
  game_.Key(SDLK_DELETE);
  EXPECT_EQ(field_->value(), "ab");
  game_.Tap({0, 200});  // elsewhere
  EXPECT_FALSE(field_->isSelected());
}

TEST_F(InputFields, AFilterDropsAHyphenAndASpaceAndTheCaretFollows) {
  // Held by a shared pointer so that copies of the callback share one updating flag; a nested call
  // has to see the flag its outer call set.
  auto filter = std::make_shared<Filter>(Filter{field_});
  field_->AddOnChange([filter] { (*filter)(); });
  field_->Select();
  game_.Type("abcd");
  game_.Key(SDLK_LEFT);
  game_.Key(SDLK_LEFT);  // caret between b and c
  game_.Type("- ");
  EXPECT_EQ(field_->value(), "abcd");
  EXPECT_EQ(field_->selectionStart(), 2);
  EXPECT_EQ(field_->selectionEnd(), 2);
  // Of the three characters just Z passes, so the caret moves from 2 to 3.
  game_.Type("\xC3\xA9Z\xEF\xBC\xA1");  // e with an accent, Z, a full-width A
  EXPECT_EQ(field_->value(), "abZcd");
  EXPECT_EQ(field_->caretPosition(), 3);
}

TEST_F(InputFields, MaskedLimitedAndValidated) {
  field_->inputType = InputField::InputType::Password;
  field_->characterLimit = 5;
  field_->Select();
  game_.Type("secret");
  EXPECT_EQ(field_->value(), "secre");
  game_.Step();
  EXPECT_EQ(label_->text(), "*****");
  // Emptied first, so that the minus arrives at the start of the number. The letter a is then
  // refused while the digits around it stay.
  field_->SetValue("");
  field_->validation = InputField::Validation::Integer;
  game_.Type("-1a2");
  EXPECT_EQ(field_->value(), "-12");
}

TEST_F(InputFields, SelectionIsReplacedAndReturnSubmits) {
  int submits = 0;
  field_->AddOnSubmit([&] { ++submits; });
  field_->Select();
  game_.Type("hello");
  // Ctrl+A selects all five characters, so the next typed text replaces them instead of being
  // added to "hello".
  game_.Key(SDLK_a, KMOD_CTRL);
  EXPECT_EQ(field_->selectionStart(), 0);
  EXPECT_EQ(field_->selectionEnd(), 5);
  game_.Type("bye");
  EXPECT_EQ(field_->value(), "bye");
  game_.Key(SDLK_RETURN);
  EXPECT_EQ(submits, 1);
}

TEST_F(InputFields, TypedMarkupIsShownLiterally) {
  field_->Select();
  game_.Type("[FF0000]x[-]");
  game_.Step();
  // With codes read, the label would print just the x.
  EXPECT_FALSE(label_->supportEncoding);
  EXPECT_EQ(label_->text(), "[FF0000]x[-]");
}

TEST_F(InputFields, TheCaretStandsAfterTheLastCharacter) {
  field_->Select();
  game_.Type("abc");
  game_.Step();
  Object* caret = label_->object().Find("Caret");
  ASSERT_NE(caret, nullptr);
  EXPECT_TRUE(caret->activeSelf());
  EXPECT_NEAR(caret->transform().localPosition.x, label_->CaretLocalPosition(3).x, 0.01f);
  // Rules out a match in which the caret was left at the start of the text.
  EXPECT_GT(caret->transform().localPosition.x, label_->CaretLocalPosition(0).x);
}

}  // namespace
}  // namespace engine::ui
