#include "platform/web/page.h"

#include <emscripten.h>

#include "platform/platform.h"

// clang-format off
EM_JS(void, murvello_put_canvas, (const std::uint32_t* rgba, int bytes), {
  Module.murvelloPutCanvas(HEAPU8.subarray(rgba, rgba + bytes));
});
EM_JS(int, murvello_page_active, (), { return Module.murvelloPageActive() ? 1 : 0; });
EM_JS(void, murvello_set_title, (const char* title), { document.title = UTF8ToString(title); });
EM_JS(void, murvello_request_fullscreen, (int on), { Module.murvelloRequestFullscreen(on != 0); });
EM_JS(void, murvello_start_audio, (), { Module.murvelloStartAudio(); });
EM_JS(void, murvello_stop_audio, (), { Module.murvelloStopAudio(); });
EM_JS(int, murvello_late_files, (), { return Module.murvelloLateFiles(); });
// clang-format on

namespace platform {

void PutCanvasPixels(const std::uint32_t* rgba) {
  murvello_put_canvas(rgba, ScreenWidth * ScreenHeight * static_cast<int>(sizeof *rgba));
}
bool PageIsActive() { return murvello_page_active() != 0; }
void SetPageTitle(const char* title) { murvello_set_title(title); }
void RequestPageFullscreen(bool on) { murvello_request_fullscreen(on ? 1 : 0); }
void StartPageAudio() { murvello_start_audio(); }
void StopPageAudio() { murvello_stop_audio(); }
LateFiles PageLateFiles() { return static_cast<LateFiles>(murvello_late_files()); }

}  // namespace platform
