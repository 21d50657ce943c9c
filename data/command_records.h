/*
 * Gives the comment, the empty command and the sheet brackets the three things
 * RVCommandRegistration asks of a record: kCommand, a default constructor and Columns. Reading and
 * writing walk the same Columns, so the calls made there fix the payload layout. Declaring a class
 * or alias here registers nothing; an id becomes readable once an RVCommandRegistration for its
 * type has been constructed.
 */
#pragma once
// The command records every table shares: the comment, the empty command, the sheet Heads that
// carry only the sheet's id, and the Feet. The rows of each table (and the stage's and world's
// Heads, which carry more) are declared with their tables.
#include <string>

#include "data/command_list.h"

// Payload is one str column. The text "ab" makes a command of 9 bytes: the marker, four id bytes
// of 0, the count 02 00 and the two letters. A text longer than 32767 bytes cannot be written,
// because the count is an int16.
class RVCommentCommand : public ICommand {
 public:
  static constexpr COMMAND kCommand = COMMAND::Comment;
  RVCommentCommand() : ICommand(kCommand) {}
  const std::string& text() const { return _text; }
  // The field goes to the visitor by reference, so a reading visitor fills the record in place.
  template <class V>
  void Columns(V& v) { v("text", _text); }

  std::string _text;
};

// With no columns the whole command is 5 bytes, the marker and the id. Once registered, it reads
// as a real record and not as an empty entry, which matters because RVGameData::Walk stops at the
// first empty entry.
class RVEmptyCommand : public ICommand {
 public:
  static constexpr COMMAND kCommand = COMMAND::Empty;
  RVEmptyCommand() : ICommand(kCommand) {}
  template <class V>
  void Columns(V&) {}
};

// A Head that opens a sheet and carries only the sheet's id.
template <COMMAND C>
class RVSheetHeadCommand : public ICommand {
 public:
  // Taking the id from the template argument makes every Head a type of its own, so each can be
  // registered separately. cardDB is table k = 2, so its Head id is 2 + 3 * 2 = 8.
  static constexpr COMMAND kCommand = C;
  RVSheetHeadCommand() : ICommand(kCommand) {}
  SHEET id() const { return _id; }
  // The visitor carries the enum through an int32 and back, so a sheet id that has no SHEET
  // enumerator keeps its value.
  template <class V>
  void Columns(V& v) { v("id", _id); }

  // Stays SHEET::None (0) until Columns runs with a reading visitor.
  SHEET _id{};
};

// A Foot that closes a sheet; no payload.
template <COMMAND C>
class RVSheetFootCommand : public ICommand {
 public:
  // For cardDB the id is 4 + 3 * 2 = 10.
  static constexpr COMMAND kCommand = C;
  RVSheetFootCommand() : ICommand(kCommand) {}
  template <class V>
  void Columns(V&) {}
};

using RVanimationDBHeadCommand = RVSheetHeadCommand<COMMAND::animationDBHead>;
using RVattackDBHeadCommand = RVSheetHeadCommand<COMMAND::attackDBHead>;
using RVcardDBHeadCommand = RVSheetHeadCommand<COMMAND::cardDBHead>;
using RVcollectionDBHeadCommand = RVSheetHeadCommand<COMMAND::collectionDBHead>;
using RVdeckDBHeadCommand = RVSheetHeadCommand<COMMAND::deckDBHead>;
using RVenumDBHeadCommand = RVSheetHeadCommand<COMMAND::enumDBHead>;
using RVparameterDBHeadCommand = RVSheetHeadCommand<COMMAND::parameterDBHead>;
using RVpowerUpDBHeadCommand = RVSheetHeadCommand<COMMAND::powerUpDBHead>;
using RVrandomGetLotteryDBHeadCommand = RVSheetHeadCommand<COMMAND::randomGetLotteryDBHead>;
using RVshuffleLotteryDBHeadCommand = RVSheetHeadCommand<COMMAND::shuffleLotteryDBHead>;
using RVspawnGroupHeadCommand = RVSheetHeadCommand<COMMAND::spawnGroupHead>;
using RVspecialDBHeadCommand = RVSheetHeadCommand<COMMAND::specialDBHead>;
using RVstageBGMDBHeadCommand = RVSheetHeadCommand<COMMAND::stageBGMDBHead>;
using RVstateTimeDBHeadCommand = RVSheetHeadCommand<COMMAND::stateTimeDBHead>;
using RVsupportDBHeadCommand = RVSheetHeadCommand<COMMAND::supportDBHead>;
using RVworldListDBHeadCommand = RVSheetHeadCommand<COMMAND::worldListDBHead>;

using RVanimationDBFootCommand = RVSheetFootCommand<COMMAND::animationDBFoot>;
using RVattackDBFootCommand = RVSheetFootCommand<COMMAND::attackDBFoot>;
using RVcardDBFootCommand = RVSheetFootCommand<COMMAND::cardDBFoot>;
using RVcollectionDBFootCommand = RVSheetFootCommand<COMMAND::collectionDBFoot>;
using RVdeckDBFootCommand = RVSheetFootCommand<COMMAND::deckDBFoot>;
using RVenumDBFootCommand = RVSheetFootCommand<COMMAND::enumDBFoot>;
using RVparameterDBFootCommand = RVSheetFootCommand<COMMAND::parameterDBFoot>;
using RVpowerUpDBFootCommand = RVSheetFootCommand<COMMAND::powerUpDBFoot>;
using RVrandomGetLotteryDBFootCommand = RVSheetFootCommand<COMMAND::randomGetLotteryDBFoot>;
using RVshuffleLotteryDBFootCommand = RVSheetFootCommand<COMMAND::shuffleLotteryDBFoot>;
using RVspawnGroupFootCommand = RVSheetFootCommand<COMMAND::spawnGroupFoot>;
using RVspecialDBFootCommand = RVSheetFootCommand<COMMAND::specialDBFoot>;
using RVstageBGMDBFootCommand = RVSheetFootCommand<COMMAND::stageBGMDBFoot>;
using RVstageDBFootCommand = RVSheetFootCommand<COMMAND::stageDBFoot>;
using RVstateTimeDBFootCommand = RVSheetFootCommand<COMMAND::stateTimeDBFoot>;
using RVsupportDBFootCommand = RVSheetFootCommand<COMMAND::supportDBFoot>;
using RVworldDBFootCommand = RVSheetFootCommand<COMMAND::worldDBFoot>;
using RVworldListDBFootCommand = RVSheetFootCommand<COMMAND::worldListDBFoot>;
