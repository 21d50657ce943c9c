#pragma once
// Resources that were asked for and not found (an atlas, a sprite, a texture, a font). Each is
// logged once and drawn as nothing; the list lets a screen test fail on any of them.
#include <string>
#include <string_view>
#include <vector>

namespace engine::gfx {

// Logs "missing <kind>: <name>" the first time and remembers it.
void ReportMissing(std::string_view kind, std::string_view name);
// Everything reported since the last reset (ResetStatics clears it), as "kind: name".
const std::vector<std::string>& MissingResources();
void ClearMissingResources();

}  // namespace engine::gfx
