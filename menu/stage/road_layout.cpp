/*
 * Builds the widgets and scrolling lists of the road and draw screens, and loads card art into a
 * sprite. The builders add objects and components under the parent they are given and return
 * references into that tree, which owns them. The list builder splits its work: the scroll objects
 * go under a parent, while the controller sits on the window and is wired to them. The card art
 * part is asynchronous: a request counter ties each arriving picture to the latest call.
 */
#include "menu/stage/road_layout.h"

#include "engine/gfx/atlas.h"
#include "engine/ui/panel.h"
#include "engine/ui/touch_area.h"
#include "data/card_table.h"
#include "framework/texture_manager.h"
#include "menu/dialog_layout.h"
#include "menu/stage/stage_art.h"

engine::ui::Sprite& RVRoadLayout::Sprite(engine::Object& o, const char* atlas, const char* name, engine::Vec2 size,
                                         int depth, bool sliced) {
  auto& sprite = o.AddComponent<engine::ui::Sprite>();
  sprite.SetAtlas(engine::gfx::Atlas::Load(atlas));
  sprite.spriteName = name;
  sprite.type = sliced ? engine::ui::Sprite::Type::Sliced : engine::ui::Sprite::Type::Simple;
  sprite.size = size;
  sprite.depth = depth;
  return sprite;
}

engine::Object& RVRoadLayout::ColumnPlate(engine::Object& root) {
  engine::Object& plate = root.AddChild(kColumnPlate);
  plate.transform().localPosition = kColumnCentre;
  Sprite(plate, RVStageArt::kAtlas, RVStageArt::kListPlate, kColumnSize, 0, /*sliced=*/true);
  return plate;
}

engine::ui::Button& RVRoadLayout::Button(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                         const char* atlas, const char* sprite, engine::Vec2 size, int depth,
                                         engine::Vec2 captionSize, bool sliced) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  Sprite(o, atlas, sprite, size, depth, sliced);
  o.AddComponent<engine::ui::TouchArea>().fitWidget = true;
  auto& button = o.AddComponent<engine::ui::Button>();
  // Both sides must be above 0: a size such as {140, 0} gives no caption either.
  if (captionSize.x > 0 && captionSize.y > 0) Text(o, kCaption, {0, 0, 0}, captionSize, RVDialogLayout::kCaptionFontSize, depth + 2);
  return button;
}

engine::ui::Label& RVRoadLayout::Text(engine::Object& parent, const std::string& name, engine::Vec3 position,
                                      engine::Vec2 size, int fontSize, int depth,
                                      engine::ui::Label::Alignment alignment) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = position;
  auto& label = o.AddComponent<engine::ui::Label>();
  label.fontSize = fontSize;
  label.depth = depth;
  label.color = RVDialogLayout::kTextColor;
  label.effectStyle = engine::ui::Label::Effect::Outline;
  label.effectColor = RVDialogLayout::kEdgeColor;
  label.size = size;
  label.overflow = engine::ui::Label::Overflow::ShrinkContent;
  label.alignment = alignment;
  return label;
}

RVListViewController& RVRoadLayout::List(engine::Object& window, engine::Object& parent, const ListSpec& spec) {
  using Movement = engine::ui::ScrollView::Movement;
  const bool vertical = spec.movement == Movement::Vertical;
  // The scroll view stands at its holder's origin: the list's reset moves it back there.
  engine::Object& holder = parent.AddChild(kList);
  holder.transform().localPosition = spec.position;
  engine::Object& view = holder.AddChild(kScrollView);
  auto& panel = view.AddComponent<engine::ui::Panel>();
  panel.depth = spec.panelDepth;
  panel.clipping = true;
  panel.clipSize = spec.view;
  auto& scroll = view.AddComponent<engine::ui::ScrollView>();
  scroll.movement = spec.movement;
  auto& content = view.AddChild(kContent).AddComponent<engine::ui::Widget>();
  content.size = spec.view;
  content.pivot = vertical ? engine::ui::Pivot::Top : engine::ui::Pivot::Left;
  // The content is pinned by its pivot to the edge where scrolling starts, in the view's centred
  // space: a view 216 high puts its top at y 108.
  content.transform().localPosition = vertical ? engine::Vec3{0, spec.view.y / 2, 0} : engine::Vec3{-spec.view.x / 2, 0, 0};
  auto& container = view.AddChild(kContainer).AddComponent<RVListItemContainer>();

  // The controller goes on the window, not beside the scroll view, because FindList looks for it
  // there. The grid class is used through the base reference, so one lookup finds both kinds.
  RVListViewController& list = spec.lineNum > 1 ? window.AddComponent<RVMultiLineListViewController>()
                                                 : window.AddComponent<RVListViewController>();
  // The cast yields null for a plain list, which has no line count to set.
  if (auto* grid = dynamic_cast<RVMultiLineListViewController*>(&list)) grid->_lineNum = spec.lineNum;
  list.ItemTemplate = spec.rowTemplate;
  list._scrollView = &scroll;
  list._empty = &content;
  list._container = &container;
  list._itemSize = spec.itemSize;
  list._itemSpacing = spec.itemSpacing;
  // The first row's centre: one spacing in from the top (vertical) or left (horizontal) edge, as
  // the controller adds that spacing itself.
  // A grid centres its lines across the view.
  const float n = static_cast<float>(spec.lineNum);
  // Half the grid's whole width back from the centre, then half an item in, gives the first
  // column's centre; one spacing is taken off because the controller adds it again. With 3 columns
  // of 100 and gaps of 10: -(300 + 20) / 2 + 50 - 10 = -120, which ends at -110. A horizontal list
  // fills each line from the top down, so its signs are reversed.
  const float across = spec.lineNum > 1 ? (vertical ? -(n * spec.itemSize.x + (n - 1) * spec.itemSpacing.x) / 2 + spec.itemSize.x / 2 -
                                                          spec.itemSpacing.x
                                                    : (n * spec.itemSize.y + (n - 1) * spec.itemSpacing.y) / 2 - spec.itemSize.y / 2 +
                                                          spec.itemSpacing.y)
                                        : 0.0f;
  // Along the scroll, a view 216 high with rows of 96 gives 108 - 48 = 60, before the controller's
  // spacing.
  list._itemBasePos = vertical ? engine::Vec3{across, spec.view.y / 2 - spec.itemSize.y / 2, 0}
                               : engine::Vec3{-spec.view.x / 2 + spec.itemSize.x / 2, across, 0};
  return list;
}

// The step Show and Clear share: raising the counter makes every load still under way stale, so a
// late picture cannot reappear on a cleared sprite.
void RVCardArt::GiveBack(engine::ui::Sprite& sprite) {
  ++_request;
  if (RVTextureManager* textures = RVTextureManager::instance(); textures && _holds && sprite.atlas())
    textures->Unload(_shown);
  // Reset whether or not anything was unloaded, so clearing twice does not give the same reference
  // back twice.
  _holds = false;
  sprite.object().SetActive(false);
}

void RVCardArt::Clear(engine::ui::Sprite& sprite) { GiveBack(sprite); }

void RVCardArt::Show(engine::ui::Sprite& sprite, const RVcardDBDataCommand& row, float k,
                     const engine::Tracked& receiver) {
  RVTextureManager* textures = RVTextureManager::instance();
  if (!textures) return;
  // Must come before _shown is overwritten, since the unload names the old texture, and before the
  // load below captures _request, which this call raises.
  GiveBack(sprite);
  _shown = row.image();
  _holds = true;
  // The sprite is held weakly because it may be destroyed before the receiver is.
  engine::Weak<engine::ui::Sprite> target(&sprite);
  // Worked out now and captured by value, so the callback does not need `row` later. With k 0.5,
  // an adjust of (20, -10, 0) becomes (10, -5, 0) and a scale of 1.2 becomes 0.6.
  const engine::Vec3 at = row.adjust() * k;
  const float s = row.scale() * k;
  // The receiver's life guards `this`.
  textures->Load(row.image(), receiver,
                 [this, request = _request, target, at, s](std::shared_ptr<engine::gfx::Atlas> atlas, const std::string& name) {
                   engine::ui::Sprite* art = target.get();
                   if (!atlas || !art || request != _request) return;  // never arrived, or another card came since
                   art->SetAtlas(std::move(atlas));
                   art->spriteName = name;
                   art->MakePixelPerfect();
                   art->object().transform().localPosition = at;
                   art->object().transform().localScale = {s, s, s};
                   // GiveBack hid the sprite, so it stays hidden until this point and the old
                   // picture is not seen at the new card's place.
                   art->object().SetActive(true);
                 });
}
