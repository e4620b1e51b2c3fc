// Drives the real frame loop headless, one frame at a time, with scripted keys.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/headless.h"
#include "shell/game_loop.h"

class GameDriver {
 public:
  // Starts the game headless from the working directory (which holds data/).
  explicit GameDriver(TitleEscape titleEscape = TitleEscape::Quits);
  ~GameDriver();
  GameDriver(const GameDriver&) = delete;
  GameDriver& operator=(const GameDriver&) = delete;

  // Runs one frame with exactly these keys held down; false once the frame
  // loop would end.
  bool Frame(std::initializer_list<int> keysDown = {});
  // Runs frames with the same keys held until `done` or `limit` frames.
  template <typename Done>
  int FramesUntil(Done done, int limit, std::initializer_list<int> keysDown = {}) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return i;
      Frame(keysDown);
    }
    return -1;
  }
  // Presses the key over three frames so that the next frame sees its counter at 1.
  void Press(int code);
  void PressEnter();
  // From the title screen into a chase, as a player would: the last frame
  // run is the chase's frame 0.
  void StartChase();

  // Sound calls on `handle` since the start, as (chase-independent) frame numbers.
  std::vector<int> StartsOf(int handle) const;
  std::vector<int> StopsOf(int handle) const;

 private:
  TitleEscape titleEscape_;
  std::vector<int> held_;
};

std::vector<Color> CopyFrame();
int CountPixels(const std::vector<Color>& frame, int x1, int y1, int x2, int y2, Color color);
