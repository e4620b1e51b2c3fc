// The chase's bulk arithmetic for any processor.
#include "sim/scan_lanes.h"

extern const Kernels PlainKernels{BulkAtan2, BulkCosSin, FindThreats, FindCandidates, NextCandidate};
