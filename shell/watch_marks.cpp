#include "shell/watch_marks.h"

#include "platform/platform.h"

namespace {

// Half-width characters advance half the text size, full-width ones all of it.
constexpr int TextSize = 40;
constexpr int SpeedMarkWidth = TextSize * 3 / 2;  // "×" and one digit
constexpr int PauseMarkWidth = TextSize * 4;      // "一時停止"
constexpr int MarkGap = TextSize / 2;
constexpr int MarkAlpha = 160;  // the field shows through

}  // namespace

void DrawWatchMarks(const Watching& how) {
  if (!how.paused && how.speed == 1) return;
  const Color white = PackColor(255, 255, 255);
  SetBlendMode(BlendAlpha, MarkAlpha);
  int left = ScreenWidth;
  if (how.speed > 1) {
    left -= SpeedMarkWidth;
    PrintTextFormatted(left, 0, white, "×%d", how.speed);
    left -= MarkGap;
  }
  if (how.paused) PrintText(left - PauseMarkWidth, 0, "一時停止", white, 0);
  SetBlendMode(BlendNone, 0);
}
