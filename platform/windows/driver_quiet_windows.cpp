// Windows' sound drivers write nothing on stderr: nothing to quiet.
#include "platform/desktop/driver_quiet.h"

namespace platform {

void QuietDriverErrors() {}

}  // namespace platform
