/*
 * Edits a line of text held as UTF-8 while counting positions in characters, so each edit decodes
 * value_, changes it and encodes it again. Events reach the selected field through Dispatch and
 * HandleEvent; typed and pasted text is filtered by Insert, and deletions go straight to Replace.
 * SetValue and Replace are the writers of value_: both set the selection first, then call Changed
 * when the text differs. UpdateLabel redraws the whole state on each change and each frame.
 */
#include "engine/ui/input_field.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/ui/block.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/label.h"

namespace engine::ui {
namespace {
// Shared by all fields; Select lets the previous field go first, so at most one is selected.
Weak<InputField> g_selected;
StaticReset s_reset([] { g_selected.reset(); });

// One output element per character. The mask 0x7F >> n keeps the lead byte's payload: for bytes C3
// A9, n is 2, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9. A stray continuation byte counts
// as one character.
std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) n = s.size() - i;
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

std::string Encode(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) out += static_cast<char>(c);
    else if (c < 0x800) out += static_cast<char>(0xC0 | (c >> 6)), out += static_cast<char>(0x80 | (c & 0x3F));
    else if (c < 0x10000)
      out += static_cast<char>(0xE0 | (c >> 12)), out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), out += static_cast<char>(0x80 | (c & 0x3F));
    else
      out += static_cast<char>(0xF0 | (c >> 18)), out += static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
          out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}
}  // namespace

InputField* InputField::selected() { return g_selected.get(); }
bool InputField::isSelected() const { return g_selected.get() == this; }
int InputField::length() const { return static_cast<int>(Decode(value_).size()); }

// Either end may be the larger one: selEnd_ is the caret and selStart_ the fixed end, so readers
// take the min and max of both.
void InputField::SetSelectionStart(int p) {
  selStart_ = std::clamp(p, 0, length());
  UpdateLabel();
}
void InputField::SetSelectionEnd(int p) {
  selEnd_ = std::clamp(p, 0, length());
  UpdateLabel();
}

// The label, value and selection are up to date before the callbacks run, so a callback reads the
// new state.
void InputField::Changed() {
  UpdateLabel();
  RunCallbacks(*this, onChange_);
}

// Cuts by characters, not bytes, so no multi-byte character is split. The validation and
// onValidate are not asked here. The caret moves even when the value stays the same.
void InputField::SetValue(std::string v) {
  std::u32string chars = Decode(v);
  if (characterLimit > 0 && static_cast<int>(chars.size()) > characterLimit) chars.resize(characterLimit);
  std::string next = Encode(chars);
  const int n = static_cast<int>(chars.size());
  selStart_ = selEnd_ = n;
  if (next == value_) {
    UpdateLabel();
    return;
  }
  value_ = std::move(next);
  Changed();
}

void InputField::Replace(int start, int end, const std::u32string& with) {
  std::u32string chars = Decode(value_);
  start = std::clamp(start, 0, static_cast<int>(chars.size()));
  // Clamped from start, so a reversed range becomes an empty one and the length below cannot be
  // negative.
  end = std::clamp(end, start, static_cast<int>(chars.size()));
  chars.replace(start, end - start, with);
  const std::string next = Encode(chars);
  selStart_ = selEnd_ = start + static_cast<int>(with.size());
  if (next == value_) {
    UpdateLabel();
    return;
  }
  value_ = next;
  Changed();
}

void InputField::Insert(std::string_view utf8) {
  const std::u32string current = Decode(value_);
  const int lo = std::min(selStart_, selEnd_), hi = std::max(selStart_, selEnd_);
  // The selection is taken out before the limit is checked: with limit 5 and "ell" selected in
  // "hello", "ho" remains and three characters may come in. Both ends lie within 0..length(),
  // which substr needs.
  std::u32string text = current.substr(0, lo) + current.substr(hi);
  std::u32string accepted;
  for (char32_t c : Decode(utf8)) {
    // Drops control characters, so line breaks in pasted text do not get in.
    if (c < 0x20 || c == 0x7F) continue;
    if (characterLimit > 0 && static_cast<int>(text.size()) >= characterLimit) break;
    const int at = lo + static_cast<int>(accepted.size());
    if (validation == Validation::Integer && !((c >= '0' && c <= '9') || (c == '-' && at == 0))) continue;
    if (validation == Validation::Alphanumeric && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
      continue;
    // Asked after the built-in validation, with the text as it stands including the characters
    // accepted so far; the answer is inserted unchecked.
    if (onValidate) {
      c = onValidate(text, at, c);
      if (c == 0) continue;
    }
    text.insert(text.begin() + at, c);
    accepted.push_back(c);
  }
  if (accepted.empty() && lo == hi) return;
  Replace(lo, hi, accepted);
}

void InputField::Select() {
  if (isSelected()) return;
  // Must come before the new field is stored and text input starts: Deselect does nothing for a
  // field that is no longer selected, and it stops SDL's text input.
  if (InputField* other = g_selected.get()) other->Deselect();
  g_selected = this;
  selStart_ = selEnd_ = length();
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
  UpdateLabel();
}

void InputField::Deselect() {
  if (!isSelected()) return;
  // Reset before UpdateLabel, which reads isSelected() to hide the caret and bring back the
  // default text.
  g_selected.reset();
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
  UpdateLabel();
}

void InputField::NotifyPress(Object* hit) {
  InputField* field = g_selected.get();
  if (field && (!hit || hit != &field->object())) field->Deselect();
}

bool InputField::Dispatch(const SDL_Event& e) {
  InputField* f = g_selected.get();
  return f && f->isActiveAndEnabled() && f->HandleEvent(e);
}

bool InputField::HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_TEXTINPUT) {
    Insert(e.text.text);
    return true;
  }
  if (e.type != SDL_KEYDOWN) return false;
  const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
  const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
  const int n = length();
  const int lo = std::min(selStart_, selEnd_), hi = std::max(selStart_, selEnd_);
  // Moves the caret end; without Shift the other end follows. From caret 3, Shift+Left gives start
  // 3 and end 2, so the next Shift+Left extends to 1.
  auto move = [&](int to) {
    selEnd_ = std::clamp(to, 0, n);
    if (!shift) selStart_ = selEnd_;
    UpdateLabel();
  };
  switch (e.key.keysym.sym) {
    case SDLK_BACKSPACE:
      if (lo != hi) Replace(lo, hi, {});
      else if (lo > 0) Replace(lo - 1, lo, {});
      return true;
    case SDLK_DELETE:
      if (lo != hi) Replace(lo, hi, {});
      else if (lo < n) Replace(lo, lo + 1, {});
      return true;
    case SDLK_LEFT:
      move(!shift && lo != hi ? lo : selEnd_ - 1);
      if (!shift && lo != hi) selStart_ = selEnd_ = lo;
      return true;
    case SDLK_RIGHT:
      move(!shift && lo != hi ? hi : selEnd_ + 1);
      return true;
    case SDLK_HOME: move(0); return true;
    case SDLK_END: move(n); return true;
    case SDLK_a:
      // A plain letter is left unused here because it arrives as its own SDL_TEXTINPUT event.
      if (!ctrl) return false;
      selStart_ = 0;
      selEnd_ = n;
      UpdateLabel();
      return true;
    case SDLK_v:
      if (!ctrl) return false;
      if (char* clip = SDL_GetClipboardText()) {
        Insert(clip);
        SDL_free(clip);
      }
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      RunCallbacks(*this, onSubmit_);
      return true;
    case SDLK_ESCAPE: Deselect(); return true;
    default: return false;
  }
}

Label* InputField::shownLabel() {
  if (!label) label = object().GetComponentInChildren<Label>(true);
  return label.get();
}

void InputField::OnFirstFrame() { UpdateLabel(); }
// Runs each frame because the caret blinks with time and the public settings can change without a
// call.
void InputField::OnFrame() { UpdateLabel(); }
void InputField::OnClick() { Select(); }
void InputField::OnDisable() { Deselect(); }
void InputField::OnRemove() { Deselect(); }

void InputField::UpdateLabel() {
  Label* l = shownLabel();
  if (!l) return;
  l->supportEncoding = false;  // typed text is never markup
  const int n = length();
  std::string shown;
  if (n == 0 && !isSelected()) {
    shown = defaultText;
  } else if (inputType == InputType::Password) {
    // One mask per character, not per byte, so with a single-character mask the caret index fits
    // both the value and the shown text.
    for (int i = 0; i < n; ++i) shown += maskCharacter;
  } else {
    shown = value_;
  }
  l->SetText(shown);
  // The caret and the selection mark live under the label's object.
  Object& host = l->object();
  if (!caret_) {
    Object& c = host.AddChild("Caret");
    c.AddComponent<Block>();
    caret_ = &c;
    Object& s = host.AddChild("Selection");
    s.AddComponent<Block>();
    selection_ = &s;
  }
  const bool showing = isSelected() && (n > 0 || shown.empty());
  const float lineH = l->lineHeight();
  const float t = World::exists() ? World::current().time() : 0.0f;
  if (Object* c = caret_.get()) {
    // Lit for the first half of each second: on at 12.3, off at 12.7. Without a World, t stays 0
    // and the caret is lit steadily.
    const bool blinkOn = std::fmod(t, 1.0f) < 0.5f;
    c->SetActive(showing && selStart_ == selEnd_ && blinkOn);
    if (auto* m = c->GetComponent<Widget>()) {
      const Vec2 p = l->CaretLocalPosition(selEnd_);
      c->transform().localPosition = {p.x, p.y, 0};
      m->size = {std::max(1.0f, l->fontSize / 12.0f), lineH};
      m->color = caretColor;
      m->depth = l->depth + 1;
    }
  }
  if (Object* s = selection_.get()) {
    s->SetActive(showing && selStart_ != selEnd_);
    if (auto* m = s->GetComponent<Widget>()) {
      const Vec2 a = l->CaretLocalPosition(std::min(selStart_, selEnd_));
      const Vec2 b = l->CaretLocalPosition(std::max(selStart_, selEnd_));
      // Placed at the midpoint of the two ends: from x 10 to x 50 the mark is centred at 30 and 40
      // wide.
      s->transform().localPosition = {(a.x + b.x) * 0.5f, a.y, 0};
      m->size = {std::fabs(b.x - a.x), lineH};
      m->color = selectionColor;
      m->depth = l->depth - 1;
    }
  }
}

}  // namespace engine::ui
