/*
 * Compiles the text files of the master data into one stream of binary commands. Each line is cut
 * into tokens, and the values are parsed into typed records through the records' own Columns
 * visitors, which also supply the column names. Sheets from all the files gather in one list; then
 * the references between tables are checked, and last the records are written in the order they
 * were read. Each stage runs only when the ones before it found no error, so the checks can count
 * on records that parsed. Errors are collected with file, line and column instead of stopping at
 * the first.
 */
#include "compiler.h"
#include "column_ranges.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "data/card_table.h"
#include "data/command_records.h"
#include "tools/datac/card_rules.h"
#include "data/enum_names.h"
#include "data/master_tables.h"
#include "data/stage_table.h"
#include "common/message_id.h"

namespace {

// A place in the source text. Lines and columns count from 1, and a column counts bytes, so a tab
// is one column.
struct Loc {
  std::string file;
  int line = 0, column = 0;
};
std::string Where(const Loc& l) { return l.file + ":" + std::to_string(l.line) + ":" + std::to_string(l.column); }

struct Token {
  std::string text;
  int column = 0;
  bool quoted = false;
  int eq = -1;  // where a key=value token's '=' stands in text (-1: none)
};

// Splits a line into tokens: words, "quoted texts" (\" and \\ escapes) and (x, y, z) vectors.
// A key=value token keeps both halves in text.
bool Tokenize(const std::string& line, std::vector<Token>& out, std::string& error, int& errorColumn) {
  // The outer loop skips blanks, a carriage return among them so that files with Windows line ends
  // read the same; each further pass builds one token.
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') { ++i; continue; }
    Token t;
    t.column = static_cast<int>(i) + 1;
    std::string text;
    int depth = 0;
    while (i < line.size()) {
      const char c = line[i];
      if (c == '"') {
        t.quoted = true;
        ++i;
        bool closed = false;
        while (i < line.size()) {
          // A backslash keeps whatever character follows it, so \n inside a text gives the letter
          // n and no line break.
          if (line[i] == '\\' && i + 1 < line.size()) { text += line[i + 1]; i += 2; continue; }
          if (line[i] == '"') { closed = true; ++i; break; }
          text += line[i++];
        }
        // A text cannot run over into the next line. The error points at the token's start, not at
        // the end of the line.
        if (!closed) { error = "unterminated text"; errorColumn = t.column; return false; }
        // The closing quote does not end the token, only a blank does. So name="a b" stays one
        // token whose text is name=a b, with eq at 4.
        continue;
      }
      // Only the first '=' outside quotes and brackets splits key from value. No quote was dropped
      // before it, so eq is also its distance from the token's start in the line, which ReadFile
      // uses to place the value. A text that starts with a quote is never split, whatever it
      // holds.
      if (c == '=' && t.eq < 0 && !t.quoted && depth == 0) t.eq = static_cast<int>(text.size());
      if (c == '(') ++depth;
      if (c == ')') --depth;
      // Blanks inside brackets belong to the token, so (1, 2, 3) arrives whole at the vector
      // parser.
      if ((c == ' ' || c == '\t' || c == '\r') && depth <= 0) break;
      text += c;
      ++i;
    }
    t.text = std::move(text);
    out.push_back(std::move(t));
  }
  return true;
}

// ---- Parsing one value by the column's type ----
std::string Parse(const std::string& s, std::int32_t& v) {
  // The Parse overloads return an empty string on success and the error text otherwise. Here the
  // whole text must be used up: "12x" stops at x and "1.5" at the point, and both are refused, as
  // is a number too large for 32 bits.
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  return (ec == std::errc() && p == end) ? "" : "'" + s + "' is not a whole number";
}
std::string Parse(const std::string& s, float& v) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  return (ec == std::errc() && p == end) ? "" : "'" + s + "' is not a number";
}
std::string Parse(const std::string& s, std::string& v) {
  v = s;
  return v.size() > 32767 ? "a text may hold at most 32767 bytes" : "";
}
std::string Parse(const std::string& s, engine::Vec3& v) {
  // The brackets are cut off and the rest is split at the commas, so "(1, 2, 3)" gives the parts
  // 1, 2 and 3 once the blanks around them are trimmed.
  if (s.size() < 2 || s.front() != '(' || s.back() != ')') return "'" + s + "' is not a vector (x,y,z)";
  std::string inner = s.substr(1, s.size() - 2);
  float f[3];
  int n = 0;
  std::stringstream ss(inner);
  std::string part;
  while (std::getline(ss, part, ',')) {
    while (!part.empty() && part.front() == ' ') part.erase(part.begin());
    while (!part.empty() && part.back() == ' ') part.pop_back();
    // The count is tested first, so a fourth part is refused before f is indexed past its end.
    if (n >= 3 || !Parse(part, f[n]).empty()) return "'" + s + "' is not a vector (x,y,z)";
    ++n;
  }
  if (n != 3) return "'" + s + "' is not a vector (x,y,z)";
  v = {f[0], f[1], f[2]};
  return "";
}
std::string Parse(const std::string& s, MSG& v) {
  // Being no template, this overload is preferred to the enum one below, so message ids are looked
  // up in the message rows. Invalid is accepted by name before that lookup.
  if (s == "Invalid") { v = MSG::Invalid; return ""; }
  const RVMessageRow* row = FindMessageRow(s);
  if (!row) return "no message id is named '" + s + "'";
  v = row->id;
  return "";
}
template <class E>
  requires std::is_enum_v<E>
std::string Parse(const std::string& s, E& v) {
  // Names are matched through the enum's own name table, so a value added there is accepted here
  // without a change.
  if (auto e = EnumParse<E>(s)) { v = *e; return ""; }
  return "'" + s + "' is no " + std::string(RVEnumTable<E>::typeName) + " name";
}

// A parsed number of a column against its range (column_ranges.h); "" when it fits.
std::string CheckRange(std::string_view table, const std::string& column, double v) {
  const DatacColumnRange* r = FindDatacColumnRange(table, column);
  if (!r) return "the " + std::string(table) + " table knows no range for this number column (tools/datac/column_ranges.h)";
  if (v >= r->min && v <= r->max) return "";  // false for not a number too
  std::ostringstream s;
  s << v << " is outside its range " << r->min << " to " << r->max;
  return s.str();
}
std::string CheckRange(std::string_view, const std::string&, const engine::Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) ? "" : "a vector of finite numbers, please";
}

// Sets one column of a record by name; numbers and vectors must lie within their range.
struct Setter {
  // Passed to a record's Columns, which calls it with the name and field of each column. Only the
  // field whose name matches is parsed; found stays false when none does, and Set turns that into
  // an error. It holds references to the column and the text, so it must not outlive the call that
  // made it.
  std::string_view table;
  const std::string& column;
  const std::string& text;
  bool found = false;
  std::string error;
  template <class T>
  void operator()(const char* name, T& field) {
    if (found || column != name) return;
    found = true;
    error = Parse(text, field);
    // The branch has to be settled at compile time, since text fields could not be cast to double.
    // The range is checked only after a clean parse, so a bad number gives one error and not two.
    if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float>)
      if (error.empty()) error = CheckRange(table, column, static_cast<double>(field));
    if constexpr (std::is_same_v<T, engine::Vec3>)
      if (error.empty()) error = CheckRange(table, column, field);
  }
};
struct Names {
  // Collects the column names in the order Columns visits them; the field values are ignored.
  std::vector<std::string> names;
  template <class T>
  void operator()(const char* name, T&) { names.emplace_back(name); }
};
// Reads one column of a record as a DATA / SHEET value (reference checks).
template <class E>
struct Getter {
  const std::string& column;
  E value{};
  bool found = false;
  template <class T>
  void operator()(const char* name, T& field) {
    if constexpr (std::is_same_v<T, E>)
      if (column == name) { value = field; found = true; }
  }
};

// A parsed record with where each of its values came from.
struct Record {
  std::shared_ptr<ICommand> cmd;
  // Holds only the columns the text gave a value, defaults included. A column missing here still
  // has the value its record was created with, and errors about it fall back to start.
  std::map<std::string, Loc> where;
  Loc start;
};

// What the compiler needs to know of one table, with the record types hidden behind functions, so
// that reading, checking and writing work on ICommand alone. The functions cast without a check: a
// record may only be given to the Table whose makeHead or makeRow created it.
struct Table {
  std::string name;
  COMMAND head, data, foot;
  std::function<std::shared_ptr<ICommand>()> makeHead, makeRow;
  std::function<void(ICommand&, Setter&)> visitHead, visitRow;
  std::function<std::vector<std::string>(ICommand&)> rowColumns;
  std::function<void(ICommand&, const std::function<void(const char*, DATA&)>&)> rowData;
  std::function<void(ICommand&, const std::function<void(const char*, SHEET&)>&)> rowSheets;
};

template <class Fn, class E>
struct EnumVisitor {
  // Filters a Columns visit down to the fields of one enum type, which lets the checks walk every
  // DATA or SHEET column of a row without naming them.
  const Fn& fn;
  template <class T>
  void operator()(const char* name, T& field) {
    if constexpr (std::is_same_v<T, E>) fn(name, field);
  }
};

template <class Head, class Row>
Table MakeTable(std::string name) {
  Table t;
  t.name = std::move(name);
  t.head = Head::kCommand;
  t.data = Row::kCommand;
  // The foot command is taken to be the value right after the row command, so a table's two
  // entries in COMMAND must stay next to each other.
  t.foot = static_cast<COMMAND>(static_cast<int>(Row::kCommand) + 1);
  t.makeHead = [] { return std::make_shared<Head>(); };
  t.makeRow = [] { return std::make_shared<Row>(); };
  t.visitHead = [](ICommand& c, Setter& s) { static_cast<Head&>(c).Columns(s); };
  t.visitRow = [](ICommand& c, Setter& s) { static_cast<Row&>(c).Columns(s); };
  // Columns is a member function, so even a plain list of names needs a record to visit; ReadFile
  // makes an empty one for it.
  t.rowColumns = [](ICommand& c) { Names n; static_cast<Row&>(c).Columns(n); return n.names; };
  t.rowData = [](ICommand& c, const std::function<void(const char*, DATA&)>& fn) {
    EnumVisitor<std::function<void(const char*, DATA&)>, DATA> v{fn};
    static_cast<Row&>(c).Columns(v);
  };
  t.rowSheets = [](ICommand& c, const std::function<void(const char*, SHEET&)>& fn) {
    EnumVisitor<std::function<void(const char*, SHEET&)>, SHEET> v{fn};
    static_cast<Row&>(c).Columns(v);
  };
  return t;
}

const std::vector<Table>& Tables() {
  // Built once and never changed, so pointers to its entries stay valid; ReadFile compares tables
  // by these pointers. A new table needs its line here and, when it has references, a branch in
  // CheckSheet.
  static const std::vector<Table> tables = {
      MakeTable<RVanimationDBHeadCommand, RVanimationDBDataCommand>("animation"),
      MakeTable<RVattackDBHeadCommand, RVattackDBDataCommand>("attack"),
      MakeTable<RVcardDBHeadCommand, RVcardDBDataCommand>("card"),
      MakeTable<RVcollectionDBHeadCommand, RVcollectionDBDataCommand>("collection"),
      MakeTable<RVdeckDBHeadCommand, RVdeckDBDataCommand>("deck"),
      MakeTable<RVenumDBHeadCommand, RVenumDBDataCommand>("enum"),
      MakeTable<RVparameterDBHeadCommand, RVparameterDBDataCommand>("parameter"),
      MakeTable<RVpowerUpDBHeadCommand, RVpowerUpDBDataCommand>("powerUp"),
      MakeTable<RVrandomGetLotteryDBHeadCommand, RVrandomGetLotteryDBDataCommand>("randomGetLottery"),
      MakeTable<RVshuffleLotteryDBHeadCommand, RVshuffleLotteryDBDataCommand>("shuffleLottery"),
      MakeTable<RVspawnGroupHeadCommand, RVspawnGroupDataCommand>("spawnGroup"),
      MakeTable<RVspecialDBHeadCommand, RVspecialDBDataCommand>("special"),
      MakeTable<RVstageBGMDBHeadCommand, RVstageBGMDBDataCommand>("stageBGM"),
      MakeTable<RVstageDBHeadCommand, RVstageDBDataCommand>("stage"),
      MakeTable<RVstateTimeDBHeadCommand, RVstateTimeDBDataCommand>("stateTime"),
      MakeTable<RVsupportDBHeadCommand, RVsupportDBDataCommand>("support"),
      MakeTable<RVworldDBHeadCommand, RVworldDBDataCommand>("world"),
      MakeTable<RVworldListDBHeadCommand, RVworldListDBDataCommand>("worldList"),
  };
  return tables;
}

struct Sheet {
  // The table decides how head and rows may be cast. The id repeats the one in the head record, in
  // a form the checks can read without knowing the head's type.
  const Table* table = nullptr;
  SHEET id = SHEET::none;
  Record head;
  std::vector<Record> rows;
};

class Compiler {
 public:
  // Works once per Compiler, since the result is moved out at the end and the sheets stay behind.
  DatacResult Run(const std::vector<std::string>& files) {
    for (const auto& f : files) ReadFile(f);
    if (_result.errors.empty()) Check();
    if (_result.errors.empty()) Write();
    return std::move(_result);
  }

 private:
  void Error(const Loc& at, const std::string& message) { _result.errors.push_back(Where(at) + ": " + message); }

  // Applies key=value to a record (head, row or defaults).
  bool Set(Record& rec, bool isHead, const std::string& key, const std::string& value, const Loc& at) {
    // The error is placed at the value, and where is filled only when the value was accepted.
    // Setting a column again replaces both the value and its place, so a later check points at the
    // text that won.
    Setter s{_table->name, key, value, false, {}};
    if (isHead) _table->visitHead(*rec.cmd, s);
    else _table->visitRow(*rec.cmd, s);
    if (!s.found) { Error(at, "the " + _table->name + (isHead ? " head" : " table") + " has no column '" + key + "'"); return false; }
    if (!s.error.empty()) { Error(at, key + ": " + s.error); return false; }
    rec.where[key] = at;
    return true;
  }

  // Reads one file line by line. The table, defaults and columns start afresh with each file,
  // while the sheets add up over all of them. A bad line is reported and skipped, so one run can
  // show many errors.
  void ReadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) { _result.errors.push_back(path + ": cannot be read"); return; }
    _table = nullptr;
    _defaults.clear();
    _columns.clear();
    enum class Target { None, Head, Row, Defaults } target = Target::None;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
      ++lineNo;
      std::vector<Token> tokens;
      std::string error;
      int col = 0;
      if (!Tokenize(line, tokens, error, col)) { Error({path, lineNo, col}, error); continue; }
      // A line is a comment only when its first token starts with an unquoted '#'; further along a
      // line the character is part of a value.
      if (tokens.empty() || (!tokens[0].quoted && tokens[0].text[0] == '#')) continue;
      const std::string& word = tokens[0].text;
      auto at = [&](const Token& t) { return Loc{path, lineNo, t.column}; };
      if (word == "table") {
        if (tokens.size() != 2) { Error(at(tokens[0]), "write: table NAME"); continue; }
        _table = nullptr;
        for (const auto& t : Tables())
          if (t.name == tokens[1].text) _table = &t;
        if (!_table) Error(at(tokens[1]), "no table is named '" + tokens[1].text + "'");
        // Defaults and columns name columns of the table before, so they are dropped even when the
        // new name is unknown.
        _defaults.clear();
        _columns.clear();
        target = Target::None;
        continue;
      }
      // Without a table no line can be understood, so the file is given up after one error instead
      // of one for each line.
      if (!_table) { Error(at(tokens[0]), "the file must begin with: table NAME"); return; }
      if (word == "sheet") {
        if (tokens.size() != 2) { Error(at(tokens[0]), "write: sheet SHEET"); continue; }
        Sheet sh;
        sh.table = _table;
        sh.head.cmd = _table->makeHead();
        sh.head.start = at(tokens[0]);
        _sheets.push_back(std::move(sh));
        // Set puts the id into the head record and reports an unknown name. The line after it
        // keeps the same id in the sheet for the checks; on a bad name it stays none, but then the
        // error keeps Check from running.
        Set(_sheets.back().head, true, "id", tokens[1].text, at(tokens[1]));
        if (auto id = EnumParse<SHEET>(tokens[1].text)) _sheets.back().id = *id;
        target = Target::Head;
        continue;
      }
      if (word == "defaults") { target = Target::Defaults; continue; }
      if (word == "columns") {
        _columns.clear();
        Record probe;
        probe.cmd = _table->makeRow();
        const auto known = _table->rowColumns(*probe.cmd);
        for (std::size_t i = 1; i < tokens.size(); ++i) {
          if (std::find(known.begin(), known.end(), tokens[i].text) == known.end())
            Error(at(tokens[i]), "the " + _table->name + " table has no column '" + tokens[i].text + "'");
          // An unknown name still takes its place in the list, so the values after it do not slip
          // into the wrong columns.
          _columns.push_back(tokens[i].text);
        }
        continue;
      }
      if (word == "row") {
        // The comparison of tables keeps a row that follows a new table line from landing in the
        // last sheet of the table before, where the casts would be wrong.
        if (_sheets.empty() || _sheets.back().table != _table) { Error(at(tokens[0]), "a row needs a sheet before it"); continue; }
        Record rec;
        rec.cmd = _table->makeRow();
        rec.start = at(tokens[0]);
        // Defaults go in first so that the row's own values replace them. Each keeps the place of
        // its defaults line, which is where a later check reports it.
        for (const auto& [key, value] : _defaults) Set(rec, false, key, value.first, value.second);
        std::size_t positional = 0;
        for (std::size_t i = 1; i < tokens.size(); ++i) {
          const Token& t = tokens[i];
          // A key=value token uses up no position: with columns a and b, the line row 1 c=9 2 sets
          // a to 1, c to 9 and b to 2. For the token c=9 at column 7, eq is 1 and the value is
          // placed at column 9.
          if (t.eq > 0) {
            const auto eq = static_cast<std::size_t>(t.eq);
            Set(rec, false, t.text.substr(0, eq), t.text.substr(eq + 1), {path, lineNo, t.column + static_cast<int>(eq) + 1});
          } else if (positional < _columns.size()) {
            Set(rec, false, _columns[positional++], t.text, at(t));
          } else {
            Error(at(t), "more values than the columns line names");
          }
        }
        _sheets.back().rows.push_back(std::move(rec));
        target = Target::Row;
        continue;
      }
      // key value
      if (tokens.size() != 2) { Error(at(tokens[0]), "write: COLUMN VALUE (quote texts with spaces)"); continue; }
      const std::string& value = tokens[1].text;
      // A line of its own sets one column of whatever was opened last. A columns line leaves the
      // target as it is, and a sheet or row target is set only after its record was added, so
      // back() has something to return.
      switch (target) {
        case Target::Head: Set(_sheets.back().head, true, word, value, at(tokens[1])); break;
        case Target::Row: Set(_sheets.back().rows.back(), false, word, value, at(tokens[1])); break;
        case Target::Defaults: {
          // The value is tried on a throwaway row, so a bad default is reported once at its own
          // line and never reaches the rows. A good one is kept as text and parsed again for each
          // row.
          Record probe;
        probe.cmd = _table->makeRow();
          if (Set(probe, false, word, value, at(tokens[1]))) _defaults[word] = {value, at(tokens[1])};
          break;
        }
        case Target::None: Error(at(tokens[0]), "a value needs a sheet, a row or defaults before it"); break;
      }
    }
  }

  // ---- cross-table references ----
  std::map<std::string, std::map<DATA, Loc>> _ids;  // table -> row ids
  std::map<std::string, std::set<SHEET>> _sheetIds;  // table -> sheet ids

  bool Has(const std::string& table, DATA id) const {
    auto it = _ids.find(table);
    return it != _ids.end() && it->second.count(id);
  }

  // Works in two passes: first the ids of all sheets are gathered, then the references are checked
  // against them. A row may therefore name another that comes later or stands in another file.
  void Check() {
    for (const Sheet& sh : _sheets) {
      const SHEET id = sh.id;
      // The insert comes first in the condition so that stage and world ids are recorded too,
      // although those two tables may repeat a sheet id.
      if (!_sheetIds[sh.table->name].insert(id).second && sh.table->name != "stage" && sh.table->name != "world")
        Error(sh.head.start, "sheet '" + std::string(EnumName(id)) + "' appears twice");
      for (const Record& r : sh.rows) {
        DATA rid = DATA::none;
        bool hasId = false;
        sh.table->rowData(*r.cmd, [&](const char* n, DATA& v) {
          if (std::string_view(n) == "id") { rid = v; hasId = true; }
        });
        // Tables whose rows have no DATA column called id cannot be referred to by row and are
        // left out. For the others an id must be unique over all sheets of the table, not just
        // within one.
        if (!hasId) continue;
        auto& ids = _ids[sh.table->name];
        if (ids.count(rid)) Error(r.where.count("id") ? r.where.at("id") : r.start, "row '" + std::string(EnumName(rid)) + "' appears twice");
        ids[rid] = r.start;
      }
    }
    for (const Sheet& sh : _sheets) CheckSheet(sh);
  }

  // The parameter row of that id, or null.
  const RVparameterDBDataCommand* FindParameter(DATA id) const {
    // Searches every parameter sheet from the start and returns a pointer into the record, which
    // lives as long as _sheets keeps it.
    for (const Sheet& sh : _sheets)
      if (sh.table->name == "parameter")
        for (const Record& r : sh.rows)
          if (auto* p = dynamic_cast<const RVparameterDBDataCommand*>(r.cmd.get()); p && p->id() == id) return p;
    return nullptr;
  }

  // Which table a DATA column of a row must name (empty: no check here).
  void Need(const Record& r, const char* column, DATA v, std::initializer_list<const char*> tables, const char* what) {
    // none means the column refers to nothing and passes. Where a reference is required, as for
    // the card of a Spawn row, the caller has to test for none itself. Otherwise one table holding
    // the id is enough.
    if (v == DATA::none) return;
    for (const char* t : tables)
      if (Has(t, v)) return;
    auto it = r.where.find(column);
    Error(it != r.where.end() ? it->second : r.start,
          std::string(column) + ": '" + std::string(EnumName(v)) + "' is no " + what);
  }
  void NeedSheet(const Record& r, const char* column, SHEET v, const char* table, const char* what) {
    if (v == SHEET::none) return;
    auto it = _sheetIds.find(table);
    if (it != _sheetIds.end() && it->second.count(v)) return;
    auto w = r.where.find(column);
    Error(w != r.where.end() ? w->second : r.start, std::string(column) + ": '" + std::string(EnumName(v)) + "' is no " + what);
  }

  // Picks the checks by table name and casts the row to match, which holds because makeRow of the
  // same table created it. Tables without a branch here have no references checked.
  void CheckSheet(const Sheet& sh) {
    const std::string& t = sh.table->name;
    for (const Record& r : sh.rows) {
      ICommand& c = *r.cmd;
      if (t == "card") {
        auto& row = static_cast<const RVcardDBDataCommand&>(c);
        if (!IsCard(row.id())) Error(r.where.count("id") ? r.where.at("id") : r.start, "a card id lies between cardHead and cardFoot");
        Need(r, "hpId", row.hpId(), {"parameter"}, "parameter row");
        Need(r, "powerUpCardId", row.powerUpCardId(), {"powerUp"}, "power-up row");
        Need(r, "powerUpCrumbId", row.powerUpCrumbId(), {"powerUp"}, "power-up row");
        for (auto [col, v] : {std::pair{"waitAnim", row.waitAnim()}, {"walkAnim", row.walkAnim()}, {"readyAnim", row.readyAnim()},
                              {"actionAnim", row.actionAnim()}, {"damageAnim", row.damageAnim()},
                              {"projectileAnim", row.projectileAnim()}, {"actionEffect", row.actionEffect()}})
          Need(r, col, v, {"animation"}, "animation row");
        for (auto [col, v] : {std::pair{"boardId", row.boardId()}, {"boardId2", row.boardId2()}, {"boardId3", row.boardId3()}})
          Need(r, col, v, {"card"}, "card");
        // What the battle could not run (tools/datac/card_rules.h).
        for (const RVCardFault& fault : CheckCardRules(row, FindParameter(row.hpId())))
          Error(r.where.count(fault.column) ? r.where.at(fault.column) : r.start, std::string(fault.column) + ": " + fault.message);
        // The effect type decides which table effectId must point into: the same id can be right
        // for Attack and wrong for Support. Types not listed leave effectId unchecked.
        switch (row.effectType()) {
          case EFFECT_TYPE::Attack: case EFFECT_TYPE::Azathoth: case EFFECT_TYPE::Hastalyk:
            Need(r, "effectId", row.effectId(), {"attack"}, "attack row"); break;
          case EFFECT_TYPE::Support: case EFFECT_TYPE::Cthylla:
            Need(r, "effectId", row.effectId(), {"support"}, "support row"); break;
          case EFFECT_TYPE::Summon: case EFFECT_TYPE::Mana:
            Need(r, "effectId", row.effectId(), {"special"}, "special row"); break;
          default: break;
        }
      } else if (t == "attack") {
        auto& row = static_cast<const RVattackDBDataCommand&>(c);
        Need(r, "damageId", row.damageId(), {"parameter"}, "parameter row");
        Need(r, "statePercentId", row.statePercentId(), {"parameter"}, "parameter row");
      } else if (t == "support") {
        auto& row = static_cast<const RVsupportDBDataCommand&>(c);
        Need(r, "healingId", row.healingId(), {"parameter"}, "parameter row");
        Need(r, "statePercent1Id", row.statePercent1Id(), {"parameter"}, "parameter row");
        Need(r, "statePercent2Id", row.statePercent2Id(), {"parameter"}, "parameter row");
        Need(r, "statePercent3Id", row.statePercent3Id(), {"parameter"}, "parameter row");
      } else if (t == "special") {
        Need(r, "summonId", static_cast<const RVspecialDBDataCommand&>(c).summonId(), {"card"}, "card");
      } else if (t == "deck" || t == "spawnGroup") {
        // Walks every DATA column but the row's own id, so a card column added to these tables is
        // checked without a change here.
        sh.table->rowData(c, [&](const char* n, DATA& v) {
          if (std::string_view(n) != "id") Need(r, n, v, {"card"}, "card");
        });
      } else if (t == "stage") {
        auto& row = static_cast<const RVstageDBDataCommand&>(c);
        if (row.eventType() == EVENT_TYPE::Spawn) {
          if (row.cardId() == DATA::none) Error(r.start, "a Spawn row needs a cardId");
          Need(r, "cardId", row.cardId(), {"card", "spawnGroup"}, "card or spawn group");
        }
        if (row.eventType() == EVENT_TYPE::Jump || row.eventType() == EVENT_TYPE::Escape) {
          // An Escape row flagged Remove or None may do without a label, so an unknown jumpLabel
          // is accepted there. A Jump row with the same label is an error.
          const bool removes = row.eventType() == EVENT_TYPE::Escape &&
                               (row.flagType() == FLAG_TYPE::Remove || row.flagType() == FLAG_TYPE::None);
          bool found = false;
          // All rows of this sheet are searched, so the label may stand before or after the jump,
          // but not in another sheet.
          for (const Record& o : sh.rows) {
            auto& orow = static_cast<const RVstageDBDataCommand&>(*o.cmd);
            if (orow.eventType() == EVENT_TYPE::Label && orow.labelName() == row.jumpLabel()) found = true;
          }
          if (!found && !removes) {
            auto w = r.where.find("jumpLabel");
            Error(w != r.where.end() ? w->second : r.start, "jumpLabel: no Label row of this stage is named '" + row.jumpLabel() + "'");
          }
        }
      } else if (t == "world") {
        auto& row = static_cast<const RVworldDBDataCommand&>(c);
        NeedSheet(r, "stageData", row.stageData(), "stage", "stage sheet");
        if (row.stageData() == SHEET::none) Error(r.start, "a world row needs its stageData");
        NeedSheet(r, "openFlag", row.openFlag(), "stage", "stage sheet");
      } else if (t == "worldList") {
        NeedSheet(r, "worldId", static_cast<const RVworldListDBDataCommand&>(c).worldId(), "world", "world sheet");
      } else if (t == "stageBGM") {
        NeedSheet(r, "stageData", static_cast<const RVstageBGMDBDataCommand&>(c).stageData(), "stage", "stage sheet");
      }
    }
  }

  // Writes each sheet as its head, its rows and a foot that is only a command number, in the order
  // the sheets were read. Reordering the source files therefore changes the stream.
  void Write() {
    RVCommandWriter w;
    for (const Sheet& sh : _sheets) {
      if (!w.Write(*sh.head.cmd)) Error(sh.head.start, "the sheet's head cannot be written");
      for (const Record& r : sh.rows)
        if (!w.Write(*r.cmd)) Error(r.start, "the row cannot be written");
      w.WriteBare(static_cast<std::int32_t>(sh.table->foot));
      ++_result.sheets;
      _result.rows += static_cast<int>(sh.rows.size());
    }
    _result.stream = w.Take();
  }

  DatacResult _result;
  const Table* _table = nullptr;
  // Column name to the value's text and its place. A column given a default twice keeps the later
  // one.
  std::map<std::string, std::pair<std::string, Loc>> _defaults;
  std::vector<std::string> _columns;
  // Grows while files are read, which can move its elements, so ReadFile goes through back() each
  // time instead of keeping a reference.
  std::vector<Sheet> _sheets;
};

}  // namespace

// A new Compiler for each call, so no sheets, ids or errors carry over from one run to the next.
DatacResult CompileMasterData(const std::vector<std::string>& files) { return Compiler().Run(files); }
