/*
 * Renders a score into stereo samples that loop without a seam and writes them as Ogg Vorbis.
 * RenderLoop turns each note's step into a frame and calls the Play function of its instrument,
 * which makes a mono sound with Synthesize and mixes it into the shared LoopBuffer through Place.
 * Notes are only ever added to the buffer, so they may overlap freely, and the level is set in one
 * pass after the last of them.
 */
#include "tools/assetgen/music.h"

#include <algorithm>
#include <cmath>

#include "present/asset_files.h"
#include "tools/assetgen/sound_writer.h"
#include "tools/assetgen/synth.h"

namespace assetgen {
namespace {

constexpr double Peak = 0.89;  // about -1 dB, headroom for the encoder
constexpr std::uint32_t MusicSerial = 0x4D524D01;

// The loop as a ring of stereo frames: writes past the end land at the start.
struct LoopBuffer {
  std::vector<float> frames;
  long length;

  explicit LoopBuffer(long frameCount)
      : frames(static_cast<std::size_t>(frameCount) * MusicChannels), length(frameCount) {}
  // With a length of 1000, frame 1003 lands on frame 3; a sound longer than the loop goes round
  // more than once. The frame must not be negative, as the remainder would be negative too.
  void Add(long frame, double left, double right) {
    const std::size_t at = static_cast<std::size_t>(frame % length) * MusicChannels;
    frames[at] += static_cast<float>(left);
    frames[at + 1] += static_cast<float>(right);
  }
};

// Samples of a sound `seconds` long, sample(t) at each frame's time.
template <typename Sample>
std::vector<float> Synthesize(double seconds, Sample sample) {
  // Calls sample once for each frame in rising order of time. The callers rely on this, since
  // their phases, filters and noise carry over from one call to the next.
  std::vector<float> sound(static_cast<std::size_t>(std::ceil(seconds * SampleRate)));
  for (std::size_t i = 0; i < sound.size(); ++i)
    sound[i] = static_cast<float>(sample(static_cast<double>(i) / SampleRate));
  return sound;
}

// Where a sound goes in the loop: its first frame, its gain and its stereo
// position (0 left, 1 right).
struct Placement {
  long frame;
  double gain;
  double pan;
};

// Constant-power panning: the squares of the two gains add up to gain squared at each position.
// The centre, 0.5, gives each side about 0.707 of the gain.
void Place(LoopBuffer& loop, const Placement& at, const std::vector<float>& sound) {
  const double left = at.gain * std::cos(at.pan * Pi / 2);
  const double right = at.gain * std::sin(at.pan * Pi / 2);
  for (std::size_t i = 0; i < sound.size(); ++i)
    loop.Add(at.frame + static_cast<long>(i), sound[i] * left, sound[i] * right);
}

// Fades the last `fade` seconds of a sound of `length` seconds to silence.
double Tail(double t, double length, double fade) { return std::clamp((length - t) / fade, 0.0, 1.0); }

// A square-ish lead with delayed vibrato, and a dotted-eighth echo on the other side.
void PlayLead(LoopBuffer& loop, const NoteEvent& note, long frame, double seconds, long echoDelay) {
  constexpr Envelope Shape{0.005, 0.15, 0.7, 0.06};
  constexpr double Gain = 0.16;
  constexpr double EchoGain = 0.32;
  const double hz = Frequency(note.midiNote);
  const double hold = seconds * 0.92;
  // The phase is summed up sample by sample, not computed from t, so the waveform does not jump
  // when vibrato sets in and bends the pitch. It counts cycles and is kept from 0 up to 1.
  double phase = 0.0;
  const std::vector<float> voice = Synthesize(Shape.Length(hold), [&](double t) {
    // The pitch swings by 0.4 percent, so 440 Hz moves between about 438.2 and 441.8 Hz, 5.5 times
    // a second.
    const double vibrato = t > 0.12 ? 1.0 + 0.004 * std::sin(2.0 * Pi * 5.5 * t) : 1.0;
    const double step = hz * vibrato / SampleRate;
    phase += step;
    phase -= std::floor(phase);
    return Shape.At(t, hold) * PulseWave(phase, step, 0.25);
  });
  Place(loop, {frame, Gain, 0.58}, voice);
  // The same samples serve again, at 0.16 * 0.32 = 0.0512 of full level.
  Place(loop, {frame + echoDelay, Gain * EchoGain, 0.2}, voice);
}

// Short plucked chord tones.
void PlayHarmony(LoopBuffer& loop, const NoteEvent& note, long frame, double seconds) {
  constexpr Envelope Shape{0.004, 0.1, 0.0, 0.04};
  constexpr double Gain = 0.075;
  const double step = Frequency(note.midiNote) / SampleRate;
  const double hold = seconds * 0.8;
  // A filter of its own for each note, so that no state leaks from one note into the next.
  LowPass soften(2500.0);
  double phase = 0.0;
  Place(loop, {frame, Gain, 0.4}, Synthesize(Shape.Length(hold), [&](double t) {
          phase += step;
          phase -= std::floor(phase);
          return Shape.At(t, hold) * soften(SawWave(phase, step));
        }));
}

void PlayBass(LoopBuffer& loop, const NoteEvent& note, long frame, double seconds) {
  constexpr Envelope Shape{0.003, 0.2, 0.75, 0.02};
  constexpr double Gain = 0.3;
  const double step = Frequency(note.midiNote) / SampleRate;
  // The release takes the last 0.02 seconds, so the sound ends with the note instead of running
  // into the next one.
  const double hold = seconds - 0.02;
  LowPass round(900.0);
  double phase = 0.0;
  Place(loop, {frame, Gain, 0.5}, Synthesize(Shape.Length(hold), [&](double t) {
          phase += step;
          phase -= std::floor(phase);
          return Shape.At(t, hold) * round(0.6 * SawWave(phase, step) + 0.4 * PulseWave(phase, step, 0.5));
        }));
}

// A sine falling from 155 Hz to 45 Hz.
void PlayKick(LoopBuffer& loop, long frame, double gain) {
  constexpr double Length = 0.35;
  double phase = 0.0;
  Place(loop, {frame, gain, 0.5}, Synthesize(Length, [&](double t) {
          // The pitch starts at 155 Hz and is down to about 85 Hz after 0.035 seconds. Summing the
          // phase keeps the sweep smooth.
          phase += (45.0 + 110.0 * std::exp(-t / 0.035)) / SampleRate;
          const double attack = std::min(1.0, t / 0.001);
          return attack * std::exp(-t / 0.2) * Tail(t, Length, 0.02) * std::sin(2.0 * Pi * phase);
        }));
}

// The noise comes by value, so drawing from it advances only this copy.
void PlaySnare(LoopBuffer& loop, long frame, double gain, Noise noise) {
  constexpr double Length = 0.25;
  HighPass crisp(1200.0);
  Place(loop, {frame, gain, 0.47}, Synthesize(Length, [&](double t) {
          const double attack = std::min(1.0, t / 0.001);
          const double rattle = crisp(noise.Next()) * std::exp(-t / 0.08);
          const double skin = 0.6 * std::sin(2.0 * Pi * 185.0 * t) * std::exp(-t / 0.05);
          return attack * Tail(t, Length, 0.02) * (rattle + skin);
        }));
}

void PlayHat(LoopBuffer& loop, long frame, double gain, double decay, Noise noise) {
  // After five decay times the level is down to about 0.7 percent, and Tail takes away the rest. A
  // decay of 0.06 rings for 0.3 seconds, one of 0.022 for 0.11.
  const double length = decay * 5.0;
  HighPass thin(7000.0);
  Place(loop, {frame, gain, 0.62}, Synthesize(length, [&](double t) {
          const double attack = std::min(1.0, t / 0.0005);
          return attack * Tail(t, length, 0.01) * std::exp(-t / decay) * thin(noise.Next());
        }));
}

}  // namespace

std::vector<float> RenderLoop(const Score& score) {
  // A step is a quarter of a beat: at tempo 120 it lasts 0.125 seconds.
  const double stepSeconds = 60.0 / score.tempo / 4.0;
  // Each position is rounded from the start of the song, so rounding errors do not add up over the
  // steps.
  const auto frameOf = [&](int step) { return static_cast<long>(std::lround(step * stepSeconds * SampleRate)); };
  constexpr int EchoSteps = 3;
  LoopBuffer loop(frameOf(score.totalSteps));
  for (const NoteEvent& note : score.notes) {
    const long frame = frameOf(note.step);
    const double seconds = note.steps * stepSeconds;
    // Each drum hit has noise of its own, the same on every run.
    const Noise noise(static_cast<std::uint32_t>(note.step) * 2654435761u +
                      static_cast<std::uint32_t>(note.instrument));
    const double accent = note.accented ? 1.3 : 1.0;
    switch (note.instrument) {
      case Instrument::Lead: PlayLead(loop, note, frame, seconds, frameOf(EchoSteps)); break;
      case Instrument::Harmony: PlayHarmony(loop, note, frame, seconds); break;
      case Instrument::Bass: PlayBass(loop, note, frame, seconds); break;
      case Instrument::Kick: PlayKick(loop, frame, 0.55 * accent); break;
      case Instrument::Snare: PlaySnare(loop, frame, 0.3 * accent, noise); break;
      case Instrument::Hat: PlayHat(loop, frame, 0.1 * accent, note.accented ? 0.06 : 0.022, noise); break;
    }
  }

  // One factor serves both channels, which keeps the stereo balance: a loudest sample of 1.6
  // scales everything by 0.89 / 1.6, about 0.556.
  float loudest = 0.0f;
  for (float s : loop.frames) loudest = std::max(loudest, std::abs(s));
  for (float& s : loop.frames) s = static_cast<float>(s * Peak / loudest);
  // A member of a local object is not moved on return by itself; without std::move the whole loop
  // would be copied.
  return std::move(loop.frames);
}

void WriteMusic(const std::filesystem::path& sourceDir, const std::filesystem::path& dataDir) {
  const Score score = LoadScore(sourceDir / "music" / "theme.txt");
  WriteSound(dataDir / FileName(MusicSoundFile), RenderLoop(score),
             {OggVorbis, MusicChannels, SampleRate, MusicSerial});
}

}  // namespace assetgen
