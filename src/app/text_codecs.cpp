/*
 * Fits text for a URL path or a header, working on single bytes, so a multi-byte UTF-8 character
 * becomes several escapes.
 */
#include "app/text_codecs.h"

#include <array>
#include <cctype>

namespace app {

std::string PercentEncode(std::string_view text) {
    static constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first: a space, 0x20, becomes %20.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool HeaderSafe(std::string_view text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // This also refuses line breaks, which would end the header.
        if (c <= 0x20 || c >= 0x7f) return false;
    }
    return true;
}

}  // namespace app
