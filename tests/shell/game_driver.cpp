/*
 * Plays the game one frame at a time for the tests. The key helpers all go through Frame, which
 * sets the key states before running the loop once; sounds and pictures are read back afterwards.
 */
#include "tests/shell/game_driver.h"

#include "shell/game_state.h"
#include "shell/keys.h"
#include "shell/start_keys.h"

GameDriver::GameDriver(TitleEscape titleEscape) : titleEscape_(titleEscape) {
  ResetGame();
  UseHeadless();
  StartUp();
  // Drops whatever start-up logged, so StartsOf and StopsOf report later calls only.
  ClearSoundEvents();
}

GameDriver::~GameDriver() { EndLibrary(); }

bool GameDriver::Frame(std::initializer_list<int> keysDown) {
  // Releases only the keys remembered in held_; one set directly through SetHeadlessKey stays as
  // it was.
  for (int code : held_) SetHeadlessKey(code, false);
  held_.assign(keysDown.begin(), keysDown.end());
  for (int code : held_) SetHeadlessKey(code, true);
  return RunFrame(titleEscape_);
}

void GameDriver::Press(int code) {
  // The released frame makes the press a fresh one: from reset counters the three frames give -1,
  // 0, 1.
  Frame({});
  Frame({code});
  Frame({code});
}

void GameDriver::PressEnter() { Press(KeyEnter); }

void GameDriver::StartChase() {
  PressKeys(StartChaseKeys, [this](int code) {
    if (code < 0) {
      Frame();
    } else {
      Frame({code});
    }
  });
}

namespace {
std::vector<int> FramesOf(int handle, SoundAction action) {
  std::vector<int> frames;
  for (const SoundEvent& e : SoundEvents()) {
    if (e.handle == handle && e.action == action) frames.push_back(e.frame);
  }
  return frames;
}
}  // namespace

std::vector<int> GameDriver::StartsOf(int handle) const { return FramesOf(handle, SoundAction::Start); }
std::vector<int> GameDriver::StopsOf(int handle) const { return FramesOf(handle, SoundAction::Stop); }

std::vector<Color> CopyFrame() {
  const auto frame = PresentedFrame();
  return {frame.begin(), frame.end()};
}

int CountPixels(const std::vector<Color>& frame, int x1, int y1, int x2, int y2, Color color) {
  int count = 0;
  // The right and bottom edges are excluded: x1 = 75 and x2 = 100 cover 25 columns.
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) count += frame[y * ScreenWidth + x] == color ? 1 : 0;
  }
  return count;
}
