// The chase's bulk arithmetic for processors with AVX512.
//
// GCC 12's AVX-512 header starts many intrinsics from a deliberately
// undefined vector and then warns that it may be used uninitialised.
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "sim/scan_lanes.h"

extern const Kernels Avx512Kernels{BulkAtan2, BulkCosSin, FindThreats, FindCandidates, NextCandidate};
