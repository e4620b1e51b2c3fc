// The chase's bulk arithmetic, in one version per instruction set, chosen
// once by what the processor offers. Every version gives the same bits as
// the rules one agent at a time (sim/reference/): these are speed, never a
// different game.
#pragma once

#include <cstdint>

#include "sim/chase_state.h"

// Lists the kernels read in whole vectors start on the widest vector's
// boundary, so that no load straddles two cache lines.
constexpr int VectorAlignment = 64;
constexpr int WidestLanes = VectorAlignment / static_cast<int>(sizeof(double));
// The passes' records start on a page each (sim/thief_step.cpp).
constexpr int PageSize = 4096;

// Scans read positions as lists padded to whole vectors: entries from count
// up to the padded length lie far outside the field. They are widened to
// double precision once, as every difference takes them, and the targets
// and thieves' indices to the width of the differences' lanes.
constexpr int LaneCapacity = (AgentCapacity + WidestLanes - 1) / WidestLanes * WidestLanes;

inline int PaddedLength(int count) { return (count + WidestLanes - 1) / WidestLanes * WidestLanes; }

struct alignas(VectorAlignment) PaddedOfficers {
  double x[LaneCapacity];
  double y[LaneCapacity];
  std::int64_t target[LaneCapacity];
};

// Only the free thieves, in index order: late in a chase most are caught.
struct alignas(VectorAlignment) PaddedThieves {
  double x[LaneCapacity];
  double y[LaneCapacity];
  std::int64_t index[LaneCapacity];
  int count;
};

// Reach.maxUnroundedSum of each reach (sim/distance.h). Each danger reach
// lies within its threat reach, so that only threats can be in danger.
struct ThreatReaches {
  double threat;
  double pursuerThreat;
  double danger;
  double pursuerDanger;
};

// Every free thief as a key whose order is nearest first, lowest index on
// equal distances: the bits of its distance widened to a double, whose last
// CandidateIndexBits bits a float never fills, with its index in them;
// NoCandidate for those out of reach or certainly behind. Keys of doubles
// from zero to infinity keep one order as integers and as doubles, so the
// kernels compare them as the processor's vectors compare faster.
struct alignas(VectorAlignment) CandidateList {
  std::int64_t key[LaneCapacity];
  // Keys in the list, a whole number of vectors.
  int count;
  std::int64_t nearest;
};

constexpr int CandidateIndexBits = 29;
static_assert(AgentCapacity <= 1 << CandidateIndexBits);
// The bits of infinity.
constexpr std::int64_t NoCandidate = 0x7ff0000000000000;

inline int CandidateIndex(std::int64_t key) {
  return static_cast<int>(key & ((std::int64_t{1} << CandidateIndexBits) - 1));
}

struct Kernels {
  // out[k] = float(atan2(y[k], x[k])), for any doubles.
  void (*atan2)(const double* y, const double* x, float* out, int n);
  // cosOut[k] = float(cos(heading[k])), sinOut[k] = float(sin(heading[k])).
  void (*cosSin)(const float* heading, float* cosOut, float* sinOut, int n);
  // For each thief k of the list: appends (dy, dx) towards each officer
  // that threatens it, in officer order, thief after thief from dy[0] and
  // dx[0]; thief k's run from first[k] to first[k + 1] (first[count] is
  // their end), and danger[k] tells whether an officer puts it in danger.
  // Entries after the end may be overwritten up to LaneCapacity entries on.
  void (*threats)(const PaddedOfficers& officers, int officerCount, const PaddedThieves& thieves,
                  const ThreatReaches& reaches, double* dy, double* dx, int first[], bool danger[]);
  // Free thieves whose sum of squares from (x, y) is within reach (its
  // Reach.maxUnroundedSum), leaving out those certainly behind an agent
  // moving at (vx, vy): more than PI/2 + 1e-4 away from its direction of
  // motion.
  void (*candidates)(const PaddedThieves& thieves, float x, float y, float vx, float vy, double reach,
                     CandidateList& out);
  // The candidate after `after` in nearest-first order: the smallest key
  // above it, NoCandidate when none.
  std::int64_t (*nextCandidate)(const CandidateList& candidates, std::int64_t after);
};

enum class CpuPath { Plain, Avx2, Avx512 };

bool CpuRuns(CpuPath path);
// The kernels of a path the processor runs.
const Kernels& KernelsOf(CpuPath path);
const char* CpuPathName(CpuPath path);
// The best path the processor runs, or the one named by the environment
// variable MURVELLO_CPU (plain, avx2 or avx512) when it runs.
CpuPath ChosenCpuPath();

// The path in use, for every chase of the program. Read inline: the passes
// call kernels hundreds of times a frame. Changed only by UseCpuPath.
inline CpuPath activeCpuPath = ChosenCpuPath();
inline const Kernels* activeKernels = &KernelsOf(activeCpuPath);
inline const Kernels& ActiveKernels() { return *activeKernels; }
inline CpuPath ActiveCpuPath() { return activeCpuPath; }

// For tests and benchmarks, before any chase runs on other threads. Returns
// false, changing nothing, when the processor cannot run the path.
bool UseCpuPath(CpuPath path);
