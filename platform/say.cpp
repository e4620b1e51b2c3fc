#include "platform/say.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/settings.h"

namespace platform {

void Say(const char* format, ...) {
  char what[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(what, sizeof what, format, arguments);
  va_end(arguments);
  // One write a line, so lines from other threads never interleave within it.
  const std::string& name = settings.messageName;
  std::string line = name.empty() ? std::string(what) : name + ": " + what;
  line += '\n';
  std::fputs(line.c_str(), stderr);
}

}  // namespace platform
