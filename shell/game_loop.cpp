#include "shell/game_loop.h"

#include <string>

#include "platform/platform.h"
#include "present/assets.h"
#include "present/data_folder.h"
#include "shell/frame_clock.h"
#include "shell/game_settings.h"
#include "shell/game_state.h"
#include "shell/screens.h"

namespace {

// Beside the catalogue's files, not one of them: the window opens without it.
constexpr char WindowIconFile[] = "data/icon.png";

Screen StepScreen(Screen current) {
  switch (current) {
    case Screen::Title: return StepTitle();
    case Screen::Setup: return StepSetup();
    case Screen::Chase: return StepChase();
  }
  return current;
}

}  // namespace

int StartUpToTitle(bool fullscreen) {
  SetWindowTitle(GameTitle);
  // The glyph atlas (the texts' stand-in for a missing font) is read from the
  // data folder in use, like the game's files.
  const std::string atlas = DataFilePath(MurvelloSettings.glyphAtlas);
  GameSettings game = MurvelloSettings;
  game.glyphAtlas = atlas.c_str();
  SetGameSettings(game);
  SetLogOutput(0);
  SetImageFilter(FilterBilinear);
  ChangeWindowMode(fullscreen ? 0 : 1);
  SetWindowIcon(DataFilePath(WindowIconFile).c_str());
  const int started = StartLibrary();
  if (started != 0) return started;
  SetDrawTarget(BackBuffer);
  SetColorKey(ColorKey.red, ColorKey.green, ColorKey.blue);
  LoadTitleImage();
  return 0;
}

void FinishStartUp() { LoadRestAndTextStyle(); }

int StartUp(bool fullscreen) {
  const int started = StartUpToTitle(fullscreen);
  if (started == 0) FinishStartUp();
  return started;
}

bool RunFrame(TitleEscape titleEscape) {
  if (PumpMessages() != 0) return false;
  if (ClearTarget() != 0) return false;
  if (titleEscape == TitleEscape::Quits && screen == Screen::Title && TitleQuits()) return false;
  Screen next = StepScreen(screen);
  while (next != screen) {
    screen = next;
    next = StepScreen(screen);
  }
  EndFrame();
  return true;
}
