// atan2, cos and sin as the chase takes them: the exact value rounded to
// double, then to float, as float(glibc's function) gives. Evaluated by the
// project's own double-double arithmetic, never the platform's maths
// library, so every machine gives the same bits. Slow (a microsecond or so):
// the bulk kernels call these only for the rare lanes they cannot settle.
#pragma once

float ExactAtan2(double y, double x);
void ExactCosSin(float heading, float& cosine, float& sine);
