/*
 * Turns a text score into a flat note list in two stages. While lines are read, a callback
 * collects sections, in which notes are held per voice with steps counted from the start of that
 * voice. Once reading is over, the song order is walked and the sections are laid end to end, with
 * shorter voices repeated to fill them. Steps are therefore shifted twice: first into the voice,
 * then into the song. Bad input ends the load with an exception, so no partial score is returned.
 */
#include "tools/assetgen/score.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/path_text.h"
#include "tools/assetgen/text_source.h"

namespace assetgen {
namespace {

constexpr std::pair<const char*, Instrument> VoiceNames[] = {
    {"lead", Instrument::Lead}, {"harmony", Instrument::Harmony}, {"bass", Instrument::Bass},
    {"kick", Instrument::Kick}, {"snare", Instrument::Snare},     {"hat", Instrument::Hat},
};

bool IsDrum(Instrument instrument) {
  return instrument == Instrument::Kick || instrument == Instrument::Snare || instrument == Instrument::Hat;
}

// A voice's notes within one pass of its line, steps counted from its start.
struct Voice {
  std::vector<NoteEvent> notes;
  int steps = 0;
};

// The length comes from the bar count, not from the voices; whether the two fit is checked only
// when the song is laid out.
struct Section {
  int steps = 0;
  std::map<Instrument, Voice> voices;
};

// Gives the MIDI number, or nothing unless the name is a letter A to G, an optional # or b, and
// one octave digit. A4 gives 12 * (4 + 1) + 9 = 69 and Bb3 gives 12 * 4 + 10 = 58. The semitone
// may leave 0..11 and still come out right: B#4 is 60 + 12 = 72, the same as C5.
std::optional<int> ParseNote(const std::string& name) {
  static constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = Semitones[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return std::nullopt;
  return 12 * (name[at] - '0' + 1) + semitone;
}

void AddMelodicToken(Voice& voice, Instrument instrument, const std::string& token, const SourcePlace& place) {
  const std::size_t colon = token.find(':');
  int steps = 0;
  if (colon != std::string::npos) steps = std::atoi(token.c_str() + colon + 1);
  // A missing colon leaves steps at 0, so this one test rejects that as well as zero, negative and
  // non-numeric lengths.
  if (steps <= 0) place.Fail("expected NOTE:STEPS, got " + token);
  const std::string pitches = token.substr(0, colon);
  if (pitches != "-") {
    std::istringstream chord(pitches);
    for (std::string name; std::getline(chord, name, '+');) {
      const std::optional<int> midi = ParseNote(name);
      if (!midi) place.Fail("not a note: " + name);
      // Chord notes share one start because voice.steps moves on only after the loop: A4+C#5:4
      // adds two notes at the same step, then advances by 4. A rest adds no note but still
      // advances.
      voice.notes.push_back({instrument, voice.steps, steps, *midi, false});
    }
  }
  voice.steps += steps;
}

void AddDrumToken(Voice& voice, Instrument instrument, const std::string& token, const SourcePlace& place) {
  for (char mark : token) {
    if (mark == 'x' || mark == 'X')
      voice.notes.push_back({instrument, voice.steps, 1, 0, mark == 'X'});
    else if (mark != '.')
      place.Fail(std::string("drum steps are x, X or .: ") + mark);
    // Silent steps count too, as they place the later hits: "x..X" adds hits at offsets 0 and 3,
    // the second accented, and lengthens the voice by 4.
    ++voice.steps;
  }
}

void AddVoiceLine(Section& section, Instrument instrument, std::istringstream& words, const SourcePlace& place) {
  // The line is gathered on its own first, so the repeat count applies to the whole of it wherever
  // the * token stands.
  Voice line;
  int repeats = 1;
  for (std::string token; words >> token;) {
    if (token[0] == '*')
      repeats = std::atoi(token.c_str() + 1);
    else if (IsDrum(instrument))
      AddDrumToken(line, instrument, token, place);
    else
      AddMelodicToken(line, instrument, token, place);
  }
  if (repeats <= 0) place.Fail("a line repeats at least once");
  Voice& voice = section.voices[instrument];
  for (int r = 0; r < repeats; ++r) {
    for (NoteEvent note : line.notes) {
      // Each copy starts where the voice now ends. A 16-step line with *2, added to a voice of 16
      // steps, lands at 16 and 32 and leaves the voice 48 steps long.
      note.step += voice.steps;
      voice.notes.push_back(note);
    }
    voice.steps += line.steps;
  }
}

}  // namespace

Score LoadScore(const std::filesystem::path& path) {
  Score score;
  std::map<std::string, Section> sections;
  // Points into the map; std::map keeps its elements in place when others are inserted, so the
  // pointer stays valid as sections are added.
  Section* current = nullptr;
  std::vector<std::string> song;
  ForEachSourceLine(path, [&](const std::string& line, const SourcePlace& place) {
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "tempo") {
      if (!(words >> score.tempo) || score.tempo <= 0) place.Fail("expected: tempo BPM");
      return;
    }
    if (keyword == "section") {
      std::string name;
      int bars = 0;
      if (!(words >> name >> bars) || bars <= 0) place.Fail("expected: section NAME BARS");
      // Must come before the lookup below, since operator[] would create the section and the
      // duplicate could no longer be told apart.
      if (sections.contains(name)) place.Fail("section given twice: " + name);
      current = &sections[name];
      current->steps = bars * StepsPerBar;
      return;
    }
    if (keyword == "song") {
      for (std::string name; words >> name;) song.push_back(name);
      return;
    }
    for (const auto& [voiceName, instrument] : VoiceNames) {
      if (keyword == voiceName) {
        if (!current) place.Fail("a voice line before any section");
        AddVoiceLine(*current, instrument, words, place);
        return;
      }
    }
    place.Fail("unknown keyword: " + keyword);
  });

  const auto fail = [&](const std::string& why) {
    throw std::runtime_error(platform::Utf8FromPath(path) + ": " + why);
  };
  if (score.tempo == 0) fail("no tempo");
  if (song.empty()) fail("no song line");
  for (const std::string& name : song) {
    const auto found = sections.find(name);
    if (found == sections.end()) fail("the song names an unknown section: " + name);
    const Section& section = found->second;
    for (const auto& [instrument, voice] : section.voices) {
      // The zero test comes first to keep the modulo from dividing by zero; a voice line without
      // tokens creates such a voice. A voice longer than its section also fails, as the remainder
      // is then the section's own length.
      if (voice.steps == 0 || section.steps % voice.steps != 0) {
        fail("in section " + name + " a voice's length does not divide the section's");
      }
      // A 16-step voice in a 64-step section is copied at 0, 16, 32 and 48. Notes come out grouped
      // by section, then by instrument in enum order, so the list is not sorted by step.
      for (int start = 0; start < section.steps; start += voice.steps) {
        for (NoteEvent note : voice.notes) {
          note.step += score.totalSteps + start;
          score.notes.push_back(note);
        }
      }
    }
    score.totalSteps += section.steps;
  }
  return score;
}

}  // namespace assetgen
