/*
 * Runs one frame of the setup screen: StepSetup draws first and reads the key counters after, so a
 * change made in this frame shows in the next one drawn. Left and right edit the counts in the
 * shared chase directly, and Enter on the decide row places the agents and hands over to the
 * chase.
 */
#include <cstdint>

#include "platform/platform.h"
#include "present/asset_handles.h"
#include "shell/game_state.h"
#include "shell/keys.h"
#include "shell/screens.h"
#include "shell/shared_seed.h"
#include "sim/placement.h"

namespace {

constexpr int RowCount = 3;
constexpr int DecideRow = 2;
constexpr int RowSpacing = 50;
constexpr int CursorTop = 150;
constexpr int BlinkPeriod = 60;
constexpr int WidePhaseEnd = 30;

// The arrows spread apart (wide) and close in (narrow) every 60 frames.
constexpr const char* WideCursor = "←　　   　　　→";
constexpr const char* NarrowCursor = "←　　 　　　→";
constexpr int WideCursorX = 75;
constexpr int NarrowCursorX = 100;

void Click() { StartSound(cueSounds[ClickSoundIndex], PlayBack, 1); }

void DrawSetup() {
  const Color white = PackColor(255, 255, 255);
  PrintText(50, 20, "警察と泥棒の数の設定", white, 0);
  PrintTextFormatted(150, 150, white, "警察 %3d人", chase.officerCount);
  PrintTextFormatted(150, 200, white, "泥棒 %3d人", chase.thiefCount);
  PrintText(150, 250, "決定", white, 0);
  const int cursorY = CursorTop + RowSpacing * cursorRow;
  // The chase's clock times the blinking here: remainders 0 to 30 show the wide arrows, 31 to 59
  // the narrow ones.
  if (chase.chaseFrame % BlinkPeriod <= WidePhaseEnd) {
    PrintText(WideCursorX, cursorY, WideCursor, white, 0);
  } else {
    PrintText(NarrowCursorX, cursorY, NarrowCursor, white, 0);
  }
}

std::int32_t* CountOnRow(std::int32_t row) {
  if (row == 0) return &chase.officerCount;
  if (row == 1) return &chase.thiefCount;
  return nullptr;
}

// A step out of range leaves the count alone, 50 + 1 for example, yet the click sounds all the
// same, on the decide row too.
void ChangeCount(int delta) {
  std::int32_t* count = CountOnRow(cursorRow);
  if (count != nullptr && *count + delta >= MinAgents && *count + delta <= MaxAgents) {
    *count = *count + delta;
  }
  Click();
}

}  // namespace

Screen StepSetup() {
  DrawSetup();
  // The cursor goes back to its first row, as every visit starts there.
  if (keyFrames[KeyEscape] == 1) {
    cursorRow = 0;
    return Screen::Title;
  }
  if (KeyFires(keyFrames[KeyUp])) {
    // Adding RowCount first keeps the remainder from going negative: from row 0, (0 + 3 - 1) % 3
    // gives 2.
    cursorRow = (cursorRow + RowCount - 1) % RowCount;
    Click();
  }
  if (KeyFires(keyFrames[KeyDown])) {
    cursorRow = (cursorRow + 1) % RowCount;
    Click();
  }
  if (KeyFires(keyFrames[KeyLeft])) ChangeCount(-1);
  if (KeyFires(keyFrames[KeyRight])) ChangeCount(+1);
  if (EnterPressed() && cursorRow == DecideRow) {
    // Uses up a pending seed, so that a later chase no longer counts as the seed's.
    SeedChaseStarted();
    PlaceAgents(chase, GameRandom());
    bannerAlpha = 0;
    blackoutAlpha = 0;
    cursorRow = 0;
    return Screen::Chase;
  }
  return Screen::Setup;
}
