#pragma once
// The player the progression table follows, computed from the shipped master data:
// - starts with the first starter deck at level 0, no currencies, rank 0, the circle at 0;
// - clears the stages in the worlds' order, each once or twice, gaining the stage's experience
//   (rank-ups by the playerLv row), crumbs and powder (diamonds and draws are left out: a player
//   who draws does better);
// - after every clear raises the lowest of the deck's cards and the circle by one level while
//   the rewards pay for it: a card's level step costs spare copies (bought with crumbs at the
//   card's duplicate price) and powder, the circle's powder; no level passes the rank.
// content/data/README.md shows the table; tests/content/progression_test.cpp checks it, and the
// stage battles are fought at its card levels.
#include <algorithm>
#include <vector>

#include "data/game_data.h"
#include "data/master_tables.h"
#include "data/stage_table.h"
#include "framework/game_manager.h"

namespace rvtest::progression {

constexpr int kMaxLevel = 99;

struct Arrival {
  int world = 0;
  int rank = 0;
  int cardLevel = 0;  // the deck's lowest
  int circleLevel = 0;
};

class Player {
 public:
  explicit Player(const RVGameData& data) : data_(data) {
    const auto* deck = data.GetData<RVdeckDBDataCommand>(DATA::deckStart0);
    for (int i = 0; deck && i < RVdeckDBDataCommand::kSlots; ++i)
      if (const auto* card = data.GetData<RVcardDBDataCommand>(deck->cardId(i))) cards_.push_back({card, 0, 0});
  }

  void Clear(const RVstageDBHeadCommand& stage) {
    Gain(stage.exp());
    crumb_ += stage.crumb();
    powder_ += stage.powder();
    Spend();
  }

  int rank() const { return rank_; }
  int circleLevel() const { return circle_; }
  int cardLevel() const {
    int low = kMaxLevel;
    for (const Card& c : cards_) low = std::min(low, c.level);
    return cards_.empty() ? 0 : low;
  }

 private:
  struct Card {
    const RVcardDBDataCommand* row;
    int level;
    int spare;
  };
  static int Cost(DATA row, int level) { return RVGameManager::instance().CalculatePowerUp(row, level); }

  void Gain(int exp) {
    int need = Cost(DATA::playerLv, rank_);
    if (need <= 0) return;  // the top rank keeps no experience
    exp_ += exp;
    while (exp_ >= need) {
      exp_ -= need;
      ++rank_;
      need = Cost(DATA::playerLv, rank_);
      if (need <= 0) {
        exp_ = 0;
        return;
      }
    }
  }

  int DuplicatePrice(const RVcardDBDataCommand& card) const {
    const auto* row = data_.GetData<RVcollectionDBDataCommand>(DATA::duplicateCrumb);
    if (!row) return 0;
    switch (card.rarity()) {
      case 0: return row->numN();
      case 1: return row->numHN();
      case 2: return card.uniqueness() == 0 ? row->numR() : card.uniqueness() == 1 ? row->numRU() : row->numN();
      case 3: return row->numSRU();
      case 4: return row->numURU();
      default: return row->numN();
    }
  }

  // One level more for the lowest of the cards and the circle, while the rewards pay for it.
  void Spend() {
    for (;;) {
      Card* lowest = nullptr;
      for (Card& c : cards_)
        if (c.level < rank_ && c.level < kMaxLevel && (!lowest || c.level < lowest->level)) lowest = &c;
      const bool circleFirst = circle_ < rank_ && circle_ < kMaxLevel && (!lowest || circle_ < lowest->level);
      if (circleFirst) {
        const int powder = Cost(DATA::powerUpCircle, circle_);
        if (powder_ < powder) return;
        powder_ -= powder;
        ++circle_;
        continue;
      }
      if (!lowest) return;
      const int copies = std::max(0, Cost(lowest->row->powerUpCardId(), lowest->level) - lowest->spare);
      const int crumbs = copies * DuplicatePrice(*lowest->row);
      const int powder = Cost(lowest->row->powerUpCrumbId(), lowest->level);
      if (crumb_ < crumbs || powder_ < powder) return;
      crumb_ -= crumbs;
      powder_ -= powder;
      lowest->spare = 0;
      ++lowest->level;
    }
  }

  const RVGameData& data_;
  std::vector<Card> cards_;
  int rank_ = 0, exp_ = 0, crumb_ = 0, powder_ = 0, circle_ = 0;
};

// The stage heads of each world, in the worlds' order (world 0 is the tutorial).
inline std::vector<std::vector<const RVstageDBDataSubset*>> Worlds(const RVGameData& data) {
  std::vector<std::vector<const RVstageDBDataSubset*>> out;
  const auto* list = data.GetSubset<RVworldListDBDataSubset>();
  for (const auto& w : list->data()) {
    std::vector<const RVstageDBDataSubset*> stages;
    if (const auto* world = data.worldDBContainer().Get(w->worldId()))
      for (const auto& row : world->data())
        if (const auto* stage = data.stageDBContainer().Get(row->stageData())) stages.push_back(stage);
    out.push_back(std::move(stages));
  }
  return out;
}

inline std::vector<Arrival> Progression(const RVGameData& data, int clears) {
  std::vector<Arrival> out;
  Player player(data);
  const auto worlds = Worlds(data);
  for (std::size_t w = 0; w < worlds.size(); ++w) {
    out.push_back({static_cast<int>(w), player.rank(), player.cardLevel(), player.circleLevel()});
    for (const RVstageDBDataSubset* stage : worlds[w])
      for (int i = 0; i < clears; ++i) player.Clear(*stage->head());
  }
  return out;
}

}  // namespace rvtest::progression
