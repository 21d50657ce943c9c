#pragma once
// RVMainInfo: the player's progress, as a key-value record (the same keys and value kinds in the
// save file and in a player's cloud document). Rank and experience, name, the three currencies,
// the summon circle level, the owned cards with their levels and spare copies, ten decks of 14
// slots, the cleared stages and tutorials, the pending card draw, the present box and the present
// history. The screens change it only through these operations and then save.
//
// Integers are stored as 64-bit values: the setters widen a 32-bit value with its sign and the
// getters read back the low 32 bits (a cloud document's real number is read truncated).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/data_id.h"
#include "data/enum_list.h"
#include "data/info.h"
#include "data/record_enum_names.h"
#include "data/tutorial_id.h"
#include "common/message_id.h"

enum class PRESENT_TYPE : std::int32_t { None = 0, Diamond = 1, Crumb = 2, Powder = 3 };

class RVMainInfo final : public RVInfo {
 public:
  // The message of a present: nothing, a free text, or a message id (stored by its name).
  using PresentMessage = std::variant<std::monostate, std::string, MSG>;

  // The longest name a player gives themself or a deck, in characters (code points): what the
  // narrowest label that shows such a name holds. Every field that takes one is cut at it.
  static constexpr int kNameLength = 12;

  RVMainInfo() = default;

  void OnInit() override;
  void PostLoad() override;
  std::unique_ptr<RVInfo> newObject() const override { return std::make_unique<RVMainInfo>(); }

  // ---- scalars ----------------------------------------------------------------------------------
  std::int32_t lv() const { return GetInt("lv"); }
  void SetLv(std::int32_t v) { SetInt("lv", v); }
  std::int32_t exp() const { return GetInt("exp"); }
  void SetExp(std::int32_t v) { SetInt("exp", v); }
  std::string playerName() const { return GetText("playerName"); }
  void SetPlayerName(std::string v) { SetText("playerName", std::move(v)); }
  std::int32_t diamond() const { return GetInt("diamond"); }
  void SetDiamond(std::int32_t v) { SetInt("diamond", v); }
  std::int32_t crumb() const { return GetInt("crumb"); }
  void SetCrumb(std::int32_t v) { SetInt("crumb", v); }
  std::int32_t powder() const { return GetInt("powder"); }
  void SetPowder(std::int32_t v) { SetInt("powder", v); }
  std::int32_t circleLv() const { return GetInt("circleLv"); }
  void SetCircleLv(std::int32_t v) { SetInt("circleLv", v); }
  std::string lastOS() const { return GetText("lastOS"); }
  void SetLastOS(std::string v) { SetText("lastOS", std::move(v)); }

  // ---- cards ------------------------------------------------------------------------------------
  // Only card ids (strictly between cardHead and cardFoot): a new card is owned at level 0 with
  // no spare copy; an owned one gains a spare copy.
  void AddCard(DATA cardId);
  // An owned card loses a spare copy, never below 0; the card stays owned.
  void RemoveCard(DATA cardId);
  bool ContainsCard(DATA cardId) const;
  // Spare copies, or -1 when not owned.
  std::int32_t GetCardNum(DATA cardId) const;
  void SetCardLevel(DATA cardId, std::int32_t lv);
  // The level (from 0), or -1 when not owned.
  std::int32_t GetCardLevel(DATA cardId) const;
  // The owned card at that index, or none outside the list.
  DATA GetCardIdFromIndex(int index) const;
  int cardListNum() const;
  void ClearCard();

  // ---- decks ------------------------------------------------------------------------------------
  void SetDeckName(int deckIndex, std::string name);
  std::string GetDeckName(int deckIndex) const;
  void SetDeck(int deckIndex, int cardIndex, DATA cardId);
  DATA GetDeck(int deckIndex, int cardIndex) const;
  void ResetDeck(int deckIndex);
  void ClearDeck();

  // ---- stages and tutorials ---------------------------------------------------------------------
  void SetStageClear(SHEET stageId);
  bool IsStageClear(SHEET stageId) const;
  void ClearStage();
  void SetTutorialClear(TUTORIAL_ID id);
  void ResetTutorialClear(TUTORIAL_ID id);
  bool IsTutorialClear(TUTORIAL_ID id) const;
  void ClearTutorial();

  // ---- the pending card draw --------------------------------------------------------------------
  // type, grade, onemore or none, then per card a mark (get when selectIndex is its index or -1)
  // and its id.
  void SetCardGet(DATA type, DATA grade, bool isOnemore, int selectIndex, std::span<const DATA> cards);
  bool IsExistCardGetData() const;
  DATA GetCardGetType() const;
  DATA GetCardGetGrade() const;
  bool IsOnemoreCarGet() const;
  bool IsGetCardGetFromIndex(int k) const;
  DATA GetCardIdCardGetFromIndex(int k) const;
  void ClearCardGet();

  // ---- presents ---------------------------------------------------------------------------------
  // Appends "type:num:message" to the present box (nothing for PRESENT_TYPE None or another value).
  void AddPresent(PRESENT_TYPE item, std::int32_t num, const PresentMessage& msg);
  // One entry of the box or the history; None, 0 and "" for an index outside it or an entry that
  // does not split into exactly three parts at ":".
  void GetPresent(bool isHistory, int index, PRESENT_TYPE& item, std::int32_t& num, std::string& msg) const;
  // Adds a positive amount to the record and to the game manager's received sums, then moves the
  // entry to the history (whatever its type and amount).
  void ReceivePresent(int index);
  void ReceivePresentAll();
  int GetPresentNum() const;
  int GetHistoryNum() const;

 private:
  std::int32_t GetInt(std::string_view key) const;
  void SetInt(std::string_view key, std::int32_t v);
  std::string GetText(std::string_view key) const;
  void SetText(std::string_view key, std::string v);
  // Where an owned card stands in the stored cardList (and so in cardLevels and cardNums), or -1.
  int CardIndex(DATA cardId) const;
  DATA CardGetItem(int i) const;

  std::unique_ptr<RVEnumList<SHEET>> _stageClears;
  std::unique_ptr<RVEnumList<DATA>> _cardList;
  std::unique_ptr<RVList> _cardLevels;
  std::unique_ptr<RVList> _cardNums;
  std::vector<std::unique_ptr<RVEnumList<DATA>>> _deckList;
  std::unique_ptr<RVEnumList<TUTORIAL_ID>> _tutorialClears;
  std::unique_ptr<RVEnumList<DATA>> _cgList;
  std::unique_ptr<RVStringList> _presentBox;
  std::unique_ptr<RVStringList> _historyList;
};
