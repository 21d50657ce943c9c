#pragma once
// RVNetworkManager: the persistent service that owns the player record, the settings record and
// the notice list; writes and reads the save files; keeps the game clock the battle runs on;
// relays the battlers' targeting choices; and runs the long operations of the title and the hub:
// a new player, loading the player at the start of a run (the first time brought over from the
// cloud document database), the notices, and the account takeover.
//
// Files in the persistent data folder, each a save container of one record:
//   "/save.dat"      the player record, written by every SaveData and read by LoadData;
//   "/save.dat.bak"  the same bytes, written right after once "/save.dat" reads back whole; read
//                    when "/save.dat" is missing or damaged (the fallback is logged);
//   "/system.dat"    the settings.
// Every file is replaced atomically, so an interrupted save leaves the previous one readable, and
// carries the codec's integrity digest. A save file is damaged when it does not read, its digest
// does not match, or its record lacks a key of the player record or holds one of another kind.
// Temporary files a killed write left behind are removed at start-up.
// A pair that must not be written over (another player's, or one that cannot be read) is first
// moved aside to "/save.dat.<why>N" and "/save.dat.bak.<why>N", N the first number free.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_id.h"
#include "data/information.h"
#include "data/network_result.h"
#include "data/system_data.h"
#include "data/targetting.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "common/callback.h"
#include "common/singleton_behaviour.h"

class RVMainInfo;

class RVNetworkManager final : public RVSingletonBehaviour<RVNetworkManager> {
 public:
  // Preference-store keys.
  static constexpr std::string_view kPrefId = "id";            // the player id (cloud document id)
  static constexpr std::string_view kPrefHandoff = "handoff";  // 1: the record lives in the local save
  static constexpr std::string_view kPrefViewed = "viewed";    // 1: the notices have been shown once

  // Makes the manager from "Templates/NetworkManager" once.
  static void Load();

  RVNetworkManager();
  ~RVNetworkManager() override;
  void OnCreate() override;
  // Advances the game clock, and answers the cloud requests that completed.
  void OnFrame() override;

  // ---- records ----------------------------------------------------------------------------------
  RVMainInfo& mainInfo() { return *_mainInfo; }
  RVSystemData& systemData() { return _systemData; }
  std::vector<RVInformation>& informations() { return _informations; }
  const std::string& userName() const { return _userName; }
  const std::string& userId() const { return _userId; }

  // ---- game clock -------------------------------------------------------------------------------
  float deltaTime() const { return _deltaTime; }
  float time() const { return static_cast<float>(_totalTime); }
  float timeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }
  bool isHost() const { return true; }
  bool isOnline() const { return false; }

  // ---- files ------------------------------------------------------------------------------------
  static std::string GetSaveDataPath();
  static std::string GetBackupDataPath();
  static std::string GetSystemDataPath();
  static std::string GetSaveDataPath(std::string_view dataName);
  bool ExistSystemData() const;
  bool ExistBackupData() const;
  // Writes the settings to "/system.dat"; a failed write leaves them in memory for this run.
  void SaveSystemData();
  // Reads "/system.dat" over the settings; a missing or unreadable file leaves them as they are.
  void LoadSystemData();
  // Writes the player record to "/save.dat" and then, once that reads back whole, "/save.dat.bak";
  // reports None, or Error when either write failed (the copy then keeps the last good save).
  // Under the busy indicator, hidden one frame after the report.
  engine::Routine SaveData(RVCallback<NETWORK_RESULT> callback);

  // ---- targeting relay --------------------------------------------------------------------------
  // "Targetting" with (float time, int32 battler id, Vec3 position, std::vector<int32> target ids
  // or nothing) is handed at once to the registered receiver; any other name does nothing.
  void RPC(std::string_view methodName, const engine::Args& args);
  // The battle's actor registry registers itself here (a component that implements the receiver);
  // the relay forgets it when it is destroyed.
  void SetTargetting(engine::Component* receiver);

  // ---- players ----------------------------------------------------------------------------------
  // Whether the preference store holds a player id.
  bool ExistSaveData() const;
  // Whether "/save.dat" or its copy holds a player record that reads whole.
  bool ExistReadableSaveData() const;
  // A new player with the starter decks. An existing save pair is moved aside first (logged);
  // reports None, or Error (and writes nothing) when it cannot be moved.
  engine::Routine Initialize(std::string playerName, RVCallback<NETWORK_RESULT> callback);
  // Loads the player record: the first time on this device from the cloud document of the player
  // id, afterwards from the local save. When neither save file reads, the pair is moved aside,
  // isSaveUnreadable is set and the record comes over as on the first time. Reports None, or Error
  // when the cloud could not answer (or the unreadable pair could not be moved).
  engine::Routine LoadData(RVCallback<NETWORK_RESULT> callback);
  // Fills the notice list with the built-in notice. Does not call the callback.
  engine::Routine CheckInformation(RVCallback<NETWORK_RESULT> callback);
  // The account takeover's look-up: the record of the one document with this user id whose
  // credential matches the password (checked by the cloud service). Reports the found record with
  // None, or no record with NotFound or Error. The player's own record is not touched.
  engine::Routine LoadAccount(std::string userId, std::string password,
                              RVCallback<std::shared_ptr<RVMainInfo>, NETWORK_RESULT> callback);
  // The player confirmed the takeover: the found document's id becomes the player id, and the
  // record will be brought over from the cloud by the next LoadData (any local save is kept as a
  // copy beside it first).
  void FinishedLoadAccount();
  // The player declined the takeover.
  void CanceledLoadAccount();
  // The password screen's save: keeps nothing of the password (the game writes no credential;
  // an operator sets it where the cloud documents are written). Reports None.
  engine::Routine SaveAccount(std::string password, RVCallback<NETWORK_RESULT> callback);
  // Puts a starter deck into the record (index -1: only its cards into cardList).
  void SetupDeck(int index, DATA deckId, std::vector<DATA>& cardList);
  // The cloud client's start-up check: whether a server is configured is logged once.
  engine::Routine SetupCloud();

  // Where a confirmed takeover moves the save it replaces.
  static std::string GetReplacedSaveDataPath();

  // LoadData found neither save file readable and kept them aside: the title tells the player
  // with the notice MSG Network_SaveUnreadable, then clears it.
  bool isSaveUnreadable() const { return _isSaveUnreadable; }
  void ClearSaveUnreadable() { _isSaveUnreadable = false; }

  static inline bool _isLoaded = false;

 private:
  // The defaults, the starter decks and their cards (a new player, or a player id the cloud does
  // not know).
  void SetupNewPlayer(std::string playerName);
  // The player record from "/save.dat", or from "/save.dat.bak" when that one cannot be read.
  bool LoadSaveFile();
  // Moves the save pair aside (see the file list above); true when nothing was there or all moved.
  bool KeepSavePairAside(std::string_view why);

  bool _cloudChecked = false;
  // LoadAccount found an account that FinishedLoadAccount may take over.
  bool _accountPending = false;
  bool _isSaveUnreadable = false;

  std::unique_ptr<RVMainInfo> _mainInfo;
  std::vector<RVInformation> _informations;
  RVSystemData _systemData;
  std::string _userName;
  std::string _userId;
  float _timeScale = 1;
  float _deltaTime = 0;
  double _totalTime = 0;
  engine::Weak<engine::Component> _targetting;
};
