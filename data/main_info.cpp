/*
 * Turns operations on the player's progress into reads and writes of one key-value table. Scalars
 * go through GetInt and GetText, lists through views that OnInit binds to the same _object, so
 * OnInit must run before any list operation: the view pointers are null until then. Card ids,
 * levels and spare copies are parallel lists; CardIndex finds the shared position and PostLoad
 * evens out their lengths after a load. A present is one text, which AddPresent builds, GetPresent
 * splits, and ReceivePresent credits and moves to the history.
 */
#include "data/main_info.h"

#include <charconv>
#include <cmath>

#include "common/const.h"
#include "common/utility.h"
#include "data/data_host.h"
#include "engine/core/log.h"

namespace {

constexpr int kDeckNum = RVConst::deckNum;
constexpr int kCardsPerDeck = RVConst::cardNumPerDeck;

// The deck index is part of the key: "deckName" and 3 give "deckName3".
std::string DeckKey(const char* prefix, int deckIndex) { return prefix + std::to_string(deckIndex); }

// Splits at every ':'.
std::vector<std::string_view> Split(std::string_view s) {
  // The parts are views into s, so the text behind s must outlive them. Empty parts are kept:
  // "crumb:5:" gives "crumb", "5" and "".
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t colon = s.find(':', start);
    parts.push_back(s.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
    if (colon == std::string_view::npos) return parts;
    start = colon + 1;
  }
}

}  // namespace

// ---- record class -------------------------------------------------------------------------------

void RVMainInfo::OnInit() {
  // The new object comes first because each view below is bound to it; views left from an earlier
  // OnInit would still point at the old one.
  _object = std::make_shared<RVMBObject>();
  SetInt("lv", 0);
  SetInt("exp", 0);
  SetText("playerName", "");
  SetInt("diamond", 0);
  SetInt("crumb", 0);
  SetInt("powder", 0);
  SetInt("circleLv", 0);
  SetText("lastOS", RVConst::currentOS);
  _stageClears = std::make_unique<RVEnumList<SHEET>>("stageClears", _object);
  _cardList = std::make_unique<RVEnumList<DATA>>("cardList", _object);
  _cardLevels = std::make_unique<RVList>("cardLevels", _object, 0);
  _cardNums = std::make_unique<RVList>("cardNums", _object, 0);
  // OnInit may run again on the same record, and without this the new decks would be appended
  // behind the old ones.
  _deckList.clear();
  for (int i = 0; i < kDeckNum; ++i) {
    SetText(DeckKey("deckName", i), "");
    auto deck = std::make_unique<RVEnumList<DATA>>(DeckKey("deckList", i), _object);
    // The slots are filled with none up front because SetDeck only replaces existing slots and
    // never appends.
    for (int k = 0; k < kCardsPerDeck; ++k) deck->Add(DATA::none);
    _deckList.push_back(std::move(deck));
  }
  _tutorialClears = std::make_unique<RVEnumList<TUTORIAL_ID>>("tutorialClears", _object);
  _cgList = std::make_unique<RVEnumList<DATA>>("cgList", _object);
  _presentBox = std::make_unique<RVStringList>("presentBox", _object, 0);
  _historyList = std::make_unique<RVStringList>("historyList", _object, 0);
}

void RVMainInfo::PostLoad() {
  RVInfo::PostLoad();
  _stageClears->PostLoad();
  _cardList->PostLoad();
  _cardLevels->PostLoad();
  _cardNums->PostLoad();
  // The levels and copies stand beside the stored card names, position by position: a record
  // whose lists are shorter (a cloud document without them) gets level 0 and no spare copy for
  // the rest, and values past the last card belong to no card.
  const nrbf::ArrayListPtr names = _cardList->list();
  // This takes the length of the stored list, not _cardList->Count(), because CardIndex yields
  // stored positions. With 5 stored names and 3 levels, Fit(5) adds two levels of 0. A missing
  // list counts as 0.
  const int stored = names ? static_cast<int>(names->items.size()) : 0;
  for (RVList* list : {_cardLevels.get(), _cardNums.get()}) {
    if (list->Count() != stored)
      engine::LogWarning("player record: " + std::to_string(list->Count()) + " values beside " + std::to_string(stored) +
                         " cards; " + (list->Count() < stored ? "the missing ones start at 0" : "the extra ones are dropped"));
    list->Fit(stored);
  }
  for (auto& deck : _deckList) deck->PostLoad();
  _tutorialClears->PostLoad();
  _cgList->PostLoad();
  _presentBox->PostLoad();
  _historyList->PostLoad();
}

std::int32_t RVMainInfo::GetInt(std::string_view key) const {
  const nrbf::Value v = _object->Get(key);
  // Only the low 32 bits are kept, so a stored 4294967301 (2^32 + 5) reads as 5. Integers wrap
  // here, while the reals below are limited to the range.
  if (const std::int64_t* i = nrbf::As<std::int64_t>(v)) return static_cast<std::int32_t>(static_cast<std::uint32_t>(*i));
  // A cloud document may carry a real where the game writes an integer.
  if (const double* d = nrbf::As<double>(v)) {
    // Infinities and NaN have to go before the range tests, since NaN would pass both of them and
    // reach the cast.
    if (!std::isfinite(*d)) return 0;
    const double t = std::trunc(*d);
    // Converting a real outside the target's range is undefined, so both ends are cut off before
    // the cast: 3e9 gives INT32_MAX, and -2.7, already truncated, gives -2.
    if (t >= 2147483647.0) return INT32_MAX;
    if (t <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(t);
  }
  return 0;
}

void RVMainInfo::SetInt(std::string_view key, std::int32_t v) { _object->Set(key, static_cast<std::int64_t>(v)); }

std::string RVMainInfo::GetText(std::string_view key) const {
  const nrbf::Value v = _object->Get(key);
  const std::string* s = nrbf::As<std::string>(v);
  return s ? *s : std::string();
}

void RVMainInfo::SetText(std::string_view key, std::string v) { _object->Set(key, std::move(v)); }

// ---- cards --------------------------------------------------------------------------------------

int RVMainInfo::CardIndex(DATA cardId) const { return _cardList->StoredIndex(_cardList->IndexOf(cardId)); }

void RVMainInfo::AddCard(DATA cardId) {
  if (!IsCard(cardId)) return;
  const int i = CardIndex(cardId);
  if (i >= 0) {
    // The first copy is the owned card itself and is not counted here: adding a new card three
    // times leaves 2 spare copies.
    _cardNums->Set(i, RVUtility::AddClamped(_cardNums->Get(i), 1, "record: spare copies"));
    return;
  }
  // All three lists grow together so that one position keeps meaning the same card. Leaving one
  // out would shift the levels or copies of cards added later.
  _cardList->Add(cardId);
  _cardLevels->Add(0);
  _cardNums->Add(0);
}

void RVMainInfo::RemoveCard(DATA cardId) {
  const int i = CardIndex(cardId);
  if (i < 0) return;
  _cardNums->Set(i, std::max(0, _cardNums->Get(i) - 1));
}

bool RVMainInfo::ContainsCard(DATA cardId) const { return CardIndex(cardId) >= 0; }

std::int32_t RVMainInfo::GetCardNum(DATA cardId) const {
  const int i = CardIndex(cardId);
  return i >= 0 ? _cardNums->Get(i) : -1;
}

void RVMainInfo::SetCardLevel(DATA cardId, std::int32_t lv) {
  const int i = CardIndex(cardId);
  if (i >= 0) _cardLevels->Set(i, lv);
}

std::int32_t RVMainInfo::GetCardLevel(DATA cardId) const {
  const int i = CardIndex(cardId);
  return i >= 0 ? _cardLevels->Get(i) : -1;
}

// The index counts in the card view, not in the stored list. It must not be used directly on
// _cardLevels or _cardNums, which need the position from CardIndex.
DATA RVMainInfo::GetCardIdFromIndex(int index) const {
  return index >= 0 && index < _cardList->Count() ? _cardList->Get(index) : DATA::none;
}

int RVMainInfo::cardListNum() const { return _cardList->Count(); }

// The three parallel lists are emptied together. The decks are separate lists and keep their card
// ids.
void RVMainInfo::ClearCard() {
  _cardList->Clear();
  _cardLevels->Clear();
  _cardNums->Clear();
}

// ---- decks --------------------------------------------------------------------------------------

void RVMainInfo::SetDeckName(int deckIndex, std::string name) { SetText(DeckKey("deckName", deckIndex), std::move(name)); }

std::string RVMainInfo::GetDeckName(int deckIndex) const { return GetText(DeckKey("deckName", deckIndex)); }

void RVMainInfo::SetDeck(int deckIndex, int cardIndex, DATA cardId) {
  if (deckIndex < 0 || deckIndex >= kDeckNum) return;
  RVEnumList<DATA>& deck = *_deckList[static_cast<std::size_t>(deckIndex)];
  // The deck's own count is the limit, not kCardsPerDeck, because a loaded deck list may have
  // another length.
  if (cardIndex < 0 || cardIndex >= deck.Count()) return;
  deck.Set(cardIndex, cardId);
}

DATA RVMainInfo::GetDeck(int deckIndex, int cardIndex) const {
  if (deckIndex < 0 || deckIndex >= kDeckNum) return DATA::none;
  const RVEnumList<DATA>& deck = *_deckList[static_cast<std::size_t>(deckIndex)];
  if (cardIndex < 0 || cardIndex >= deck.Count()) return DATA::none;
  return deck.Get(cardIndex);
}

void RVMainInfo::ResetDeck(int deckIndex) {
  // Tested before the name is written, because SetDeckName takes any index and would add a key for
  // a deck that does not exist.
  if (deckIndex < 0 || deckIndex >= kDeckNum) return;
  SetDeckName(deckIndex, "");
  // The slots are set to none rather than removed, so the deck keeps its length and SetDeck can
  // fill it again.
  for (int k = 0; k < kCardsPerDeck; ++k) SetDeck(deckIndex, k, DATA::none);
}

void RVMainInfo::ClearDeck() {
  for (int i = 0; i < kDeckNum; ++i) ResetDeck(i);
}

// ---- stages and tutorials -----------------------------------------------------------------------

void RVMainInfo::SetStageClear(SHEET stageId) { _stageClears->AddUnique(stageId); }
bool RVMainInfo::IsStageClear(SHEET stageId) const { return _stageClears->Contains(stageId); }
void RVMainInfo::ClearStage() { _stageClears->Clear(); }
void RVMainInfo::SetTutorialClear(TUTORIAL_ID id) { _tutorialClears->AddUnique(id); }
void RVMainInfo::ResetTutorialClear(TUTORIAL_ID id) { _tutorialClears->Remove(id); }
bool RVMainInfo::IsTutorialClear(TUTORIAL_ID id) const { return _tutorialClears->Contains(id); }
void RVMainInfo::ClearTutorial() { _tutorialClears->Clear(); }

// ---- the pending card draw ----------------------------------------------------------------------

void RVMainInfo::SetCardGet(DATA type, DATA grade, bool isOnemore, int selectIndex, std::span<const DATA> cards) {
  // The old draw is dropped first because the getters read by fixed position: three header
  // entries, then a mark and an id per card. Two cards with selectIndex 1 are stored as type,
  // grade, onemore or none, none, card 0, get, card 1.
  _cgList->Clear();
  _cgList->Add(type);
  _cgList->Add(grade);
  _cgList->Add(isOnemore ? DATA::onemore : DATA::none);
  for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
    _cgList->Add(selectIndex == k || selectIndex == -1 ? DATA::get : DATA::none);
    _cgList->Add(cards[static_cast<std::size_t>(k)]);
  }
}

// Positions outside the list read as none, so asking for a card beyond the last one gives no mark
// and no id.
DATA RVMainInfo::CardGetItem(int i) const { return i >= 0 && i < _cgList->Count() ? _cgList->Get(i) : DATA::none; }

// SetCardGet writes its three header entries even when there are no cards, so a non-empty list
// means a draw is pending.
bool RVMainInfo::IsExistCardGetData() const { return _cgList->Count() > 0; }
DATA RVMainInfo::GetCardGetType() const { return CardGetItem(0); }
DATA RVMainInfo::GetCardGetGrade() const { return _cgList->Count() > 1 ? CardGetItem(1) : DATA::none; }
bool RVMainInfo::IsOnemoreCarGet() const { return _cgList->Count() > 2 && CardGetItem(2) == DATA::onemore; }
// Must match the order written by SetCardGet: the mark of card k is at 2k + 3 and its id right
// after, so card 1 has them at 5 and 6.
bool RVMainInfo::IsGetCardGetFromIndex(int k) const { return k >= 0 && CardGetItem(2 * k + 3) == DATA::get; }
DATA RVMainInfo::GetCardIdCardGetFromIndex(int k) const { return k >= 0 ? CardGetItem(2 * k + 4) : DATA::none; }
void RVMainInfo::ClearCardGet() { _cgList->Clear(); }

// ---- presents -----------------------------------------------------------------------------------

void RVMainInfo::AddPresent(PRESENT_TYPE item, std::int32_t num, const PresentMessage& msg) {
  const char* type = item == PRESENT_TYPE::Diamond ? "diamond"
                     : item == PRESENT_TYPE::Crumb ? "crumb"
                     : item == PRESENT_TYPE::Powder ? "powder"
                                                    : nullptr;
  if (!type) return;
  std::string text;
  if (const std::string* s = std::get_if<std::string>(&msg)) {
    text = *s;
  } else if (const MSG* id = std::get_if<MSG>(&msg)) {
    const RVMessageRow* row = FindMessageRow(*id);
    // An id without a message row is stored as its decimal number. With no message at all the text
    // stays empty, and "diamond:50:" still splits into three parts.
    text = row ? std::string(row->name) : std::to_string(static_cast<std::int32_t>(*id));
  }
  _presentBox->Add(std::string(type) + ":" + std::to_string(num) + ":" + text);
}

void RVMainInfo::GetPresent(bool isHistory, int index, PRESENT_TYPE& item, std::int32_t& num, std::string& msg) const {
  item = PRESENT_TYPE::None;
  num = 0;
  msg.clear();
  const RVStringList& list = isHistory ? *_historyList : *_presentBox;
  if (index < 0 || index >= list.Count()) return;
  // A named copy, because the parts point into its characters until the end of the method.
  const std::string entry = list.Get(index);
  const std::vector<std::string_view> parts = Split(entry);
  if (parts.size() != 3) return;
  std::int32_t parsed = 0;
  const auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), parsed);
  // The number counts only if the whole middle part was consumed: "50" gives 50, while "50x", an
  // empty part or a value beyond 32 bits gives 0. The message and type are still read.
  num = ec == std::errc() && end == parts[1].data() + parts[1].size() ? parsed : 0;
  msg = std::string(parts[2]);
  if (parts[0] == "diamond") item = PRESENT_TYPE::Diamond;
  else if (parts[0] == "crumb") item = PRESENT_TYPE::Crumb;
  else if (parts[0] == "powder") item = PRESENT_TYPE::Powder;
}

void RVMainInfo::ReceivePresent(int index) {
  if (index < 0 || index >= _presentBox->Count()) return;
  PRESENT_TYPE item;
  std::int32_t num;
  std::string msg;
  GetPresent(false, index, item, num, msg);
  // A zero, negative or unreadable amount credits nothing, but the entry still moves to the
  // history below.
  if (num > 0) {
    switch (item) {
      case PRESENT_TYPE::Powder: SetPowder(RVUtility::AddClamped(powder(), num, "present: powder")); break;
      case PRESENT_TYPE::Crumb: SetCrumb(RVUtility::AddClamped(crumb(), num, "present: crumbs")); break;
      case PRESENT_TYPE::Diamond: SetDiamond(RVUtility::AddClamped(diamond(), num, "present: diamonds")); break;
      case PRESENT_TYPE::None: break;
    }
    RVDataHost::instance().OnPresentReceived(item, num);
  }
  // The raw text is copied before the removal, since afterwards index would refer to the next
  // present or to none.
  _historyList->Add(_presentBox->Get(index));
  _presentBox->RemoveAt(index);
}

// Takes the first entry until the box is empty. The loop ends because ReceivePresent removes the
// entry whatever its content, and the history receives the presents in box order.
void RVMainInfo::ReceivePresentAll() {
  while (_presentBox->Count() > 0) ReceivePresent(0);
  _presentBox->Clear();
}

int RVMainInfo::GetPresentNum() const { return _presentBox->Count(); }
int RVMainInfo::GetHistoryNum() const { return _historyList->Count(); }
