// The chase's bulk arithmetic for processors with AVX2.
#include "sim/scan_lanes.h"

extern const Kernels Avx2Kernels{BulkAtan2, BulkCosSin, FindThreats, FindCandidates, NextCandidate};
