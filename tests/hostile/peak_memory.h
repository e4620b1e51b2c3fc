// The process's peak resident memory, reset between measurements.
#pragma once

// Forgets the peak so far (through /proc/self/clear_refs).
void ResetPeakMemory();
// How far the peak rose above the resident memory at the last reset, in MB.
long PeakGrowthMb();
// False under the sanitizers, whose shadow memory and quarantine swamp the
// figure, or where the kernel cannot reset the peak.
bool PeakMemoryIsMeaningful();
