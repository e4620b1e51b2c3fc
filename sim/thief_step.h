// One frame of every free thief.
#pragma once

// An officer within 100 pixels, or the thief's pursuer within 200.
bool IsInDanger(int i);

// Walls, escape heading, steering (urgent when in danger) and the move, for
// each free thief in index order.
void StepThieves();
