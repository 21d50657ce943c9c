/*
 * Builds the opcode table at compile time from the header's list and looks opcodes up by value or
 * by name. Both lookups return pointers into that one constant table, so callers may keep them and
 * must not free them. Lookup by value indexes the table directly and relies on the compile-time
 * order check.
 */
#include "title/tutorial/tutorial_token.h"

namespace {

constexpr RVTutorialOpcode MakeOpcode(TUTORIAL_EVENT event, std::string_view name,
                                      std::initializer_list<RVTokenKind> operands) {
  RVTutorialOpcode op{event, name, {}, static_cast<int>(operands.size())};
  int i = 0;
  // Slots past the operand count stay Empty; a fourth operand would overrun the array of three and
  // fail to compile.
  for (RVTokenKind k : operands) op.operands[static_cast<std::size_t>(i++)] = k;
  return op;
}

using enum RVTokenKind;
#define RV_OPCODE_ROW(n, v, ...) MakeOpcode(TUTORIAL_EVENT::n, #n, {__VA_ARGS__}),
constexpr RVTutorialOpcode kOpcodes[] = {RV_TUTORIAL_EVENT_IDS(RV_OPCODE_ROW)};
#undef RV_OPCODE_ROW

// The table is indexed by value.
constexpr bool InValueOrder() {
  // A Tap row with value 2 at index 1 would compare 2 with 1 and stop the build.
  for (std::size_t i = 0; i < std::size(kOpcodes); ++i)
    if (static_cast<std::size_t>(kOpcodes[i].event) != i) return false;
  return true;
}
static_assert(InValueOrder(), "opcodes are listed by value from 0 without a gap");

}  // namespace

std::string_view RVTokenKindName(RVTokenKind kind) {
  switch (kind) {
    case Empty: return "an empty slot";
    case Message: return "a line (MSG)";
    case Event: return "an opcode";
    case Bool: return "a bool (true or false)";
    case Float: return "seconds (a decimal number)";
    case Vector: return "a vector (x, y, z)";
    case String: return "a name in double quotes";
    case Data: return "a DATA name";
    case Tutorial: return "a TUTORIAL name";
    case TutorialId: return "a TUTORIAL_ID name";
    case EventArg: return "a TUTORIAL_EVENT_ARG name";
    case Mana: return "a MANA_TYPE name";
    case Int: return "an integer";
  }
  return "an unknown kind";
}

std::span<const RVTutorialOpcode> RVTutorialOpcodes() { return kOpcodes; }

const RVTutorialOpcode* RVFindOpcode(std::int32_t value) {
  // With rows 0 to 30, 30 finds End, while -1 and 31 give null.
  if (value < 0 || static_cast<std::size_t>(value) >= std::size(kOpcodes)) return nullptr;
  return &kOpcodes[value];
}

const RVTutorialOpcode* RVFindOpcode(std::string_view name) {
  // The match is exact, including case.
  for (const RVTutorialOpcode& op : kOpcodes)
    if (op.name == name) return &op;
  return nullptr;
}
