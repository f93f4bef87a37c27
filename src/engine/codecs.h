#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Base64 with the standard alphabet and padding.
std::string Base64(std::string_view bytes);

}  // namespace engine
