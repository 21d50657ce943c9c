#pragma once
// The tutorial scripts' tokens. A script is a flat array of tokens: lines the guide says (a
// message id, standing alone) and opcodes (TUTORIAL_EVENT), each followed at once by its
// operands, one token each, of exactly the kinds the opcode table below gives.
//
// The opcode table is the one list of opcodes: the enum, its names, the script compiler
// (script_parser.cpp) and the interpreter (tutorial_manager.cpp) all take it from here.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "common/message_id.h"
#include "data/data_id.h"
#include "data/enum_names.h"
#include "data/master_types.h"
#include "data/tutorial_id.h"
#include "engine/core/math.h"
#include "title/tutorial/tutorial_api.h"

// What a token holds.
enum class RVTokenKind : std::uint8_t {
  Empty,
  Message,     // MSG: a line of the guide
  Event,       // TUTORIAL_EVENT: an opcode
  Bool,
  Float,       // seconds
  Vector,      // a local position in UI units
  String,      // a scene object's name or a battler's actor name
  Data,        // DATA: a card
  Tutorial,    // TUTORIAL: a script
  TutorialId,  // TUTORIAL_ID: a clear flag
  EventArg,    // TUTORIAL_EVENT_ARG
  Mana,        // MANA_TYPE
  Int,
};

// The name of a kind as the compiler's messages say it ("a bool", "a TUTORIAL name").
std::string_view RVTokenKindName(RVTokenKind kind);

// Opcode, value, operand kinds in order.
#define RV_TUTORIAL_EVENT_IDS(X)                                                               \
  X(Start, 0, Bool)                                                                           \
  X(Tap, 1)                                                                                   \
  X(In, 2)                                                                                    \
  X(Out, 3)                                                                                   \
  X(Open, 4)                                                                                  \
  X(Close, 5)                                                                                 \
  X(SetPosition, 6, Vector)                                                                   \
  X(ResetPosition, 7)                                                                         \
  X(SetFromAndTo, 8, Vector, Vector)                                                          \
  X(ResetFromAndTo, 9)                                                                        \
  X(SetFlip, 10, Bool)                                                                        \
  X(SetBaloonPos, 11, Vector)                                                                 \
  X(ResetBaloonPos, 12)                                                                       \
  X(CloseMessage, 13)                                                                         \
  X(Active, 14, String)                                                                       \
  X(Deactive, 15, String)                                                                     \
  X(Spawn, 16, String, Data, Vector)                                                          \
  X(SpawnWait, 17, String, Tutorial)                                                          \
  X(Mana, 18, Mana)                                                                           \
  X(CardBegin, 19)                                                                            \
  X(CardEnabled, 20, Bool)                                                                    \
  X(CardChange, 21, Bool)                                                                     \
  X(SetEnabledAction, 22, Bool)                                                               \
  X(SetEnabledSequence, 23, Bool)                                                             \
  X(FadeIn, 24)                                                                               \
  X(FadeOut, 25)                                                                              \
  X(Event, 26, EventArg)                                                                      \
  X(GetDiamond, 27, Int)                                                                      \
  X(SetClear, 28, TutorialId)                                                                 \
  X(Wait, 29, Float)                                                                          \
  X(End, 30, Bool, Bool)

#define RV_TUTORIAL_EVENT_ENUMERATOR(n, v, ...) n = v,
enum class TUTORIAL_EVENT : std::int32_t { RV_TUTORIAL_EVENT_IDS(RV_TUTORIAL_EVENT_ENUMERATOR) };
#undef RV_TUTORIAL_EVENT_ENUMERATOR

struct RVTutorialOpcode {
  TUTORIAL_EVENT event;
  std::string_view name;
  std::array<RVTokenKind, 3> operands;
  int operandCount;
};

// The opcode of a value, or null for a value no opcode has (the interpreter stops there).
const RVTutorialOpcode* RVFindOpcode(std::int32_t value);
const RVTutorialOpcode* RVFindOpcode(std::string_view name);
std::span<const RVTutorialOpcode> RVTutorialOpcodes();

struct RVTutorialToken {
  RVTokenKind kind = RVTokenKind::Empty;
  std::int32_t value = 0;  // MSG, TUTORIAL_EVENT, the enums, int; bool as 0 or 1
  engine::Vec3 vector{};   // a vector; a float in x
  std::string_view text{};

  static constexpr RVTutorialToken Message(MSG m) { return {RVTokenKind::Message, static_cast<std::int32_t>(m)}; }
  static constexpr RVTutorialToken Op(TUTORIAL_EVENT e) { return {RVTokenKind::Event, static_cast<std::int32_t>(e)}; }
  static constexpr RVTutorialToken Bool(bool b) { return {RVTokenKind::Bool, b ? 1 : 0}; }
  static constexpr RVTutorialToken Float(float f) { return {RVTokenKind::Float, 0, {f, 0, 0}}; }
  static constexpr RVTutorialToken Vector(engine::Vec3 v) { return {RVTokenKind::Vector, 0, v}; }
  static constexpr RVTutorialToken String(std::string_view s) { return {RVTokenKind::String, 0, {}, s}; }
  static constexpr RVTutorialToken Data(DATA d) { return {RVTokenKind::Data, static_cast<std::int32_t>(d)}; }
  static constexpr RVTutorialToken Tutorial(TUTORIAL t) { return {RVTokenKind::Tutorial, static_cast<std::int32_t>(t)}; }
  static constexpr RVTutorialToken TutorialId(TUTORIAL_ID t) {
    return {RVTokenKind::TutorialId, static_cast<std::int32_t>(t)};
  }
  static constexpr RVTutorialToken EventArg(TUTORIAL_EVENT_ARG a) {
    return {RVTokenKind::EventArg, static_cast<std::int32_t>(a)};
  }
  static constexpr RVTutorialToken Mana(MANA_TYPE m) { return {RVTokenKind::Mana, static_cast<std::int32_t>(m)}; }
  static constexpr RVTutorialToken Int(std::int32_t n) { return {RVTokenKind::Int, n}; }

  bool asBool() const { return value != 0; }
  float asFloat() const { return vector.x; }
  template <class E>
  E as() const {
    return static_cast<E>(value);
  }
  friend bool operator==(const RVTutorialToken&, const RVTutorialToken&) = default;
};

// Names of the tutorial enums, for the compiler, the tools and the log.
#define RV_TUTORIAL_ENUM_TABLE(E, LIST)                                    \
  template <>                                                              \
  struct RVEnumTable<E> {                                                  \
    using ENUM_T = E;                                                      \
    static std::span<const RVEnumEntry<E>> entries() {                     \
      static constexpr RVEnumEntry<E> kEntries[] = {LIST(RV_TUTORIAL_ENUM_ENTRY)}; \
      return kEntries;                                                     \
    }                                                                      \
    static constexpr std::string_view typeName = #E;                       \
  };
#define RV_TUTORIAL_ENUM_ENTRY(n, v, ...) {static_cast<ENUM_T>(v), #n},
RV_TUTORIAL_ENUM_TABLE(TUTORIAL, RV_TUTORIAL_IDS)
RV_TUTORIAL_ENUM_TABLE(TUTORIAL_EVENT_ARG, RV_TUTORIAL_EVENT_ARG_IDS)
RV_TUTORIAL_ENUM_TABLE(TUTORIAL_EVENT, RV_TUTORIAL_EVENT_IDS)
#undef RV_TUTORIAL_ENUM_ENTRY
#undef RV_TUTORIAL_ENUM_TABLE
