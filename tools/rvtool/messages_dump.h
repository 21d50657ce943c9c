#pragma once
// rvtool messages dump [FILE]: every record of a message file as "0xID<TAB>NAME<TAB>TEXT", one a
// line, ids ascending; line breaks and tabs in a text are written as \n and \t. FILE is a
// message file ("build/resources/Messages/msg99"); without it every message file of the resource
// folder is dumped in file-number order. A record whose id has no name shows "-" as its name.
#include <iosfwd>
#include <string>

// Answers the exit code: 0, or 1 when a file is missing or damaged (reported on `err`).
int RunMessagesDump(const std::string& file, const std::string& resourceDir, std::ostream& out,
                    std::ostream& err);
