// The web page around the game, as the backend sees it. The page's script
// (web/murvello-page.js) defines the Module.murvello* functions called here.
#pragma once

#include <cstdint>

namespace platform {

// Puts 640 × 480 RGBA pixels on the page's canvas.
void PutCanvasPixels(const std::uint32_t* rgba);
// True while the page is visible and has the focus.
bool PageIsActive();
void SetPageTitle(const char* title);
// Browsers grant full screen only during a user's gesture: asked for at
// start-up, it comes with the first key press.
void RequestPageFullscreen(bool on);
// The page's audio output pulls samples from then on (once the browser allows
// it: after the first key press).
void StartPageAudio();
void StopPageAudio();
// The files the page fetches only once the title shows, all but the title's
// picture: not asked for before the first frame, then coming, then in (as
// the page's Late numbers them).
enum class LateFiles { NotAsked, Coming, In };
LateFiles PageLateFiles();

}  // namespace platform
