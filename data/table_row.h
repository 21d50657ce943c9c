#pragma once
// Declares a master-data row from its column list. A table lists its columns once, in stream
// order, as X(type, name); the row then has for each column a field `_name`, a read-only accessor
// `name()` and an entry in Columns(v), which the stream reader, the writer, the master-data
// compiler and the dump all walk:
//
//   #define RV_FOO_COLUMNS(X) X(DATA, id) X(std::int32_t, count)
//   class RVfooDBDataCommand : public ICommand {
//    public:
//     RV_TABLE_ROW(RVfooDBDataCommand, COMMAND::fooDBData, RV_FOO_COLUMNS)
//   };
#include <cstdint>
#include <string>

#include "data/command_list.h"
#include "engine/core/math.h"

#define RV_ROW_ACCESSOR(type, name) \
  const type& name() const { return _##name; }
#define RV_ROW_VISIT(type, name) v(#name, _##name);
#define RV_ROW_FIELD(type, name) type _##name{};

#define RV_TABLE_ROW(Class, command, COLUMNS)  \
  static constexpr COMMAND kCommand = command; \
  Class() : ICommand(kCommand) {}              \
  COLUMNS(RV_ROW_ACCESSOR)                     \
  template <class V>                           \
  void Columns(V& v) {                         \
    COLUMNS(RV_ROW_VISIT)                      \
  }                                            \
  COLUMNS(RV_ROW_FIELD)
