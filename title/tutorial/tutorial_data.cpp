/*
 * Looks up a script's tokens, using the TUTORIAL value as the table index.
 */
#include "title/tutorial/tutorial_data.h"

std::span<const RVTutorialToken> RVTutorialData::Get(TUTORIAL id) {
  const auto scripts = Scripts();
  const auto i = static_cast<std::size_t>(id);
  if (static_cast<std::int32_t>(id) < 0 || i >= scripts.size()) return {};
  return scripts[i].tokens;
}
