#include "data/network_manager.h"

#include <sys/random.h>

#include <algorithm>
#include <any>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <random>

#include "data/data_host.h"
#include "data/game_data.h"
#include "data/main_info.h"
#include "data/master_tables.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/services/cloud.h"
#include "engine/services/durable_file.h"
#include "engine/services/preferences.h"
#include "common/manager_loader.h"
#include "common/utility.h"

static engine::StaticReset s_reset([] { RVNetworkManager::_isLoaded = false; });
static engine::TemplateRegistration s_template("Templates/NetworkManager", [](engine::Object& root) {
  root.AddComponent<RVNetworkManager>();
});

// The store's values the game reads: a player id that is no text or an empty one, or flags that
// are no integers, make the store's file damaged (its copy is read).
static const engine::services::PreferenceKeys s_prefKeys({
    {std::string(RVNetworkManager::kPrefId), engine::services::PreferenceKind::NonEmptyText},
    {std::string(RVNetworkManager::kPrefHandoff), engine::services::PreferenceKind::Int},
    {std::string(RVNetworkManager::kPrefViewed), engine::services::PreferenceKind::Int},
});

namespace {

// The busy indicator, shown around every long operation.
void ShowIndicator() { RVDataHost::instance().SetIndicator(true); }
void HideIndicator() { RVDataHost::instance().SetIndicator(false); }

// Wipes a password before its memory is given back.
void Scrub(std::string& s) {
  if (!s.empty()) ::explicit_bzero(s.data(), s.size());
  s.clear();
}

// A new player id: a random (version 4) GUID from the system's cryptographically secure
// generator, as 32 lower-case hexadecimal digits.
std::string NewPlayerId() {
  unsigned char b[16];
  std::size_t got = 0;
  while (got < sizeof b) {
    const ssize_t n = ::getrandom(b + got, sizeof b - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got < sizeof b) {
    // No getrandom: the library's non-deterministic source (the same kernel generator).
    std::random_device rd;
    for (unsigned char& c : b) c = static_cast<unsigned char>(rd());
  }
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
  return RVUtility::ToHex(b);
}

engine::services::Preferences& Prefs() { return engine::services::preferences(); }

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

RVNetworkManager::RVNetworkManager() : _mainInfo(std::make_unique<RVMainInfo>()), _userId(16, 'x') {}
RVNetworkManager::~RVNetworkManager() = default;

void RVNetworkManager::Load() { RVMakeManager("NetworkManager", _isLoaded); }

void RVNetworkManager::OnCreate() {
  if (!OnAwake(true)) return;
  // What a write cut short by a kill left behind is of no use to anyone.
  engine::services::RemoveStaleTemporaries(engine::app::persistentDataPath());
  _mainInfo->OnInit();
  if (ExistSystemData()) {
    LoadSystemData();
  } else {
    SaveSystemData();
  }
  // The preference store lost the player id (both its files damaged or gone) while the save still
  // holds the player: that player goes on, under a new id. The id only names the player's cloud
  // document for a first load on a device, and this device holds the record already.
  if (!ExistSaveData() && ExistReadableSaveData()) {
    _userName = NewPlayerId();
    Prefs().SetString(kPrefId, _userName);
    Prefs().SetInt(kPrefHandoff, 1);
    Prefs().Save();
    engine::LogWarning("network: the preferences hold no player id, but " + GetSaveDataPath() +
                       " holds a player; that player goes on under the new id " + _userName);
  }
}

void RVNetworkManager::OnFrame() {
  _deltaTime = world().deltaTime() * _timeScale;
  _totalTime += static_cast<double>(_deltaTime);
  engine::services::PollCloud();
}

// ---- files --------------------------------------------------------------------------------------

std::string RVNetworkManager::GetSaveDataPath() { return engine::app::persistentDataPath() + "/save.dat"; }
std::string RVNetworkManager::GetBackupDataPath() { return engine::app::persistentDataPath() + "/save.dat.bak"; }
std::string RVNetworkManager::GetSystemDataPath() { return engine::app::persistentDataPath() + "/system.dat"; }
std::string RVNetworkManager::GetSaveDataPath(std::string_view dataName) {
  return engine::app::persistentDataPath() + "/" + std::string(dataName);
}
std::string RVNetworkManager::GetReplacedSaveDataPath() {
  return engine::app::persistentDataPath() + "/save.dat.replaced";
}

bool RVNetworkManager::ExistSystemData() const { return FileExists(GetSystemDataPath()); }
bool RVNetworkManager::ExistBackupData() const { return FileExists(GetBackupDataPath()); }

void RVNetworkManager::SaveSystemData() {
  std::vector<nrbf::Value> records;
  _systemData.Save(records);
  if (!RVUtility::EncryptSerialize(GetSystemDataPath(), records))
    engine::LogWarning("network: cannot write " + GetSystemDataPath() + "; the settings hold for this run only");
}

void RVNetworkManager::LoadSystemData() {
  std::vector<nrbf::Value> records;
  if (RVUtility::DecryptDeserialize(GetSystemDataPath(), records) && !records.empty()) {
    _systemData.Load(records[0]);
  } else {
    engine::LogWarning("network: cannot read " + GetSystemDataPath() + "; the settings keep their defaults");
  }
}

namespace {

// The player record of one save file, or why it is damaged: the file must read whole (its digest
// matching its bytes) and hold a table with every key of the record, each of its kind.
bool ReadRecord(const std::string& path, nrbf::Value& record, std::string* why = nullptr) {
  std::vector<std::uint8_t> bytes;
  if (!RVUtility::ReadFile(path, bytes)) {
    if (why) *why = FileExists(path) ? "it cannot be read" : "it is missing";
    return false;
  }
  RVUtility::DecodeInPlace(bytes);
  std::vector<nrbf::Value> records;
  nrbf::Error error;
  if (!RVUtility::DecodeContainer(bytes, records, &error)) {
    if (why) *why = error.message + " (byte " + std::to_string(error.offset) + ")";
    return false;
  }
  if (records.empty()) {
    if (why) *why = "it holds no record";
    return false;
  }
  if (std::string unfit = RVMainInfo().Unfit(records[0]); !unfit.empty()) {
    if (why) *why = std::move(unfit);
    return false;
  }
  record = records[0];
  return true;
}

}  // namespace

engine::Routine RVNetworkManager::SaveData(RVCallback<NETWORK_RESULT> callback) {
  ShowIndicator();
  std::vector<nrbf::Value> records;
  _mainInfo->Save(records);
  // Each file is replaced atomically. The copy is replaced only once the main file reads back
  // whole, so a main file that fails its check never takes the good copy with it.
  const bool saved = RVUtility::EncryptSerialize(GetSaveDataPath(), records);
  nrbf::Value check;
  std::string why;
  const bool verified = saved && ReadRecord(GetSaveDataPath(), check, &why);
  if (saved && !verified)
    engine::LogError("network: " + GetSaveDataPath() + " does not read back after its write (" + why +
                     "); its copy is left as it was");
  const bool backedUp = verified && RVUtility::EncryptSerialize(GetBackupDataPath(), records);
  if (!saved || !backedUp) engine::LogWarning("network: the player record could not be written");
  if (callback) callback(saved && backedUp ? NETWORK_RESULT::None : NETWORK_RESULT::Error);
  co_await engine::WaitFrame{};
  HideIndicator();
}

bool RVNetworkManager::LoadSaveFile() {
  nrbf::Value record;
  std::string why;
  if (ReadRecord(GetSaveDataPath(), record, &why)) {
    _mainInfo->Load(record);
    return true;
  }
  std::string backupWhy;
  if (ReadRecord(GetBackupDataPath(), record, &backupWhy)) {
    engine::LogWarning("network: " + GetSaveDataPath() + " is missing or damaged (" + why +
                       "); the player record was read from " + GetBackupDataPath());
    _mainInfo->Load(record);
    return true;
  }
  engine::LogWarning("network: neither " + GetSaveDataPath() + " (" + why + ") nor its copy (" + backupWhy +
                     ") can be read");
  return false;
}

bool RVNetworkManager::ExistReadableSaveData() const {
  nrbf::Value record;
  return ReadRecord(GetSaveDataPath(), record) || ReadRecord(GetBackupDataPath(), record);
}

bool RVNetworkManager::KeepSavePairAside(std::string_view why) {
  const std::string files[2] = {GetSaveDataPath(), GetBackupDataPath()};
  if (!FileExists(files[0]) && !FileExists(files[1])) return true;
  std::error_code ec;
  for (int n = 1;; ++n) {
    const std::string suffix = "." + std::string(why) + std::to_string(n);
    if (std::filesystem::exists(files[0] + suffix, ec) || std::filesystem::exists(files[1] + suffix, ec)) continue;
    for (const std::string& file : files) {
      if (!FileExists(file)) continue;
      if (!engine::services::RenameDurably(file, file + suffix)) {
        engine::LogError("network: cannot move " + file + " aside to " + file + suffix + ": " + std::strerror(errno));
        return false;
      }
      engine::LogWarning("network: " + file + " is kept as " + file + suffix);
    }
    return true;
  }
}

// ---- targeting relay ----------------------------------------------------------------------------

void RVNetworkManager::SetTargetting(engine::Component* receiver) { _targetting = receiver; }

void RVNetworkManager::RPC(std::string_view methodName, const engine::Args& args) {
  if (methodName != "Targetting") return;
  auto* receiver = dynamic_cast<RVITargetting*>(_targetting.get());
  if (!receiver) return;
  const float* time = args.size() == 4 ? std::any_cast<float>(&args[0]) : nullptr;
  const std::int32_t* battlerId = args.size() == 4 ? std::any_cast<std::int32_t>(&args[1]) : nullptr;
  const engine::Vec3* position = args.size() == 4 ? std::any_cast<engine::Vec3>(&args[2]) : nullptr;
  if (!time || !battlerId || !position) {
    engine::LogError("network: a Targetting call without its time, battler id and position");
    return;
  }
  const auto* targets = std::any_cast<std::vector<std::int32_t>>(&args[3]);
  receiver->Targetting(*time, *battlerId, *position, targets);
}

// ---- players ------------------------------------------------------------------------------------

bool RVNetworkManager::ExistSaveData() const { return !Prefs().GetString(kPrefId).empty(); }

void RVNetworkManager::SetupDeck(int index, DATA deckId, std::vector<DATA>& cardList) {
  const RVGameData* data = RVDataHost::instance().gameData();
  const RVdeckDBDataCommand* row = data ? data->GetData<RVdeckDBDataCommand>(deckId) : nullptr;
  if (!row) return;
  std::vector<DATA> cards;
  for (int k = 0; k < RVdeckDBDataCommand::kSlots; ++k)
    if (row->cardId(k) != DATA::none) cards.push_back(row->cardId(k));
  RVDataHost::instance().SortDeckList(cards);
  if (index != -1) {
    for (int k = 0; k < static_cast<int>(cards.size()); ++k) _mainInfo->SetDeck(index, k, cards[k]);
    _mainInfo->SetDeckName(index, row->name());
  }
  for (DATA c : cards)
    if (std::find(cardList.begin(), cardList.end(), c) == cardList.end()) cardList.push_back(c);
  auto number = [data](DATA id) {
    const RVcardDBDataCommand* card = data->GetData<RVcardDBDataCommand>(id);
    return card ? card->no() : INT_MAX;
  };
  std::stable_sort(cardList.begin(), cardList.end(), [&](DATA a, DATA b) { return number(a) < number(b); });
}

void RVNetworkManager::SetupNewPlayer(std::string playerName) {
  _mainInfo->SetPlayerName(std::move(playerName));
  std::vector<DATA> cards;
  SetupDeck(0, DATA::deckStart0, cards);
  SetupDeck(1, DATA::deckStart1, cards);
  SetupDeck(2, DATA::deckStart2, cards);
  SetupDeck(-1, DATA::deckStart3, cards);
  for (DATA c : cards) _mainInfo->AddCard(c);
}

engine::Routine RVNetworkManager::Initialize(std::string playerName, RVCallback<NETWORK_RESULT> callback) {
  ShowIndicator();
  // A new player is never written over the save of another: that pair is moved aside first.
  if (!KeepSavePairAside("previous")) {
    if (callback) callback(NETWORK_RESULT::Error);
    HideIndicator();
    co_return;
  }
  _userName = NewPlayerId();
  Prefs().SetString(kPrefId, _userName);
  Prefs().SetInt(kPrefHandoff, 1);
  Prefs().Save();
  SetupNewPlayer(std::move(playerName));
  co_await SaveData(nullptr);
  if (!Prefs().HasKey(kPrefViewed)) co_await CheckInformation(nullptr);
  if (callback) callback(NETWORK_RESULT::None);
  HideIndicator();
}

engine::Routine RVNetworkManager::LoadData(RVCallback<NETWORK_RESULT> callback) {
  ShowIndicator();
  NETWORK_RESULT result = NETWORK_RESULT::None;
  _userName = Prefs().GetString(kPrefId);
  bool fromCloud = !Prefs().HasKey(kPrefHandoff);
  if (!fromCloud && !LoadSaveFile()) {
    // Neither save file reads. The pair is kept aside before anything new is written, the title
    // tells the player, and the record comes over as on a first start on this device (the cloud
    // document of the player id, or a new player).
    _isSaveUnreadable = true;
    if (KeepSavePairAside("unreadable")) {
      Prefs().DeleteKey(kPrefHandoff);
      Prefs().Save();
      fromCloud = true;
    } else {
      result = NETWORK_RESULT::Error;
    }
  }
  if (fromCloud) {
    // The first load of this player on this device: the record comes from the cloud.
    auto request = engine::services::cloud().FindById(_userName);
    while (!request->isDone()) co_await engine::WaitFrame{};
    if (request->status == engine::services::CloudStatus::Error) {
      result = NETWORK_RESULT::Error;
    } else {
      _mainInfo = std::make_unique<RVMainInfo>();
      if (request->status == engine::services::CloudStatus::Found) {
        _mainInfo->FromDictionary(request->documents.front().fields);
      } else {
        _mainInfo->OnInit();
        SetupNewPlayer(RVDataHost::instance().GetMessage(MSG::Title_DefaultName));
      }
      co_await SaveData(nullptr);
      Prefs().SetInt(kPrefHandoff, 1);
      Prefs().Save();
    }
  }
  if (!Prefs().HasKey(kPrefViewed)) co_await CheckInformation(nullptr);
  if (callback) callback(result);
  HideIndicator();
}

engine::Routine RVNetworkManager::CheckInformation(RVCallback<NETWORK_RESULT>) {
  ShowIndicator();
  RVInformation::Load(_informations);
  co_await engine::WaitSeconds{0.3f};
  HideIndicator();
}

engine::Routine RVNetworkManager::LoadAccount(std::string userId, std::string password,
                                              RVCallback<std::shared_ptr<RVMainInfo>, NETWORK_RESULT> callback) {
  ShowIndicator();
  NETWORK_RESULT result = NETWORK_RESULT::None;
  std::shared_ptr<RVMainInfo> record;
  auto request = engine::services::cloud().FindAccount(userId, password);
  Scrub(password);
  while (!request->isDone()) co_await engine::WaitFrame{};
  if (request->status == engine::services::CloudStatus::Error) {
    result = NETWORK_RESULT::Error;
  } else if (request->status == engine::services::CloudStatus::Found && request->documents.size() == 1) {
    _userName = request->documents.front().id;
    _accountPending = true;
    record = std::make_shared<RVMainInfo>();
    record->FromDictionary(request->documents.front().fields);
  } else {
    result = NETWORK_RESULT::NotFound;
  }
  if (callback) callback(record, result);
  HideIndicator();
}

void RVNetworkManager::FinishedLoadAccount() {
  if (!_accountPending) return;  // no account was found: nothing to take over
  _accountPending = false;
  if (Prefs().HasKey(kPrefHandoff)) {
    // The record to load is the cloud's now; the local save it replaces is kept beside it.
    std::vector<std::uint8_t> bytes;
    nrbf::Value record;
    const std::string old = ReadRecord(GetSaveDataPath(), record) || !FileExists(GetBackupDataPath())
                                ? GetSaveDataPath()
                                : GetBackupDataPath();
    if (RVUtility::ReadFile(old, bytes) && RVUtility::WriteFileReplacing(GetReplacedSaveDataPath(), bytes)) {
      engine::LogInfo("network: the replaced player record is kept in " + GetReplacedSaveDataPath());
    } else if (FileExists(old)) {
      engine::LogWarning("network: cannot keep a copy of " + old + " before the takeover");
    }
    Prefs().DeleteKey(kPrefHandoff);
  }
  Prefs().SetString(kPrefId, _userName);
  Prefs().Save();
}

void RVNetworkManager::CanceledLoadAccount() {
  _accountPending = false;
  _userName.clear();
}

engine::Routine RVNetworkManager::SaveAccount(std::string password, RVCallback<NETWORK_RESULT> callback) {
  Scrub(password);
  ShowIndicator();
  if (callback) callback(NETWORK_RESULT::None);
  co_await engine::WaitFrame{};
  HideIndicator();
}

engine::Routine RVNetworkManager::SetupCloud() {
  // Making the client says once in the log when no server is configured; the game goes on.
  engine::services::cloud();
  _cloudChecked = true;
  co_return;
}
