#pragma once

#include <string>

namespace app {

/// What the build fixes about the outside world. Empty addresses mean: use the built-in
/// save service, started inside the game on this machine.
struct Settings {
    std::string saveUrl;        // base address of the save server
    std::string identityUrl;    // base address of the identity server
    std::string serviceSocket;  // the built-in service's local socket, which carries its requests
    std::string clientUser;
    std::string clientPassword;
    std::string adAppId;
    std::string adInterstitialId;
    std::string adRewardedId;
    std::string storeUrl;  // this game's store page
    std::string promoUrl;  // the other game's store page
    /// The servers are the game's own service on this machine, whose messages may be shown.
    bool builtInService = false;
    /// A new player is walked through the lobby by itself; tests of other screens go without.
    bool firstRunTutorial = true;

    /// The values this build was configured with.
    static Settings FromBuild();
    [[nodiscard]] bool UsesOutsideServers() const { return !saveUrl.empty() && !identityUrl.empty(); }
};

}  // namespace app
