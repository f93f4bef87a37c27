#pragma once

#include <array>
#include <optional>

#include "core/catalogue.h"
#include "engine/object.h"
#include "engine/widgets.h"
#include "lobby/context.h"
#include "ui/theme.h"

namespace lobby {

struct WalletView {
    engine::Object& menu;
    std::array<engine::Label*, core::kCurrencyCount> counts;  // by wallet id
    ui::Counter gold;                                         // the header's
    ui::Counter stones;
    engine::Object& info;  // the pop-up of one currency
    engine::Image& infoPicture;
    engine::Label& infoTitle;
    engine::Label& infoText;
};

/// The wallet: every currency's count, a pop-up that explains each, and the header's gold and
/// stone counters, which it keeps showing the wallet whatever changed it. As the lobby starts
/// it also finds the wealth quests met.
class MenuInventario : public engine::Component {
public:
    MenuInventario(const Context& context, WalletView view);

    void Start() override;
    void LateUpdate(double dt) override;

    /// Every count of the menu, as it opens.
    void ActuTextCurrency();
    /// The header's gold and stones.
    void ActuTextCurrencyLobby();
    void OpenInfoCurrency(int currencyId);
    void CloseInfoCurrency();

private:
    Context context_;
    WalletView view_;
};

/// Builds menu 3 with its pop-up; `counters` is where the header keeps gold and stones.
MenuInventario& BuildWallet(const Context& context, engine::Object& counters);

}  // namespace lobby
