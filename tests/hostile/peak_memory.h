// How much memory a step takes at its peak: the process's peak resident
// memory, or under the sanitizers (whose shadow memory and quarantine swamp
// that figure) the peak of the heap as their allocator counts it.
#pragma once

// Forgets the peak so far.
void ResetPeakMemory();
// How far the peak rose above the level at the last reset, in MB.
long PeakGrowthMb();
