// Ends the platform when a command leaves, at its end or by an error, so that
// no background decode outlives the sounds it decodes into.
#pragma once

#include "platform/platform.h"

struct LibraryEnd {
  LibraryEnd() = default;
  LibraryEnd(const LibraryEnd&) = delete;
  LibraryEnd& operator=(const LibraryEnd&) = delete;
  ~LibraryEnd() { EndLibrary(); }
};
