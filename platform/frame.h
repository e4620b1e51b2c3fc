// The last frame shown by PresentFrame, as a headless run reads it back.
#pragma once

namespace platform {

// Black, and the count of presented frames back to 0.
void ResetPresented();

}  // namespace platform
