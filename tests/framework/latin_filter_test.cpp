// The one filter of the fields that take only Latin letters and digits: the filter itself, then
// the same typing over each field that uses it (the title's takeover user id and password, the
// hub's password), each on its own live scene.
#include "framework/latin_filter.h"

#include <gtest/gtest.h>

#include <optional>

#include "menu/password_window.h"
#include "menu/window_fixture.h"
#include "title/title_fixture.h"

namespace {

TEST(LatinFilter, KeepsTheLettersAndDigitsAndMovesTheCaretBackByWhatWasDroppedInFrontOfIt) {
  struct Case {
    const char* in;
    int caret;
    const char* out;
    int caretAfter;
  };
  for (Case c : {Case{"abcXYZ019", 9, "abcXYZ019", 9}, Case{"ab-c d", 6, "abcd", 4}, Case{"a-b", 1, "ab", 1},
                 Case{"a-b", 2, "ab", 1}, Case{"-a", 0, "a", 0}, Case{"caf\xC3\xA9", 4, "caf", 3},
                 Case{"\xE6\x97\xA5" "x\xE6\x9C\xAC" "9", 2, "x9", 1}, Case{"a_b.c@d!", 8, "abcd", 4},
                 Case{"\xFF" "a", 2, "a", 1}, Case{"", 0, "", 0}}) {
    const RVLatinFilter::Result r = RVLatinFilter::Apply(c.in, c.caret);
    EXPECT_EQ(r.text, c.out) << c.in;
    EXPECT_EQ(r.caret, c.caretAfter) << c.in << " caret " << c.caret;
  }
}

enum class Field { TakeoverUserId, TakeoverPassword, HubPassword };

// The field, in the scene that owns it.
struct LiveField {
  explicit LiveField(Field f) {
    if (f == Field::HubPassword) {
      hub.emplace();
      hub->Begin();
      auto& w = hub->Window<RVPasswordWindow>(RVMainMenuRoster::SLOT::PasswordWindow);
      hub->Send(RVMainMenuEvent::OpenPasswordWindow);
      field = w.input();
      return;
    }
    title.emplace();
    title->Start();
    title->scene->OnClickTakeoverButton();
    title->Settle();
    RVTakeoverWindow* w = title->scene->takeoverWindow();
    field = f == Field::TakeoverUserId ? w->userIdInput() : w->passwordInput();
  }
  std::optional<rvtest::WindowHub> hub;
  std::optional<rvtest::TitleFixture> title;
  engine::ui::InputField* field = nullptr;
};

std::string FieldName(Field f) {
  switch (f) {
    case Field::TakeoverUserId: return "TakeoverUserId";
    case Field::TakeoverPassword: return "TakeoverPassword";
    case Field::HubPassword: return "HubPassword";
  }
  return "";
}

class LatinField : public ::testing::TestWithParam<Field> {};

TEST_P(LatinField, TypingOrPastingKeepsOnlyLettersAndDigitsWithTheCaretAmongThem) {
  LiveField live(GetParam());
  ASSERT_NE(live.field, nullptr);
  engine::ui::InputField& field = *live.field;
  // What is in the field, where the caret stands, what is typed there; what the field then holds
  // and where the caret is.
  struct Case {
    const char* before;
    int caret;
    const char* typed;
    const char* after;
    int caretAfter;
  };
  for (Case c : {Case{"abcd", 2, "- ", "abcd", 2}, Case{"", 0, "abc-d e", "abcde", 5}, Case{"abc", 1, "x-y", "axybc", 3},
                 Case{"abcd", 2, "x- y", "abxycd", 4}, Case{"ab", 1, "-", "ab", 1}, Case{"ab", 2, "\xC3\xA9", "ab", 2},
                 Case{"bc", 0, "\xEF\xBC\xA1", "bc", 0}, Case{"", 0, "a\xF0\x9F\x98\x80" "b", "ab", 2}}) {
    field.SetValue(c.before);
    field.Select();
    field.SetSelectionStart(c.caret);
    field.SetSelectionEnd(c.caret);
    field.Insert(c.typed);
    EXPECT_EQ(field.value(), c.after) << c.before << " + " << c.typed;
    EXPECT_EQ(field.selectionStart(), c.caretAfter) << c.before << " + " << c.typed;
    EXPECT_EQ(field.selectionEnd(), c.caretAfter) << c.before << " + " << c.typed;
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, LatinField,
                         ::testing::Values(Field::TakeoverUserId, Field::TakeoverPassword, Field::HubPassword),
                         [](const auto& info) { return FieldName(info.param); });

}  // namespace
