#include <cstdint>

#include "platform/platform.h"
#include "present/asset_handles.h"
#include "present/field.h"
#include "shell/chase_time.h"
#include "shell/game_state.h"
#include "shell/keys.h"
#include "shell/screens.h"
#include "shell/shared_seed.h"
#include "shell/watch_marks.h"
#include "sim/capture.h"
#include "sim/chase_frame.h"
#include "sim/placement.h"

namespace {

constexpr std::int32_t FramesPerImage = 60;
constexpr std::int32_t GoBeepFrame = 180;
constexpr std::int32_t FadeStart = 150;
constexpr std::int32_t ChaseEnd = 300;
constexpr std::int32_t AlphaStep = 2;
constexpr std::int32_t TopSpeed = 8;

// The crash sounds started within one shown frame, by index.
struct CrashesHeard {
  bool started[CrashSoundCount];
};

// One crash sound for each capture of this frame, in the order made. Above
// ×1 the frames run between two shown frames add at most one start of each
// sound, so a burst of captures is heard, not stacked voice upon voice.
void PlayCrashSounds(CrashesHeard& heard) {
  for (int k = 0; k < chase.latestCaptureCount; ++k) {
    const std::int32_t sound = chase.latestCaptures[k].crashSound;
    if (watching.speed > 1 && heard.started[sound]) continue;
    heard.started[sound] = true;
    StartSound(crashSounds[sound], PlayBack, 1);
  }
}

// The countdown's beeps, at the first frame of each image, and the music
// from its end.
void PlayCues(std::int32_t f) {
  if (f < CountdownEndFrame && f % FramesPerImage == 0) {
    StartSound(cueSounds[f / GoBeepFrame], PlayBack, 1);
  }
  if (f == CountdownEndFrame) {
    StartSound(musicSound, PlayLoop, 1);
  }
}

// Runs `watching.speed` chase frames, all but the last advancing the clock
// here (the frame's end advances it past the last). The result is watched
// at ×1: the run stops in the frame of the last capture. Returns the
// number of free thieves after the last frame run.
std::int32_t RunChaseFrames() {
  CrashesHeard heard = {};
  for (std::int32_t run = 1;; ++run) {
    const std::int32_t free = StepChaseSimulation(chase, GameRandom());
    PlayCrashSounds(heard);
    PlayCues(chase.chaseFrame);
    if (free == 0) watching.speed = 1;
    if (run >= watching.speed) return free;
    chase.chaseFrame = chase.chaseFrame + 1;
  }
}

void DrawCountdown(std::int32_t f) {
  if (f >= CountdownEndFrame) return;
  const std::int32_t q = f / FramesPerImage;
  const std::int32_t r = f % FramesPerImage;
  const double scale = static_cast<double>(FramesPerImage - r) / FramesPerImage;
  DrawImageRotated(ScreenWidth / 2, ScreenHeight / 2, scale, 0, screenImages[q], 1, 0);
}

// The result over the field, with the blend parameters given.
void DrawResult(std::int32_t f, std::int32_t banner, std::int32_t blackout) {
  const Color white = PackColor(255, 255, 255);
  SetBlendMode(BlendAlpha, banner);
  PrintText(150, 100, "全滅", white, 0);
  const ChaseTime time = ResultTime(chase.allCaughtFrame);
  PrintTextFormatted(150, 150, white, "時間：%d分%2d秒 ", time.minutes, time.seconds);
  if (f - chase.allCaughtFrame >= FadeStart) {
    SetBlendMode(BlendAlpha, blackout);
    FillBox(0, 0, ScreenWidth, ScreenHeight, PackColor(0, 0, 0), 1);
  }
  SetBlendMode(BlendNone, 0);
}

// The picture of chase frame f: the field, the countdown, then the thieves
// still free or the result.
void DrawChase(std::int32_t f, std::int32_t free, std::int32_t banner, std::int32_t blackout) {
  DrawField(chase);
  DrawCountdown(f);
  if (free > 0) {
    PrintTextFormatted(0, 0, PackColor(255, 255, 255), "残り：%d人", free);
  } else {
    DrawResult(f, banner, blackout);
  }
}

// The result's texts and fade grow by one step per frame of the result.
void AdvanceResult(std::int32_t f) {
  if (f == chase.allCaughtFrame) SeedChaseResult();
  bannerAlpha = bannerAlpha + AlphaStep;
  if (f - chase.allCaughtFrame >= FadeStart) blackoutAlpha = blackoutAlpha + AlphaStep;
}

// The chase ends with the music stopped and the frame counter back at 0,
// as when the last thief has been caught; the counts stay for the next one.
Screen LeaveChase() {
  StopSound(musicSound);
  if (watching.paused) PauseSounds(0);
  watching = WatchingAtStart;
  SeedChaseEnded();
  chase.chaseFrame = 0;
  return Screen::Title;
}

bool Pressed(int key, int otherKey) { return keyFrames[key] == 1 || keyFrames[otherKey] == 1; }

// P or Space pauses and goes on; F or Tab runs ×1, ×2, ×4, ×8 in turn until
// the result. Nothing is shown yet in the chase's first frame.
void TakeWatchingKeys() {
  if (chase.chaseFrame == 0) return;
  if (Pressed(KeyP, KeySpace)) {
    watching.paused = !watching.paused;
    PauseSounds(watching.paused ? 1 : 0);
  }
  if (Pressed(KeyF, KeyTab) && chase.allCaughtFrame == 0) {
    watching.speed = watching.speed == TopSpeed ? 1 : watching.speed * 2;
  }
}

// The picture last shown, again: its frame is the one before the clock,
// which stays where it is (the frame's end would advance it).
void ShowPausedChase() {
  const std::int32_t shown = chase.chaseFrame - 1;
  const bool fading = shown - chase.allCaughtFrame >= FadeStart;
  DrawChase(shown, CountFreeThieves(chase), bannerAlpha - AlphaStep, fading ? blackoutAlpha - AlphaStep : 0);
  chase.chaseFrame = shown;
}

}  // namespace

// Esc leaves at once: with a thief faster than every officer a chase may
// never end by itself.
Screen StepChase() {
  if (keyFrames[KeyEscape] == 1) return LeaveChase();
  TakeWatchingKeys();
  if (watching.paused) {
    ShowPausedChase();
    DrawWatchMarks(watching);
    return Screen::Chase;
  }
  const std::int32_t free = RunChaseFrames();
  const std::int32_t f = chase.chaseFrame;
  DrawChase(f, free, bannerAlpha, blackoutAlpha);
  DrawWatchMarks(watching);
  if (free > 0) return Screen::Chase;
  AdvanceResult(f);
  if (f - chase.allCaughtFrame < ChaseEnd) return Screen::Chase;
  return LeaveChase();
}
