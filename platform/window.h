// The game's one window: opening, events, focus, and showing frames.
#pragma once

#include "platform/canvas.h"

namespace platform {

// Throws std::runtime_error saying why when there is no display to open on.
void OpenWindow(const char* title);
void CloseWindow();
void SetWindowCaption(const char* title);
// Kept for the window to come, or applied at once to an open one.
void SetFullscreenMode(bool on);

// Handles pending events; while the window is inactive, keeps handling them
// and sleeps until it is active again or has been closed. Nothing without a window.
void HandleWindowEvents();
bool WindowClosed();

// Shows a frame letterboxed in the window, scaled to fit with square pixels.
void ShowInWindow(const Frame& frame);

}  // namespace platform
