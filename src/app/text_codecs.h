#pragma once

#include <string>
#include <string_view>

namespace app {

/// Percent-encodes everything but unreserved characters, so an id cannot change the path.
std::string PercentEncode(std::string_view text);
/// A form body of name=value pairs, each percent-encoded.
std::string FormField(std::string_view name, std::string_view value);
/// True when a header can carry the text: printable ASCII without spaces.
bool HeaderSafe(std::string_view text);

}  // namespace app
