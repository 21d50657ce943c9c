// rvtool art sheet OUT.png: a contact sheet of every card picture of the texture table, each with
// its TEXTURE id and name, drawn from the built resources (for people reviewing the art).
#include <SDL.h>

#include <map>

#include "engine/core/application.h"
#include "engine/gfx/atlas.h"
#include "framework/atlas_sheet.h"
#include "framework/resource_tables.h"
#include "tools/rvtool/command.h"

namespace {

const rvtool::Registration registerArt("art", "the generated art", [](CLI::App& group) {
  auto* sheet = group.add_subcommand("sheet", "a contact sheet of every card picture with its id and name");
  auto out = std::make_shared<std::string>();
  // rvtool lies in the build folder, beside the resources it built.
  auto resources = std::make_shared<std::string>();
  if (char* base = SDL_GetBasePath()) {
    *resources = std::string(base) + "resources";
    SDL_free(base);
  }
  sheet->add_option("OUT", *out, "the PNG to write")->required();
  sheet->add_option("--resources", *resources, "the resource root (default: resources beside rvtool)");
  sheet->callback([=] {
    rvtool::CheckOutput(*out);
    engine::app::SetResourcePath(*resources);
    auto rows = RVReadTextureTable();
    if (!rows) throw rvtool::Error{*resources + "/Data/texture", std::nullopt, "no texture table"};
    std::map<std::int32_t, const RVTextureData*> byId;
    for (const auto& r : *rows)
      if (r._spriteName.ends_with("_card")) byId[r._id] = &r;
    std::vector<RVSheetEntry> entries;
    for (const auto& [id, r] : byId) {
      auto atlas = engine::gfx::Atlas::Load("Textures/" + r->_fileName);
      if (!atlas) throw rvtool::Error{*resources + "/Textures/" + r->_fileName, std::nullopt, "atlas does not load"};
      entries.push_back({atlas, r->_spriteName, std::to_string(id) + " " + r->_spriteName.substr(1, r->_spriteName.size() - 6)});
    }
    std::string error;
    if (!RVWriteSheet(*out, entries, 12, 160, &error)) throw rvtool::Error{*out, std::nullopt, error};
  });
});

}  // namespace
