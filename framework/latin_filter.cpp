/*
 * Strips a field to ASCII letters and digits: Apply works out the kept text and caret in one pass,
 * and Filter writes them back only if something was dropped.
 */
#include "framework/latin_filter.h"

#include "engine/ui/input_field.h"

RVLatinFilter::Result RVLatinFilter::Apply(std::string_view value, int caret) {
  Result out;
  int dropped = 0;
  int index = 0;
  for (std::size_t i = 0; i < value.size(); ++index) {
    const unsigned char c = static_cast<unsigned char>(value[i]);
    // Every character taken is a single byte; a longer UTF-8 character is one dropped character.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (n == 1 && kValidateChars.find(static_cast<char>(c)) != std::string_view::npos)
      out.text += static_cast<char>(c);
    else if (index < caret)
      ++dropped;
    i += n;
  }
  // For "aé1" with the caret at 2, é is the one character dropped before it, so the caret goes to
  // 1.
  out.caret = caret - dropped;
  return out;
}

void RVLatinFilter::Filter(engine::ui::InputField& field) {
  const Result kept = Apply(field.value(), field.selectionStart());
  // Kept text passes unchanged a second time, so a repeated call ends here.
  if (kept.text == field.value()) return;
  field.SetValue(kept.text);
  field.SetSelectionStart(kept.caret);
  field.SetSelectionEnd(field.selectionStart());
}
