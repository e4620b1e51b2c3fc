// UTF-8 text as the wide text of the system's calls.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::wstring WideFromUtf8(std::string_view text);

}  // namespace platform
