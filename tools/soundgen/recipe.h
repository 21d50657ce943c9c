#pragma once
// The recipe table of the game's sounds (content/sound/sounds.txt).
//
//   # a comment (a "#" at the start of a line or after a blank)
//   level <music|impact|interface|jingle> loudness=-16 peak=-1
//   music <SOUND name> key=D mode=minor tempo=92 style=title seed=40 lead=triangle [form=arch] [seconds=30]
//   effect <SOUND name> kind=<impact|interface|jingle> [echo=0.3]
//     tone <wave> start=0 length=0.05 from=988 [to=988] gain=0.4 [duty=0.25] [attack=0.004] [vibrato=0] [flat]
//     noise start=0 length=0.2 from=8000 [to=500] gain=0.5 [attack=0.004] [highpass=0] [flat]
//     arp <wave> start=0 length=0.06 gain=0.3 notes=C5,E5,G5 [duty=0.5] [vibrato=0]
//   end
//
// A level line sets how loud every sound of its kind is made: its loudness in LUFS (K-weighted,
// integrated over a piece of music, the loudest 400 ms of an effect) under a ceiling on its sample
// peak in dBFS. Every kind a sound uses needs its level line. A layer's gains set its balance
// against the other layers of its effect; the level sets the whole.
//
// Waves: square, triangle, saw, sine, noise. Keys: C, C#, Db, D, ... B. Modes: major, minor,
// dorian, phrygian, harmonic, mixolydian, lydian. Styles: battle, boss, eerie, calm, cheerful,
// fanfare, tense, title. Forms: arch, drop, intro (tools/soundgen/synth.h). Every sound of the sound table needs exactly one recipe; its clip is
// Sound/BGM/<name>.wav for music and Sound/SE/<name>.wav for effects.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/soundgen/synth.h"

namespace soundgen {

struct Recipe {
  std::string name;
  bool music = false;
  int line = 0;
  MusicRecipe musicRecipe;
  EffectRecipe effect;
};

struct Recipes {
  std::vector<Recipe> sounds;
  std::map<std::string, LevelTarget> levels;  // by kind: music, impact, interface, jingle
};

// The recipes of a table's text; nullopt with `error` ("sounds.txt:12: ...") on a bad line.
std::optional<Recipes> ParseRecipes(const std::string& text, const std::string& fileName, std::string* error);

}  // namespace soundgen
