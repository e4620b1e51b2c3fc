/*
 * Settles which instruction set's kernel table the program uses. ChosenCpuPath and KernelsOf
 * supply the initial values of activeCpuPath and activeKernels during static initialisation, and
 * UseCpuPath later replaces both. CpuRuns decides what is allowed in either case.
 */
#include "sim/kernels.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern const Kernels PlainKernels;
#if defined(MURVELLO_X86_KERNELS)
extern const Kernels Avx2Kernels;
extern const Kernels Avx512Kernels;
#endif

namespace {

constexpr CpuPath Paths[] = {CpuPath::Plain, CpuPath::Avx2, CpuPath::Avx512};

CpuPath BestPath() {
  if (CpuRuns(CpuPath::Avx512)) return CpuPath::Avx512;
  if (CpuRuns(CpuPath::Avx2)) return CpuPath::Avx2;
  return CpuPath::Plain;
}

}  // namespace

CpuPath ChosenCpuPath() {
  const char* wanted = std::getenv("MURVELLO_CPU");
  if (wanted == nullptr || *wanted == '\0') return BestPath();
  for (const CpuPath path : Paths) {
    // The match is exact and case-sensitive, so "AVX2" ends at the last message and gets the best
    // path.
    if (std::strcmp(wanted, CpuPathName(path)) != 0) continue;
    if (CpuRuns(path)) return path;
    std::fprintf(stderr, "murvello: MURVELLO_CPU=%s: this processor cannot run it; using %s\n", wanted,
                 CpuPathName(BestPath()));
    return BestPath();
  }
  std::fprintf(stderr, "murvello: MURVELLO_CPU=%s: not plain, avx2 or avx512; using %s\n", wanted,
               CpuPathName(BestPath()));
  return BestPath();
}

// Hands out a reference without reading the table, so it does not depend on the tables being
// initialised first.
const Kernels& KernelsOf(CpuPath path) {
#if defined(MURVELLO_X86_KERNELS)
  if (path == CpuPath::Avx512) return Avx512Kernels;
  if (path == CpuPath::Avx2) return Avx2Kernels;
#endif
  (void)path;
  return PlainKernels;
}

bool CpuRuns(CpuPath path) {
#if defined(MURVELLO_X86_KERNELS)
  // The path is chosen during static initialisation, possibly before the
  // run-time library has looked at the processor.
  __builtin_cpu_init();
#endif
  switch (path) {
    case CpuPath::Plain: return true;
#if defined(MURVELLO_X86_KERNELS)
    case CpuPath::Avx2: return __builtin_cpu_supports("avx2");
    case CpuPath::Avx512: return __builtin_cpu_supports("avx512f");
#endif
    // Without the x86 kernels avx2 and avx512 land here, so asking for them by name falls back to
    // plain.
    default: return false;
  }
}

bool UseCpuPath(CpuPath path) {
  // Checked before either variable is written, so a refusal leaves path and table still matching.
  if (!CpuRuns(path)) return false;
  activeCpuPath = path;
  activeKernels = &KernelsOf(path);
  return true;
}

const char* CpuPathName(CpuPath path) {
  switch (path) {
    case CpuPath::Avx2: return "avx2";
    case CpuPath::Avx512: return "avx512";
    default: return "plain";
  }
}
