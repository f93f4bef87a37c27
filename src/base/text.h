#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace base {

enum class Language { English, Spanish };

/// A text the player sees: always both forms, the Spanish one shown on a Spanish system.
struct Text {
    std::string english;
    std::string spanish;

    Text() = default;
    Text(std::string en, std::string es) : english(std::move(en)), spanish(std::move(es)) {}
    /// A text that reads the same in both languages, such as a number.
    static Text Same(const std::string& both) { return {both, both}; }

    [[nodiscard]] const std::string& In(Language language) const {
        return language == Language::Spanish ? spanish : english;
    }
    friend bool operator==(const Text&, const Text&) = default;
};

}  // namespace base
