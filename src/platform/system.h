#pragma once

#include <string>

#include "engine/services.h"

namespace platform {

/// Language from the locale, reachability, version and the browser, on a desktop.
class DesktopSystem : public engine::System {
public:
    [[nodiscard]] base::Language language() const override;
    /// With every server on this machine the network counts as reachable, even with none.
    [[nodiscard]] bool Reachable() const override;
    [[nodiscard]] std::string Version() const override;
    void OpenUrl(const std::string& url) override;

    bool onlyLoopback = true;
};

/// Has large buffers, as pictures are read and scaled through, given straight from the system and
/// handed back to it when let go: left to itself the allocator takes them from its heap once the
/// first is handed back, and the holes they leave stay the game's.
void ReturnLargeBuffers();
/// Raises the number of files that the process may hold at once towards what the system allows,
/// as servers do: the built-in save service takes many connections, and the game's own files and
/// connections share the same table.
void RaiseDescriptorLimit();
/// The language that a set of locale variables asks for; "es..." is Spanish.
base::Language LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);
/// True when the address is fit to hand to a browser: http or https, and not empty.
bool OpenableUrl(const std::string& url);

}  // namespace platform
