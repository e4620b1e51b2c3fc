// The last frame shown by PresentFrame.
#pragma once

#include "platform/canvas.h"

namespace platform {

const Frame& PresentedPixels();

// Black, and the count of presented frames back to 0.
void ResetPresented();

}  // namespace platform
