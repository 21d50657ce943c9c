#include "framework/card_base.h"

#include <array>

#include "engine/core/world.h"
#include "framework/message_manager.h"
#include "framework/texture_manager.h"

namespace {

engine::TemplateRegistration s_template(RVCardLayout::kTemplate, [](engine::Object& root) { RVCardBase::Build(root); });

engine::ui::Sprite& AddSprite(engine::Object& parent, const char* name, const char* sprite, engine::Vec3 at,
                              engine::Vec2 size, int depth) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = at;
  auto& s = o.AddComponent<engine::ui::Sprite>();
  s.SetAtlas(engine::gfx::Atlas::Load(RVCardLayout::kAtlas));
  s.spriteName = sprite;
  s.size = size;
  s.depth = depth;
  return s;
}

engine::ui::Label& AddNumber(engine::Object& parent, const char* name, engine::Vec3 at, int size, int depth) {
  engine::Object& o = parent.AddChild(name);
  o.transform().localPosition = at;
  auto& l = o.AddComponent<engine::ui::Label>();
  l.fontSize = size;
  l.depth = depth;
  l.effectStyle = engine::ui::Label::Effect::Outline;
  l.effectColor = engine::Color::black();
  RVMessageManager::instance().ApplyFont(l);
  return l;
}

}  // namespace

RVCardBase& RVCardBase::Build(engine::Object& root) {
  auto& card = root.AddComponent<RVCardBase>();
  card._base = &AddSprite(root, "Base", "CardBaseM", {0, 0, 0}, RVCardLayout::kSize, 0);
  engine::Object& art = root.AddChild("Image");
  auto& image = art.AddComponent<engine::ui::Sprite>();
  image.depth = 1;
  art.SetActive(false);
  card._image = &image;
  card._frame = &AddSprite(root, "Frame", "CardFrameM", {0, 0, 0}, RVCardLayout::kSize, 2);
  card._icon = &AddSprite(root, "Icon", "CardIconSupport", {-36, 52, 0}, {24, 24}, 3);
  card._cost = &AddNumber(root, "Cost", {36, 52, 0}, 24, 5);
  engine::Object& badge = root.AddChild("Costs");
  auto& costs = badge.AddComponent<RVCardCost>();
  engine::Weak<RVLabelIcon>* holders[4] = {&costs._costR, &costs._costB, &costs._costG, &costs._costY};
  const char* names[4] = {"CostR", "CostB", "CostG", "CostY"};
  for (int i = 0; i < 4; ++i) {
    engine::Object& h = badge.AddChild(names[i]);
    auto& holder = h.AddComponent<RVLabelIcon>();
    auto& icon = h.AddComponent<engine::ui::Sprite>();
    icon.SetAtlas(engine::gfx::Atlas::Load(RVCardLayout::kAtlas));
    icon.spriteName = RVCardLayout::kCostIcons[i];
    icon.size = {20, 20};
    icon.depth = 4;
    holder._icon = &icon;
    holder._label = &AddNumber(h, "Num", {0, 0, 0}, 16, 5);
    *holders[i] = &holder;
  }
  card._costs = &costs;
  return card;
}

const char* RVCardBase::IconSpriteName(ACTION_TYPE type) {
  switch (type) {
    case ACTION_TYPE::NearAttack: return "CardIconAttack";
    case ACTION_TYPE::FarAttack: return "CardIconFar";
    default: return "CardIconSupport";
  }
}

RVCardBase::Look RVCardBase::LookOf(const RVcardDBDataCommand& row) {
  const std::array<int, 4> costs{row.charCostR(), row.charCostB(), row.charCostG(), row.charCostY()};
  static constexpr const char* kColour[4] = {"R", "B", "G", "Y"};
  int shown = 0, single = -1;
  for (int i = 0; i < 4; ++i)
    if (costs[static_cast<std::size_t>(i)] > 0) ++shown, single = i;
  const bool unique = row.uniqueness() != 0;
  bool othersZero = true;
  for (int i = 0; i < 4; ++i)
    if (i != single && costs[static_cast<std::size_t>(i)] != 0) othersZero = false;
  Look look;
  if (shown == 1 && othersZero) {
    look.base = std::string("CardBase") + kColour[single];
    look.frame = std::string("CardFrame") + kColour[single] + (unique ? "U" : "");
    look.singleCost = costs[static_cast<std::size_t>(single)];
  } else {
    look.base = "CardBaseM";
    look.frame = unique ? "CardFrameMU" : "CardFrameM";
  }
  return look;
}

void RVCardBase::Setup(const RVcardDBDataCommand& row) {
  RVTextureManager* textures = RVTextureManager::instance();
  engine::ui::Sprite* image = _image.get();
  if (image && image->atlas() && _data && textures) textures->Unload(_data->image());
  _data = &row;
  if (image) image->object().SetActive(false);
  if (textures) {
    textures->Load(row.image(), *this, [this](std::shared_ptr<engine::gfx::Atlas> atlas, const std::string& sprite) {
      engine::ui::Sprite* art = _image.get();
      if (!atlas || !art || !_data) return;  // an art that never arrives leaves the art hidden
      art->SetAtlas(std::move(atlas));
      art->spriteName = sprite;
      art->MakePixelPerfect();
      const float s = _data->scale();
      art->object().transform().localPosition = _data->adjust();
      art->object().transform().localScale = {s, s, s};
      art->object().SetActive(true);
    });
  }
  if (auto* icon = _icon.get()) icon->spriteName = IconSpriteName(row.actionType());
  const Look look = LookOf(row);
  if (auto* base = _base.get()) base->spriteName = look.base;
  if (auto* frame = _frame.get()) frame->spriteName = look.frame;
  engine::ui::Label* cost = _cost.get();
  RVCardCost* badge = _costs.get();
  if (look.singleCost >= 0) {
    if (cost) {
      cost->object().SetActive(true);
      RVMessageManager::instance().SetMessage(*cost, look.singleCost);
    }
    if (badge) badge->object().SetActive(false);
  } else {
    if (cost) cost->object().SetActive(false);
    if (badge) {
      badge->object().SetActive(true);
      badge->Setup(row);
    }
  }
}

void RVCardBase::SetDepth(int d) {
  if (auto* s = _base.get()) s->depth = d;
  if (auto* s = _image.get()) s->depth = d + 1;
  if (auto* s = _frame.get()) s->depth = d + 2;
  if (auto* s = _icon.get()) s->depth = d + 3;
  if (auto* c = _costs.get()) c->SetDepth(d + 4);
  if (auto* l = _cost.get()) l->depth = d + 5;
}

void RVCardBase::SetColor(engine::Color color) {
  for (engine::ui::Sprite* s : {_base.get(), _image.get(), _frame.get(), _icon.get()})
    if (s) s->color = color;
  if (auto* l = _cost.get()) l->color = color;
  if (auto* c = _costs.get()) c->SetColor(color);
}
