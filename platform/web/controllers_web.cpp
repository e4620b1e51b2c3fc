// The page reads no game controller: the keyboard alone plays it.
#include "platform/backend.h"

namespace platform {

void OpenControllers() {}
void CloseControllers() {}
void AddControllerKeys(std::span<unsigned char, 256> /*keys*/) {}

}  // namespace platform
