#include "present/field.h"

#include "platform/platform.h"
#include "present/asset_handles.h"
#include "sim/chase_state.h"

namespace {

constexpr int FieldGrey = 64;

// Truncation toward zero, as a sprite sits on the pixel its agent is in.
void DrawSprite(const Motion& m, double angle, int image) {
  DrawImageRotated(static_cast<int>(m.x), static_cast<int>(m.y), 1.0, angle, image, 1, 0);
}

}  // namespace

void DrawField() {
  FillBox(0, 0, ScreenWidth, ScreenHeight, PackColor(FieldGrey, FieldGrey, FieldGrey), 1);
  for (int i = 0; i < thiefCount; ++i) {
    if (thieves[i].caught == 1) DrawSprite(thieves[i].motion, thieves[i].motion.heading, caughtThiefImage);
  }
  for (int i = 0; i < thiefCount; ++i) {
    if (thieves[i].caught == 0) DrawSprite(thieves[i].motion, 0.0, thiefImage);
  }
  for (int j = 0; j < officerCount; ++j) {
    DrawSprite(officers[j].motion, 0.0, officerImage);
  }
}
