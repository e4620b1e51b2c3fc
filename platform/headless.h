// Control of the platform for tests and tools: a run with no display and no
// sound device, where frames are read back as pixels, keys are scripted,
// time is virtual and every sound play is logged.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/platform.h"

// Call before StartLibrary; holds until EndLibrary. Frames render to a
// 640 × 480 image, no sound device is opened, NowMs starts at 0 and only
// moves through Sleep and AdvanceClock.
void UseHeadless();
bool IsHeadless();

// The last presented frame, 640 × 480 pixels of 0x00RRGGBB, row by row.
std::span<const Color> PresentedFrame();
Color ReadPixel(int x, int y);
// Writes the last presented frame as a PNG; false on failure.
bool SavePresentedFrame(const char* path);
// Number of PresentFrame calls since StartLibrary.
int PresentedFrames();
// Called by every PresentFrame once its frame can be read back, until set
// again (an empty function for none): a test drives there a whole program
// whose frame loop it does not own.
void OnHeadlessFrame(std::function<void()> hook);

// Scripted keyboard: the key with this DirectInput code stays down or up
// until set again.
void SetHeadlessKey(int code, bool down);

// A virtual game controller (SDL's virtual joystick) plugged in, in a window
// or headless; buttons and axes by SDL's game controller numbers, a button
// held or an axis pushed until set again. False when it cannot be plugged
// in or one already is. Unplugged by UnplugVirtualController or EndLibrary.
bool PlugVirtualController();
void SetVirtualControllerButton(int button, bool down);
void SetVirtualControllerAxis(int axis, int value);
void UnplugVirtualController();

// Virtual clock.
void AdvanceClock(int ms);
void SetClock(int ms);

// Makes PumpMessages report that the program must end.
void RequestQuit();

enum class SoundAction { Start, Stop };
struct SoundEvent {
  int frame;  // PresentedFrames() when the call was made
  int handle;
  SoundAction action;
  int mode;   // PlayBack or PlayLoop for Start
  int voice;  // voice taken by Start, -1 for Stop
};
// Every StartSound and StopSound on a loaded sound, in call order, in both
// modes. Only the most recent events are kept; SoundEventTotal counts all.
std::span<const SoundEvent> SoundEvents();
long SoundEventTotal();
void ClearSoundEvents();
// The kept events as text, one a line: "FRAME start HANDLE MODE VOICE" or
// "FRAME stop HANDLE"; the same from a headless run and from the web page.
// False when the file cannot be written.
bool WriteSoundLog(const char* path);
