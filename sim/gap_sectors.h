// A shortcut to the widest gap of a long list of bearings, without sorting.
#pragma once

#include "sim/chase_state.h"
#include "sim/gaps.h"

// Lists this long are worth the shortcut.
constexpr int SectorsFrom = 16;

constexpr int SectorCount = 64;
// No gap inside a sector is wider, roundings included.
constexpr float SectorLimit = static_cast<float>(TwoPi / SectorCount * 1.001);

// The bearings go into equal sectors by an index that never decreases with
// the bearing, so each sector's bearings are consecutive in the sorted order
// and the gaps inside a sector are no wider than a sector (plus roundings,
// covered by a margin). When a gap between sectors is wider than that, the
// widest gap, and a runner-up wider than SectorLimit, lie between sectors, where this meets them in the
// sorted order: the same best and runner-up as ChooseGapsSorted.
//
// Wraps the bearings as it goes; false when no gap between sectors is surely
// the widest, and best and runnerUp are then to be chosen again. At most
// AgentCapacity bearings: one per officer.
bool ChooseGapsBySector(float bearings[], int count, Gap& best, Gap& runnerUp);
