/*
 * Turns the text of the recipe table into Recipes, line by line. Split breaks a line into bare
 * words and key=value pairs, the first word picks the branch of ParseRecipes that reads it, and
 * settings the branch did not ask for are refused. An effect stays open from its head line to its
 * "end", and the layer lines between are added to it. The first error ends the parse with its line
 * number; checks that need the whole table come after the last line.
 */
#include "tools/soundgen/recipe.h"

#include <charconv>
#include <map>
#include <set>
#include <sstream>

namespace soundgen {
namespace {

std::optional<Wave> ParseWave(const std::string& w) {
  static const std::map<std::string, Wave> kWaves = {{"square", Wave::Square}, {"triangle", Wave::Triangle},
                                                     {"saw", Wave::Saw},       {"sine", Wave::Sine},
                                                     {"noise", Wave::Noise}};
  auto it = kWaves.find(w);
  if (it == kWaves.end()) return std::nullopt;
  return it->second;
}

// Semitones above C. Sharps and flats of the same pitch share a number; spellings outside the
// table, such as Cb, are refused.
std::optional<int> ParseKey(const std::string& k) {
  static const std::map<std::string, int> kKeys = {
      {"C", 0}, {"C#", 1}, {"Db", 1}, {"D", 2}, {"D#", 3}, {"Eb", 3}, {"E", 4}, {"F", 5}, {"F#", 6},
      {"Gb", 6}, {"G", 7}, {"G#", 8}, {"Ab", 8}, {"A", 9}, {"A#", 10}, {"Bb", 10}, {"B", 11}};
  auto it = kKeys.find(k);
  if (it == kKeys.end()) return std::nullopt;
  return it->second;
}

// The whole string has to be used up, so "12x", an empty value and "+5" all fail. The decimal sign
// is a point whatever the locale.
bool ParseFloat(const std::string& s, float& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

struct Fields {
  std::vector<std::string> words;             // bare words, in order
  std::map<std::string, std::string> values;  // key=value
};

// Cuts at the first '=', so a value may hold another one. A key given twice keeps its last value.
// Blanks separate fields, so "key = D" does not set key.
Fields Split(const std::string& line) {
  Fields f;
  std::istringstream in(line);
  std::string w;
  while (in >> w) {
    if (auto eq = w.find('='); eq != std::string::npos)
      f.values[w.substr(0, eq)] = w.substr(eq + 1);
    else
      f.words.push_back(w);
  }
  return f;
}

}  // namespace

std::optional<Recipes> ParseRecipes(const std::string& text, const std::string& fileName, std::string* error) {
  Recipes table;
  std::vector<Recipe>& out = table.sounds;
  std::set<std::string> names;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  // Points at the last element of out. Growing the vector could leave it dangling, which is why
  // the branches that add a recipe refuse to run while an effect is open.
  Recipe* open = nullptr;
  // Reports at lineNo, so the checks after the loop set lineNo first to point at the right line.
  // The caller may pass a null error.
  auto fail = [&](const std::string& why) {
    if (error) *error = fileName + ":" + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // A comment starts with '#' at the line's start or after a blank (F#5 is a note).
    for (std::size_t i = 0; i < raw.size(); ++i)
      if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
        raw.resize(i);
        break;
      }
    Fields f = Split(raw);
    if (f.words.empty() && f.values.empty()) continue;
    if (f.words.empty()) return fail("a line must start with a word");
    const std::string& head = f.words[0];
    // Gathered afresh for each line, as its branch asks for settings, and compared with what the
    // line holds at the bottom of the loop.
    std::set<std::string> allowed;
    // Fails on a missing required key or a malformed number. A missing optional key succeeds and
    // leaves the target at its default, which the caller's range check then sees. The key counts
    // as allowed whether or not the line has it.
    auto number = [&](const char* key, float& target, bool required) -> bool {
      allowed.insert(key);
      auto it = f.values.find(key);
      if (it == f.values.end()) return !required;
      return ParseFloat(it->second, target);
    };

    if (head == "level") {
      if (open) return fail("\"" + open->name + "\" has no \"end\"");
      static const std::set<std::string> kKinds = {"music", "impact", "interface", "jingle"};
      if (f.words.size() != 2 || !kKinds.count(f.words[1]))
        return fail("expected: level <music|impact|interface|jingle> loudness=<LUFS> peak=<dBFS>");
      LevelTarget target;
      if (!number("loudness", target.loudness, true) || target.loudness < -70 || target.loudness > 0)
        return fail("loudness=<-70..0 LUFS> needed");
      if (!number("peak", target.peak, true) || target.peak < -40 || target.peak > 0) return fail("peak=<-40..0 dBFS> needed");
      // emplace does not overwrite, so a repeated kind is caught here.
      if (!table.levels.emplace(f.words[1], target).second) return fail("a second level for " + f.words[1]);
    } else if (head == "music" || head == "effect") {
      if (open) return fail("\"" + open->name + "\" has no \"end\"");
      if (f.words.size() != 2) return fail("expected: " + head + " <name> key=value...");
      // Music and effects share one set of names.
      if (!names.insert(f.words[1]).second) return fail("a second recipe for " + f.words[1]);
      Recipe r;
      r.name = f.words[1];
      r.line = lineNo;
      r.music = head == "music";
      if (r.music) {
        MusicRecipe& m = r.musicRecipe;
        // This assignment replaces the set, so it has to come before the calls to number, which
        // add their keys to it.
        allowed = {"key", "mode", "style", "lead", "form"};
        if (!f.values.count("key") || !ParseKey(f.values["key"])) return fail("music needs key=<C..B>");
        m.key = *ParseKey(f.values["key"]);
        if (f.values.count("mode")) m.mode = f.values["mode"];
        static const std::set<std::string> kModes = {"major", "minor", "dorian", "phrygian", "harmonic", "mixolydian", "lydian"};
        if (!kModes.count(m.mode)) return fail("unknown mode " + m.mode);
        if (f.values.count("style")) m.style = f.values["style"];
        static const std::set<std::string> kStyles = {"battle", "boss", "eerie", "calm", "cheerful", "fanfare", "tense", "title"};
        if (!kStyles.count(m.style)) return fail("unknown style " + m.style);
        if (f.values.count("form")) m.form = f.values["form"];
        if (m.form != "arch" && m.form != "drop" && m.form != "intro") return fail("form must be arch, drop or intro");
        if (f.values.count("lead")) {
          auto w = ParseWave(f.values["lead"]);
          if (!w || *w == Wave::Noise) return fail("lead must be square, triangle, saw or sine");
          m.lead = *w;
        }
        float seed = 1;
        if (!number("tempo", m.tempo, true) || m.tempo < 40 || m.tempo > 240) return fail("tempo=<40..240> needed");
        if (!number("seed", seed, true) || seed < 0) return fail("seed=<whole number> needed");
        m.seed = static_cast<std::uint32_t>(seed);
        // The piece may run longer than this: RenderMusicStems rounds up to whole blocks of eight
        // bars and makes at least 32 bars.
        if (!number("seconds", m.minSeconds, false) || m.minSeconds < 1 || m.minSeconds > 300) return fail("seconds must be 1..300");
        out.push_back(r);
      } else {
        // RenderEffect feeds the echo back into itself, so the factor must stay below 1 for the
        // repeats to die away: 0.3 gives 0.3, 0.09, 0.027.
        if (!number("echo", r.effect.echo, false) || r.effect.echo < 0 || r.effect.echo >= 1) return fail("echo must be in [0, 1)");
        allowed.insert("kind");
        // A missing kind reads as an empty string, which the next check refuses.
        r.effect.kind = f.values["kind"];
        if (r.effect.kind != "impact" && r.effect.kind != "interface" && r.effect.kind != "jingle")
          return fail("an effect needs kind=impact, interface or jingle");
        out.push_back(r);
        // Taken after the push, because the layers must go into the copy in the vector and not
        // into the local r.
        open = &out.back();
      }
    } else if (head == "end") {
      if (!open) return fail("\"end\" without an effect");
      if (open->effect.layers.empty()) return fail(open->name + " has no layers");
      open = nullptr;
      continue;
    } else if (head == "tone" || head == "noise" || head == "arp") {
      if (!open) return fail(head + " outside an effect");
      Layer l;
      l.kind = head == "tone" ? Layer::Kind::Tone : head == "noise" ? Layer::Kind::Noise : Layer::Kind::Arp;
      // Index of the first word not yet used: 1 after "noise", 2 after "tone square", so "flat" is
      // found in either case.
      std::size_t bare = 1;
      if (l.kind != Layer::Kind::Noise) {
        // The wave may be noise here, which gives noise held at a pitch, unlike a noise layer with
        // its sweeping filter.
        if (f.words.size() < 2 || !ParseWave(f.words[1])) return fail(head + " needs a wave");
        l.wave = *ParseWave(f.words[1]);
        bare = 2;
      }
      for (std::size_t i = bare; i < f.words.size(); ++i) {
        if (f.words[i] == "flat") l.flat = true;
        else return fail("unknown word " + f.words[i]);
      }
      if (!number("start", l.start, true) || l.start < 0) return fail("start=<seconds> needed");
      if (!number("length", l.length, true) || l.length <= 0 || l.length > 10) return fail("length=<seconds> needed");
      if (!number("gain", l.gain, true) || l.gain < 0 || l.gain > 2) return fail("gain=<0..2> needed");
      if (!number("duty", l.duty, false) || l.duty <= 0 || l.duty >= 1) return fail("duty must be in (0, 1)");
      if (!number("attack", l.attack, false) || l.attack <= 0) return fail("attack must be above 0");
      if (!number("vibrato", l.vibrato, false) || l.vibrato < 0) return fail("vibrato must be 0 or more");
      if (l.kind == Layer::Kind::Arp) {
        allowed.insert("notes");
        // "C5,,E5" fails on its empty note. A missing list yields no notes and is caught after the
        // loop. A blank after a comma never gets here, as Split would have made the next note a
        // bare word.
        std::istringstream notes(f.values["notes"]);
        std::string note;
        while (std::getline(notes, note, ',')) {
          float hz = NoteFrequency(note);
          if (hz <= 0) return fail("not a note: " + note);
          l.notes.push_back(hz);
        }
        if (l.notes.empty()) return fail("arp needs notes=C5,E5,...");
      } else {
        // Asked for on noise layers alone, so highpass on a tone ends up as an unknown setting.
        if (l.kind == Layer::Kind::Noise &&
            (!number("highpass", l.highpass, false) || l.highpass < 0 || l.highpass >= kRate / 2))
          return fail("highpass must be 0 to half the rate");
        // Both ends of the sweep must be above 0, since RenderEffect raises their ratio to a
        // power.
        if (!number("from", l.from, true) || l.from <= 0) return fail("from=<Hz> needed");
        // Without "to" the pitch or cut-off stays where it starts.
        l.to = l.from;
        if (!number("to", l.to, false) || l.to <= 0) return fail("to must be above 0 Hz");
      }
      open->effect.layers.push_back(l);
    } else {
      return fail("unknown line kind " + head);
    }
    // Runs after the branch has read its settings, so a misspelt optional key is reported instead
    // of quietly leaving the default.
    for (auto& [k, v] : f.values)
      if (!allowed.count(k)) return fail("unknown setting " + k);
  }
  if (open) {
    // Points the error at the effect's head line instead of the end of the file.
    lineNo = open->line;
    return fail("\"" + open->name + "\" has no \"end\"");
  }
  // Done after the last line, so level lines may stand anywhere in the table. The lookup of levels
  // in main relies on this check.
  for (const Recipe& r : out) {
    const std::string kind = r.music ? "music" : r.effect.kind;
    if (!table.levels.count(kind)) {
      lineNo = r.line;
      return fail("no \"level " + kind + "\" line for " + r.name);
    }
  }
  return table;
}

}  // namespace soundgen
