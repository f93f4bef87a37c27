#include "platform/system.h"

#include <SDL2/SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/version.h"

namespace platform {

void ReturnLargeBuffers() {
#ifdef __GLIBC__
    // Past a picture's size only; what a frame takes and gives back stays in the heap, which keeps
    // some room rather than growing and shrinking each frame.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
}

void RaiseDescriptorLimit() {
    // Enough for every place of the save service and the game besides; no more: what the game
    // starts, such as the browser, inherits the limit, and some programs close every descriptor
    // up to it as they start.
    constexpr rlim_t kEnough = 4096;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= kEnough) return;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? kEnough : std::min(limit.rlim_max, kEnough);
    setrlimit(RLIMIT_NOFILE, &limit);
}

base::Language LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* v : {lcAll, lcMessages, lang}) {
        if (v == nullptr || *v == '\0') continue;
        const std::string s(v);
        return s.starts_with("es") ? base::Language::Spanish : base::Language::English;
    }
    return base::Language::English;
}

bool OpenableUrl(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

base::Language DesktopSystem::language() const {
    static const base::Language chosen =
        LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    return chosen;
}

bool DesktopSystem::Reachable() const {
    if (onlyLoopback) return true;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        const unsigned flags = a->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) up = true;
    }
    freeifaddrs(list);
    return up;
}

std::string DesktopSystem::Version() const { return kVersion; }

void DesktopSystem::OpenUrl(const std::string& url) {
    if (!OpenableUrl(url)) return;
    SDL_OpenURL(url.c_str());
}

}  // namespace platform
