// The game's view of its platform: window, drawing, text, sound, keyboard,
// clock and random numbers, as flat calls on program-wide state.
// Everything here runs on the game's one thread; sound mixes behind these
// calls, on SDL's audio thread on the desktop and in the page's audio
// callbacks in the browser. Nothing in this header depends on SDL.
#pragma once

#include <cstdint>

constexpr int BackBuffer = -2;

constexpr int FilterNearest = 0;
constexpr int FilterBilinear = 1;

constexpr int BlendNone = 0;
constexpr int BlendAlpha = 1;

constexpr int PlayBack = 1;
constexpr int PlayLoop = 3;

constexpr int TextAntialiased = 2;

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

constexpr int MaxVoices = 10;

// 0x00RRGGBB.
using Color = std::uint32_t;

// Every setting (these and the drawing and text ones below) holds until
// EndLibrary, which puts back all the defaults. These are made before
// StartLibrary, which keeps them; an open window takes them at once.
int SetWindowTitle(const char* text);
// Does nothing by design: the platform writes no log file to switch off.
int SetLogOutput(int flag);
int SetImageFilter(int mode);
// 1: a 640 × 480 window; 0: borderless on the whole screen of the window's
// display. F11 and Alt+Enter switch between the two at any time; those keys
// never reach ReadKeyboard.
int ChangeWindowMode(int flag);
// The window's icon, a PNG file; the window opens without one when the file
// cannot be read. Takes effect when the window opens.
int SetWindowIcon(const char* path);

// What the platform takes from the game it carries, beyond its title: the
// name its messages begin with, the face of its text and the file that
// stands in for a font library where there is none. Made, like the settings
// above, before StartLibrary, and held until EndLibrary. A null field is empty.
struct GameSettings {
  const char* messageName;   // stderr lines read "NAME: what happened"
  const char* fontFace;      // the text's font family, when installed
  const char* fontFallback;  // else a font pattern ("monospace:lang=ja"); the face must cover its languages
  const char* glyphAtlas;    // the text's glyphs rendered ahead, for a backend without a font library
                             // and for a desktop without the face
  const char* fontPackage;   // what to install for the face, named when it is missing
};
int SetGameSettings(const GameSettings& game);

// Opens the window (or the headless screen), the sound device, the clock,
// and seeds RandomUpTo from NowMs. 0, or -1 when the window cannot be opened
// (PlatformError says why). No sound device is not a failure.
int StartLibrary();
int EndLibrary();
const char* PlatformError();
// Shows the player, who may have no terminal, what keeps the game from
// running as it should: `text` and what the platform found itself (no font
// to draw the texts with), in one message box beside the window that the
// game does not wait for. Once per start; nothing when there is nothing to
// say, when headless, or in the page.
void ShowProblems(const char* text);

// Does nothing by design: all drawing goes to the back buffer, the one
// target; 0 for BackBuffer, -1 for any other.
int SetDrawTarget(int target);
int SetColorKey(int r, int g, int b);

// Handles window events. Non-zero once the window has been closed, and on
// every later call. While the window is inactive it waits here, still
// handling events, until it is active again or must end.
int PumpMessages();

int ClearTarget();
int PresentFrame();

// Monotonic milliseconds, 0 .. 2^31 - 1, wrapping.
int NowMs();
void Sleep(int ms);

// buffer[code] = 1 where the key with that DirectInput code is down, or went
// down since the last call: a tap between two calls is not lost.
int ReadKeyboard(unsigned char buffer[256]);

// Uniform 0..n inclusive: high 32 bits of MT19937 output × (n + 1).
int RandomUpTo(int n);
// Restarts RandomUpTo from this seed, exactly as StartLibrary seeds it from NowMs.
void SeedRandom(std::uint32_t seed);

int LoadImageFile(const char* path, int flags);
int LoadSoundFile(const char* path, int voices, int unused);
// Why the latest LoadImageFile or LoadSoundFile gave -1, in a few words of
// one cause ("missing", "a folder, not a file", "a damaged PNG (...)", ...);
// empty after a load that succeeded.
const char* LastLoadFailure();
// Start reading and decoding a file ahead of its load, on the platform's own
// thread where it has one, one file after another in the order given: the
// load then finds it ready, or waits for it, and gives what it would have
// given by itself. 0, or -1 for a null path.
int PreloadImageFile(const char* path);
int PreloadSoundFile(const char* path);
int StartSound(int handle, int mode, int fromStart);
int StopSound(int handle);
// 1: every sound holds where it is, silent; 0: they all go on from there.
// Sounds started meanwhile wait too. Apart from the window's own pause.
int PauseSounds(int paused);

int SetTextSize(int size);
int SetTextType(int type);

Color PackColor(int r, int g, int b);
int FillBox(int x1, int y1, int x2, int y2, Color color, int filled);
int SetBlendMode(int mode, int param);
int DrawImage(int x, int y, int handle, int transparent);
int DrawImageRotated(int x, int y, double scale, double angle, int handle, int transparent, int mirror);
int PrintText(int x, int y, const char* text, Color color, Color edgeColor);
int PrintTextFormatted(int x, int y, Color color, const char* format, ...) __attribute__((format(printf, 4, 5)));
