/*
 * Keeps the art in one sprite in step with texture loads that finish later. Show gives back the
 * previous art, records the new one and starts a load, and the load's callback fills the sprite
 * only if its request number is still the current one.
 */
#include "menu/card_art.h"

#include <memory>
#include <string>

#include "data/card_table.h"
#include "engine/gfx/atlas.h"
#include "framework/texture_manager.h"

void RVCardArt::GiveBack(engine::ui::Sprite& sprite) {
  // Outdates a load still under way: a callback that captured 4 finds 5 here and returns without
  // touching the sprite.
  ++_request;
  if (RVTextureManager* textures = RVTextureManager::instance(); textures && _holds && sprite.atlas())
    textures->Unload(_shown);
  _holds = false;
  sprite.object().SetActive(false);
}

void RVCardArt::Clear(engine::ui::Sprite& sprite) { GiveBack(sprite); }

void RVCardArt::Show(engine::ui::Sprite& sprite, const RVcardDBDataCommand& row, float k,
                     const engine::Tracked& receiver) {
  RVTextureManager* textures = RVTextureManager::instance();
  // Returns before GiveBack, so without a texture manager the sprite keeps what it shows.
  if (!textures) return;
  GiveBack(sprite);
  _shown = row.image();
  _holds = true;
  // The sprite may be destroyed before the load ends, so the callback holds it weakly.
  engine::Weak<engine::ui::Sprite> target(&sprite);
  const engine::Vec3 at = row.adjust() * k;
  const float s = row.scale() * k;
  // The receiver's life guards `this`.
  textures->Load(
      row.image(), receiver,
      [this, request = _request, target, at, s](std::shared_ptr<engine::gfx::Atlas> atlas, const std::string& name) {
        engine::ui::Sprite* art = target.get();
        if (!atlas || !art || request != _request) return;  // never arrived, or another card came since
        art->SetAtlas(std::move(atlas));
        art->spriteName = name;
        art->MakePixelPerfect();
        art->object().transform().localPosition = at;
        art->object().transform().localScale = {s, s, s};
        art->object().SetActive(true);
      });
}
