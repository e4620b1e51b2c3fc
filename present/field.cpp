/*
 * Paints the chase from back to front: the background, the caught thieves, the free ones, then the
 * officers, so that a later layer covers an earlier one. Caught thieves are turned to their
 * heading; the other agents are drawn at angle 0.
 */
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

void DrawField(const ChaseState& chase) {
  FillBox(0, 0, ScreenWidth, ScreenHeight, PackColor(FieldGrey, FieldGrey, FieldGrey), 1);
  // Separate passes keep free thieves above caught ones, whatever their order in the array.
  for (int i = 0; i < chase.thiefCount; ++i) {
    const ThiefRecord& thief = chase.thieves[i];
    if (thief.caught == 1) DrawSprite(thief.motion, thief.motion.heading, caughtThiefImage);
  }
  for (int i = 0; i < chase.thiefCount; ++i) {
    const ThiefRecord& thief = chase.thieves[i];
    if (thief.caught == 0) DrawSprite(thief.motion, 0.0, thiefImage);
  }
  for (int j = 0; j < chase.officerCount; ++j) {
    DrawSprite(chase.officers[j].motion, 0.0, officerImage);
  }
}
