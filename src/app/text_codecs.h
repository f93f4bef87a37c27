#pragma once

#include <string>
#include <string_view>

namespace app {

/// Percent-encodes everything but unreserved characters, so an id cannot change the path.
std::string PercentEncode(std::string_view text);
/// True when a header can carry the text: printable ASCII without spaces.
bool HeaderSafe(std::string_view text);

}  // namespace app
