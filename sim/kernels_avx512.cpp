// The chase's bulk arithmetic for processors with AVX512.
#include "sim/exact_maths_lanes.h"
#include "sim/scan_lanes.h"

extern const Kernels Avx512Kernels{BulkAtan2, BulkCosSin, FindThreats, FindCandidates};
