#include "tools/lab/heat_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/game_settings.h"
#include "tools/lab/counted.h"
#include "tools/lab/library_end.h"

namespace {

constexpr int MapSize = 250;
constexpr int MapTop = 76;
constexpr int LeftMapX = 56;
constexpr int RightMapX = 370;
constexpr int ScaleTop = MapTop + MapSize + 40;
constexpr int ScaleHeight = 12;
constexpr int LabelSize = 12;
constexpr int TitleSize = 16;
constexpr int TickEvery = 10;

constexpr Color Background = 0xffffff;
constexpr Color Ink = 0x202020;
constexpr Color NeverColor = 0x000000;
constexpr Color NoEdge = 0xffffff;

// A perceptual ramp from dark blue through green to yellow.
constexpr Color Ramp[] = {0x440154, 0x3b528b, 0x21918c, 0x5ec962, 0xfde725};
constexpr int RampSteps = sizeof Ramp / sizeof Ramp[0];

int Channel(Color c, int shift) { return static_cast<int>(c >> shift & 0xff); }

// t in [0, 1] along the ramp.
Color RampColor(double t) {
  const double at = std::clamp(t, 0.0, 1.0) * (RampSteps - 1);
  // The limit keeps k + 1 inside the ramp: t = 1 gives at = 4, so k is held at 3 and f = 1 yields
  // the last colour. For t = 0.6, at is 2.4 and the colour lies 0.4 of the way from Ramp[2] to
  // Ramp[3].
  const int k = std::min(static_cast<int>(at), RampSteps - 2);
  const double f = at - k;
  auto mix = [&](int shift) {
    return static_cast<int>(std::lround(Channel(Ramp[k], shift) * (1 - f) + Channel(Ramp[k + 1], shift) * f));
  };
  return PackColor(mix(16), mix(8), mix(0));
}

struct Grid {
  int columns;  // thieves
  int rows;     // officers
  int cell;     // pixels
};

Grid GridOf(const SweepPicture& p) {
  const int columns = p.lastThieves - p.firstThieves + 1;
  const int rows = p.lastOfficers - p.firstOfficers + 1;
  // The larger count decides, so cells are square and both directions fit: 60 thieves by 30
  // officers give 250 / 60 = 4 pixels, a map of 240 by 120. The lower limit of 1 keeps cells
  // visible when the division gives 0.
  return {columns, rows, std::max(1, MapSize / std::max(columns, rows))};
}

void Text(int x, int y, int size, const std::string& text) {
  SetTextSize(size);
  PrintText(x, y, text.c_str(), Ink, NoEdge);
}

// Thieves along x, officers down y (the most officers at the bottom), with
// a tick and number at the first count and every TickEvery.
void DrawAxes(const SweepPicture& p, const Grid& g, int left, const std::string& caption) {
  const int width = g.columns * g.cell;
  const int height = g.rows * g.cell;
  // The frame reaches one pixel beyond the cells on each side, as they are already drawn when the
  // axes are.
  FillBox(left - 1, MapTop - 1, left + width + 1, MapTop + height + 1, Ink, 0);
  for (int t = p.firstThieves; t <= p.lastThieves; ++t) {
    // Counts from 3 to 25 are marked at 3, 10 and 20.
    if (t != p.firstThieves && t % TickEvery != 0) continue;
    const int x = left + (t - p.firstThieves) * g.cell + g.cell / 2;
    FillBox(x, MapTop + height + 1, x + 1, MapTop + height + 5, Ink, 1);
    Text(x - 6, MapTop + height + 6, LabelSize, std::to_string(t));
  }
  for (int o = p.firstOfficers; o <= p.lastOfficers; ++o) {
    if (o != p.firstOfficers && o % TickEvery != 0) continue;
    const int y = MapTop + (o - p.firstOfficers) * g.cell + g.cell / 2;
    FillBox(left - 5, y, left - 1, y + 1, Ink, 1);
    Text(left - 24, y - 6, LabelSize, std::to_string(o));
  }
  Text(left, MapTop - 34, LabelSize, caption);
  Text(left + width / 2 - 20, MapTop + height + 20, LabelSize, "thieves");
  Text(left - 44, MapTop - 18, LabelSize, "officers");
}

void DrawCell(const Grid& g, int left, int row, int column, Color color) {
  const int x = left + column * g.cell;
  const int y = MapTop + row * g.cell;
  FillBox(x, y, x + g.cell, y + g.cell, color, 1);
}

void DrawScale(int left, const std::string& low, const std::string& high, bool withNever) {
  for (int x = 0; x < MapSize - 50; ++x) {
    // The scale is 200 pixels wide and x runs from 0 to 199, so dividing by 199 makes the last
    // column exactly the end of the ramp.
    FillBox(left + x, ScaleTop, left + x + 1, ScaleTop + ScaleHeight, RampColor(x / double(MapSize - 51)), 1);
  }
  Text(left, ScaleTop + ScaleHeight + 2, LabelSize, low);
  // Allows eight pixels a character to end the text near the scale's right end: "100 %" starts 40
  // pixels before it.
  Text(left + MapSize - 50 - 8 * static_cast<int>(high.size()), ScaleTop + ScaleHeight + 2, LabelSize, high);
  if (withNever) {
    FillBox(left + MapSize - 40, ScaleTop, left + MapSize - 28, ScaleTop + ScaleHeight, NeverColor, 1);
    Text(left + MapSize - 24, ScaleTop, LabelSize, "never");
  }
}

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f s", s);
  return text;
}

}  // namespace

bool SaveHeatMaps(const SweepPicture& p, const char* path) {
  // The platform draws the picture and its texts; the chases needed none.
  UseHeadless();
  SetGameSettings(MurvelloSettings);
  StartLibrary();
  // Declared after StartLibrary, so its destructor ends the library on each way out from here,
  // after the picture is saved.
  const LibraryEnd ends;
  const Grid g = GridOf(p);
  double longest = 0;
  // A negative median marks a cell drawn as never; starting from 0 keeps such cells out of the
  // maximum.
  for (const SweepCell& c : p.cells) longest = std::max(longest, c.medianSeconds);
  // Chase times spread over orders of magnitude: the scale is logarithmic.
  const double logLongest = std::log10(std::max(longest, 10.0));

  SetDrawTarget(BackBuffer);
  FillBox(0, 0, ScreenWidth, ScreenHeight, Background, 1);
  char title[160];
  std::snprintf(title, sizeof title, "Murvello sweep: %s per cell, at most %s (%.0f s)",
                Counted(p.seedsPerCell, "seed", "seeds").c_str(), Frames(p.maxFrames).c_str(), p.maxFrames / 60.0);
  Text(LeftMapX - 30, 8, TitleSize, title);

  for (const SweepCell& c : p.cells) {
    const int row = c.officers - p.firstOfficers;
    const int column = c.thieves - p.firstThieves;
    // Times under a second count as one second, the start of the ramp. With a longest median of
    // 1000 s, a cell of 100 s gets 2 / 3.
    const Color time =
        c.medianSeconds < 0 ? NeverColor : RampColor(std::log10(std::max(c.medianSeconds, 1.0)) / logLongest);
    DrawCell(g, LeftMapX, row, column, time);
    // A cell without chases counts as 0 instead of dividing by zero; 45 ended out of 60 give 0.25.
    const double never = c.chases == 0 ? 0 : 1.0 - static_cast<double>(c.ended) / c.chases;
    DrawCell(g, RightMapX, row, column, RampColor(never));
  }
  DrawAxes(p, g, LeftMapX, "median chase time (log scale)");
  DrawAxes(p, g, RightMapX, "share of chases never ended");
  // Undoes the logarithm, so the label shows the longest median, or 10 s when all are shorter.
  DrawScale(LeftMapX, "1 s", Seconds(std::pow(10.0, logLongest)), true);
  DrawScale(RightMapX, "0 %", "100 %", false);
  PresentFrame();
  return SavePresentedFrame(path);
}
