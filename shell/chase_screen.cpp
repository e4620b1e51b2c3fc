#include <cstdint>

#include "platform/platform.h"
#include "present/asset_handles.h"
#include "present/field.h"
#include "shell/chase_time.h"
#include "shell/game_state.h"
#include "shell/keys.h"
#include "shell/screens.h"
#include "sim/chase_frame.h"

namespace {

constexpr std::int32_t FramesPerImage = 60;
constexpr std::int32_t GoBeepFrame = 180;
constexpr std::int32_t FadeStart = 150;
constexpr std::int32_t ChaseEnd = 300;
constexpr std::int32_t AlphaStep = 2;

// One crash sound for each capture of this frame, in the order made.
void PlayCrashSounds() {
  for (int k = 0; k < chase.latestCaptureCount; ++k) {
    StartSound(crashSounds[chase.latestCaptures[k].crashSound], PlayBack, 1);
  }
}

void DrawCountdown(std::int32_t f) {
  if (f >= CountdownEndFrame) return;
  const std::int32_t q = f / FramesPerImage;
  const std::int32_t r = f % FramesPerImage;
  const double scale = static_cast<double>(FramesPerImage - r) / FramesPerImage;
  DrawImageRotated(ScreenWidth / 2, ScreenHeight / 2, scale, 0, screenImages[q], 1, 0);
  if (r == 0) {
    StartSound(cueSounds[f / GoBeepFrame], PlayBack, 1);
  }
}

// Draws the result over the field; true once the chase is over. The
// simulation has recorded allCaughtFrame in the frame of the last capture.
bool ShowResult(std::int32_t f) {
  const Color white = PackColor(255, 255, 255);
  SetBlendMode(BlendAlpha, bannerAlpha);
  PrintText(150, 100, "全滅", white, 0);
  const ChaseTime time = ResultTime(chase.allCaughtFrame);
  PrintTextFormatted(150, 150, white, "時間：%d分%2d秒 ", time.minutes, time.seconds);
  bannerAlpha = bannerAlpha + AlphaStep;
  if (f - chase.allCaughtFrame >= FadeStart) {
    SetBlendMode(BlendAlpha, blackoutAlpha);
    FillBox(0, 0, ScreenWidth, ScreenHeight, PackColor(0, 0, 0), 1);
    blackoutAlpha = blackoutAlpha + AlphaStep;
  }
  SetBlendMode(BlendNone, 0);
  return f - chase.allCaughtFrame >= ChaseEnd;
}

// The chase ends with the music stopped and the frame counter back at 0,
// as when the last thief has been caught; the counts stay for the next one.
Screen LeaveChase() {
  StopSound(musicSound);
  chase.chaseFrame = 0;
  return Screen::Title;
}

}  // namespace

// Esc leaves at once: with a thief faster than every officer a chase may
// never end by itself.
Screen StepChase() {
  if (keyFrames[KeyEscape] == 1) return LeaveChase();
  const std::int32_t f = chase.chaseFrame;
  const std::int32_t n = StepChaseSimulation(chase, GameRandom());
  PlayCrashSounds();
  DrawField(chase);
  DrawCountdown(f);
  if (f == CountdownEndFrame) {
    StartSound(musicSound, PlayLoop, 1);
  }
  if (n > 0) {
    PrintTextFormatted(0, 0, PackColor(255, 255, 255), "残り：%d人", n);
    return Screen::Chase;
  }
  if (!ShowResult(f)) return Screen::Chase;
  return LeaveChase();
}
