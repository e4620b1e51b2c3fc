/*
 * Takes memory and thread figures from the process's status entries and counts open files by
 * listing /proc/self/fd.
 */
#include <dirent.h>

#include "bench/process_usage.h"
#include "tools/support/proc_status.h"

const char OpenFilesName[] = "fds";

namespace {

int OpenFiles() {
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return -1;
  // Skips "." and ".."; with 0, 1 and 2 open, the listing's descriptor makes 4, so 3 is returned.
  int count = 0;
  while (const dirent* entry = readdir(dir)) count += entry->d_name[0] != '.';
  closedir(dir);
  return count - 1;  // the listing's own
}

}  // namespace

ProcessUsage MeasureProcess() { return {ProcessStatusKb("VmRSS"), OpenFiles(), ProcessStatusKb("Threads")}; }

long PeakRssKb() { return ProcessStatusKb("VmHWM"); }
