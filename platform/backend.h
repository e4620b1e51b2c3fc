// What every backend implements, in a folder of its own beside the shared
// core (platform/desktop/, platform/web/). The core builds the game's calls
// of platform.h on these; a new backend is one folder that defines them all.
// Besides these, each backend defines PreloadImageFile, PreloadSoundFile and
// ShowProblems of platform.h.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/file_prepare.h"
#include "platform/font.h"
#include "platform/loaded.h"
#include "platform/platform.h"

namespace platform {

// The window (or the page's canvas).
// Opens it with this caption; throws std::runtime_error saying why when there is no display.
void OpenWindow(const char* title);
// Closes it; nothing when none is open.
void CloseWindow();
// Sets the caption of the open window; nothing when none is open.
void SetWindowCaption(const char* title);
// Windowed or full screen: kept for the window to come, or applied at once to an open one.
void SetFullscreenMode(bool on);
// Handles pending events; while inactive, keeps handling them and sleeps until active again or closed.
void HandleWindowEvents();
// True once the user has closed the window.
bool WindowClosed();
// Shows a frame letterboxed in the window, scaled to fit with square pixels.
void ShowInWindow(const Frame& frame);

// Game controllers, seen as keys: what they hold down joins the keyboard's in
// ReadKeyboard, so the screens' repeat rules hold for them too.
// Starts the controller support, once; controllers plugged in before or later
// arrive alike. Without it (stderr says why) the game runs on the keyboard alone.
void OpenControllers();
void CloseControllers();
// Sets to 1 the DirectInput codes of the keys the controllers hold down: A and
// Start Enter, B and Back Esc, D-pad and left stick the cursor keys, Y the
// pause key P, the right shoulder the speed key F. A backend without game
// controllers opens none and sets none.
void AddControllerKeys(std::span<unsigned char, 256> keys);

// The sound device that pulls MixFrames.
// Starts opening the default device after the first frame; with none the game runs silent.
void OpenAudioOutput();
// Closes the device, waiting for its opening to end.
void CloseAudioOutput();

// Starts what the first frame does not need, once it has been presented.
void StartAfterFirstFrame();

// Long sounds, decoded while the game goes on.
// Decodes the bytes into the clip behind `handle`; a file that fails leaves it silent and says so.
void DecodeInBackground(int handle, std::vector<std::uint8_t> bytes, std::string path);
// Returns once the clip's sound is in place (at once when it already is).
void WaitForDecode(int handle);
// Stops every decode under way, leaving its clip silent, and returns once they
// have ended (on the page, stops waiting for them).
void StopAllDecodes();

// Files read and decoded ahead of their loads (PreloadImageFile, PreloadSoundFile).
// The sprite as its load needs it: preloaded, waited for, or prepared now; remade under another key.
Loaded<Sprite> TakeSprite(const char* path, std::uint32_t colorKey);
// The sound as its load needs it: preloaded, waited for, or prepared now.
Loaded<PreparedSound> TakeSound(const char* path);
// Forgets every preload, waiting for the one under way.
void DropPreloads();

// Waits ms (> 0) on SystemClock: the thread sleeps, or the page runs on meanwhile.
void SleepOnSystemClock(int ms);

// The one text font, each glyph rendered once.
// Starts finding the font where that takes long, so that it overlaps the loading of the sounds.
void BeginFontLookup();
// Sets the text size in pixels, finding the font if need be (said once on stderr when there is none).
void SetFontSize(int pixels);
// The glyph at the current size, or nullptr when there is no usable font.
const Glyph* FindGlyph(char32_t code);
// Ascent at the current size; 0 without a font.
FontMetrics CurrentFontMetrics();
// Drops the font; the next text finds it again.
void CloseFont();

}  // namespace platform
