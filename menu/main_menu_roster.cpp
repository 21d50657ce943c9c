/*
 * Keeps one table of window factories indexed by slot number. Registrations fill it, factory()
 * reads it, and an Override swaps one entry for its lifetime and then puts the saved factory back.
 */
#include "menu/main_menu_roster.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Entry {
  RVMainMenuRoster::Factory factory;
  std::string where;
};

// The table is a function-local static, so it exists on first use even when a static Registration
// in another source file runs early.
std::array<Entry, RVMainMenuRoster::kSlotCount>& Entries() {
  static std::array<Entry, RVMainMenuRoster::kSlotCount> entries;
  return entries;
}

}  // namespace

RVMainMenuRoster::Registration::Registration(SLOT slot, Factory factory, const char* file, int line) {
  Entry& e = Entries()[static_cast<int>(slot)];
  const std::string where = std::string(file) + ":" + std::to_string(line);
  if (e.factory) {
    // Two windows for one slot: the roster cannot choose, so the program does not start.
    std::fprintf(stderr, "hub roster slot %s is registered twice: %s and %s\n", RVMainMenuRoster::slot(slot).name,
                 e.where.c_str(), where.c_str());
    std::exit(EXIT_FAILURE);
  }
  e.factory = std::move(factory);
  e.where = where;
}

const RVMainMenuRoster::Factory& RVMainMenuRoster::factory(SLOT slot) { return Entries()[static_cast<int>(slot)].factory; }

RVMainMenuRoster::Override::Override(SLOT slot, Factory factory) : _slot(slot) {
  Entry& e = Entries()[static_cast<int>(slot)];
  _saved = std::move(e.factory);
  e.factory = std::move(factory);
}

// Overrides of the same slot must end in reverse order to restore the first factory.
RVMainMenuRoster::Override::~Override() { Entries()[static_cast<int>(_slot)].factory = std::move(_saved); }
