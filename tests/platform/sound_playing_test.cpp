// LoadSoundFile, voices in turn, StopSound and the bounded event log.
#include <algorithm>

#include "platform/mixer.h"
#include "tests/platform/fixtures.h"

namespace {

// Plays sounds on the headless library and reads back what happened from the event log, which
// every play and stop here feeds. Tests load a generated wave or Vorbis file, start and stop it by
// handle, then compare the voices, frames and modes recorded; one test mixes frames itself and
// looks at the samples.
class SoundTest : public HeadlessTest {
 protected:
  int LoadWave(int voices, const WaveShape& shape = {}) {
    return LoadSoundFile(WriteFile("sound.wav", EncodeWave(shape)).c_str(), voices, -1);
  }

  // Voice of each logged event, oldest first. Stops are listed too, as -1, so a result can hold
  // more entries than there were plays.
  static std::vector<int> VoicesTaken() {
    std::vector<int> voices;
    for (const SoundEvent& event : SoundEvents()) voices.push_back(event.voice);
    return voices;
  }
};

TEST_F(SoundTest, LoadsWaveAndVorbisFiles) {
  for (const WaveShape& shape : {WaveShape{8, 1}, WaveShape{8, 2}, WaveShape{16, 1}, WaveShape{16, 2}}) {
    EXPECT_GE(LoadWave(3, shape), 0) << shape.bits << " bit, " << shape.channels << " channels";
  }
  EXPECT_GE(LoadSoundFile(WriteFile("tone.ogg", EncodeVorbis(2, 44100, 8820)).c_str(), 3, -1), 0);
  EXPECT_GE(LoadSoundFile(WriteFile("tone22.ogg", EncodeVorbis(1, 22050, 4410)).c_str(), 3, -1), 0);
}

TEST_F(SoundTest, LongSoundDecodedInTheBackgroundPlaysFromItsStart) {
  // Long enough to decode in the background; StartSound waits for it.
  const int music = LoadWave(3, {16, 2, 44100, 6 * 44100});
  ASSERT_GE(music, 0);
  ASSERT_EQ(StartSound(music, PlayLoop, 1), 0);
  // Two samples per frame, left and right, so this holds 2,048 frames.
  std::vector<std::int16_t> heard(2 * 2048);
  platform::MixFrames(heard);
  // The square wave at a quarter of full scale, from its first frame on.
  EXPECT_NEAR(*std::max_element(heard.begin(), heard.end()), 8192, 2);
}

TEST_F(SoundTest, DamagedOrMissingFilesGiveMinusOne) {
  const Bytes wave = EncodeWave({});
  const Bytes ogg = EncodeVorbis(1, 22050, 4410);
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"garbage", Bytes(500, 0x11)},
      {"wave header only", Bytes(wave.begin(), wave.begin() + 20)},
      {"ogg cut short", Bytes(ogg.begin(), ogg.begin() + 60)},
      {"png", EncodePng(PngKind::Rgb, 1, 1, {0})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoadSoundFile(WriteFile("bad.snd", c.bytes).c_str(), 3, -1), -1) << c.name;
  }
  EXPECT_EQ(LoadSoundFile(PathFor("missing.ogg").c_str(), 3, -1), -1);
  EXPECT_EQ(LoadSoundFile(nullptr, 3, -1), -1);
}

TEST_F(SoundTest, PlaysTakeTheVoicesInTurn) {
  const int sound = LoadWave(3);
  ASSERT_GE(sound, 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(StartSound(sound, PlayBack, 1), 0);
  // The fourth play finds all three voices used once and goes back to voice 0.
  EXPECT_EQ(VoicesTaken(), (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(SoundTest, VoiceCountIsHeldToOneToTen) {
  // A count of 0 is raised to 1 and 50 lowered to 10. The first sound therefore logs voice 0
  // twice, and the second runs through 0 to 9 before its eleventh play returns to 0.
  const int one = LoadWave(0);
  const int ten = LoadWave(50);
  for (int i = 0; i < 2; ++i) StartSound(one, PlayBack, 1);
  for (int i = 0; i < 11; ++i) StartSound(ten, PlayBack, 1);
  EXPECT_EQ(VoicesTaken(), (std::vector<int>{0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
}

TEST_F(SoundTest, EventsRecordFrameModeAndStops) {
  const int sound = LoadWave(3);
  const int other = LoadWave(3);
  StartSound(sound, PlayLoop, 1);
  PresentFrame();
  PresentFrame();
  StartSound(other, PlayBack, 1);
  EXPECT_EQ(StopSound(sound), 0);
  // An unknown mode is refused and leaves no event, which is why the log below holds three entries
  // and not four.
  EXPECT_EQ(StartSound(sound, 7, 1), -1);

  const auto events = SoundEvents();
  ASSERT_EQ(events.size(), 3U);
  EXPECT_EQ(events[0].frame, 0);
  EXPECT_EQ(events[0].handle, sound);
  EXPECT_EQ(events[0].action, SoundAction::Start);
  EXPECT_EQ(events[0].mode, PlayLoop);
  // Two frames were presented between the first play and this one.
  EXPECT_EQ(events[1].frame, 2);
  EXPECT_EQ(events[1].handle, other);
  EXPECT_EQ(events[1].mode, PlayBack);
  EXPECT_EQ(events[2].action, SoundAction::Stop);
  // A stop addresses the sound as a whole, so it names no single voice.
  EXPECT_EQ(events[2].voice, -1);
  ClearSoundEvents();
  EXPECT_TRUE(SoundEvents().empty());
  EXPECT_EQ(SoundEventTotal(), 0);
}

TEST_F(SoundTest, StopThenPlayContinuesTheTurn) {
  const int sound = LoadWave(3);
  StartSound(sound, PlayBack, 1);
  StopSound(sound);
  StartSound(sound, PlayBack, 1);
  // The stop does not reset the turn: the next play takes voice 1, not 0.
  EXPECT_EQ(VoicesTaken(), (std::vector<int>{0, -1, 1}));
}

TEST_F(SoundTest, LogKeepsOnlyTheNewestEventsInOrder) {
  const int sound = LoadWave(3);
  constexpr int Plays = 5000;
  for (int i = 0; i < Plays; ++i) StartSound(sound, PlayBack, 1);
  EXPECT_EQ(SoundEventTotal(), Plays);
  const auto voices = VoicesTaken();
  ASSERT_EQ(voices.size(), 4096U);
  // 5000 - 4096 = 904 events have been dropped, so the oldest one kept is play 904, on voice 904 %
  // 3 = 1.
  const int firstKept = Plays - 4096;
  for (std::size_t i = 0; i < voices.size(); ++i) ASSERT_EQ(voices[i], (firstKept + static_cast<int>(i)) % 3) << i;
  StartSound(sound, PlayBack, 1);
  // One more play pushes out the oldest event and lands at the back, on voice 5000 % 3 = 2.
  EXPECT_EQ(VoicesTaken().back(), Plays % 3);
}

}  // namespace
