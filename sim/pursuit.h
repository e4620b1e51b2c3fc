// One frame of every officer: targeting and pursuit.
#pragma once

// The nearest free thief within 250 pixels whose bearing lies within PI/2 of
// the officer's direction of motion; the current target when none does.
void ChooseTarget(int j);

// Walls, target, heading straight at it, steering (urgent with a target) and
// the move, for each officer in index order.
void StepOfficers();
