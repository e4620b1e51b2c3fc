// The music as a note list, read from a text score.
//
// A score holds "tempo BPM", sections and one "song" line:
//   section NAME BARS        starts a section of BARS bars of 16 steps each
//   VOICE TOKENS... [*N]     adds to VOICE in that section; *N repeats the line
//   song NAME NAME ...       the order in which sections play
// Melodic voices (lead, harmony, bass) take NOTE:STEPS tokens, where NOTE is a
// name with octave (A4, C#5, Bb3), several joined by '+' for a chord, or '-'
// for a rest. Drum voices (kick, snare, hat) take one character per step:
// 'x' a hit, 'X' an accented hit, '.' nothing. A voice shorter than its
// section repeats to fill it, so its length must divide the section's.
#pragma once

#include <filesystem>
#include <vector>

namespace assetgen {

constexpr int StepsPerBar = 16;

enum class Instrument { Lead, Harmony, Bass, Kick, Snare, Hat };

struct NoteEvent {
  Instrument instrument;
  int step;      // start, in sixteenth notes from the start of the song
  int steps;     // length
  int midiNote;  // pitch of melodic notes
  bool accented;
};

struct Score {
  int tempo = 0;       // beats (quarter notes) per minute
  int totalSteps = 0;  // length of the song
  std::vector<NoteEvent> notes;
};

// Throws with the file and line on a malformed score.
Score LoadScore(const std::filesystem::path& path);

}  // namespace assetgen
