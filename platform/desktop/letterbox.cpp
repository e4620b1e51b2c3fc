/*
 * Sizes the picture in whole pixels, then splits the space left over evenly.
 */
#include "platform/desktop/letterbox.h"

#include <algorithm>

#include "platform/platform.h"

namespace platform {

PictureArea Letterbox(int width, int height) {
  // 1920 × 1080 gives min(3, 2) = 2, hence 1280 × 960 at (320, 60).
  const int whole = std::min(width / ScreenWidth, height / ScreenHeight);
  int fitW = ScreenWidth * whole;
  int fitH = ScreenHeight * whole;
  if (whole == 0) {
    fitW = width;
    fitH = width * ScreenHeight / ScreenWidth;
    if (fitH > height) {
      fitH = height;
      fitW = height * ScreenWidth / ScreenHeight;
    }
  }
  return {(width - fitW) / 2, (height - fitH) / 2, fitW, fitH};
}

}  // namespace platform
