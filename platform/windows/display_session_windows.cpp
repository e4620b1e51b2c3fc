// Windows always has its desktop: there is nothing to name or reach.
#include "platform/desktop/display_session.h"

namespace platform {

void PrepareDisplaySession() {}

bool OnlyX() { return false; }

std::string UnreachableDisplay() { return {}; }

void EndWhenDisplayLost() {}

}  // namespace platform
