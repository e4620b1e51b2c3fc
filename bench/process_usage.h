// What the running process holds, as the system sees it: resident memory,
// open files (Linux) or handles (Windows), threads.
#pragma once

struct ProcessUsage {
  long rssKb;
  int openFiles;
  long threads;
};

// How the system names what openFiles counts: "fds" or "handles".
extern const char OpenFilesName[];

ProcessUsage MeasureProcess();
// The most resident memory the process has held so far.
long PeakRssKb();
