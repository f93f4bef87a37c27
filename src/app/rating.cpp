/*
 * Decides when the rating panel appears and keeps the player's answer in one quest slot, which
 * Start reads and the buttons write.
 */
#include "app/rating.h"

#include "core/maps.h"
#include "core/wallet.h"

namespace app {

int StarSum(const core::DataBase& db) { return core::StarsOfMaps(db.levelCompleted, 1, core::kMapCount); }

void MenuRateManager::Start() {
    if (!storePage_) return;
    int& answer = state_.dataBase.questCompleted[kSlot];
    if (answer == 0 && StarSum(state_.dataBase) >= 5) m_Rate_.SetShown(true);
    if (answer == 1 && state_.dataBase.rateScene == "Inicio") {
        m_Rate_.SetShown(true);
        // Cleared once used, so the reminder waits until the scene name is set again.
        state_.dataBase.rateScene.clear();
    }
}

void MenuRateManager::ButtonRate() {
    state_.dataBase.questCompleted[kSlot] = 2;
    // PostData opens the store page when it finds this flag after a successful upload.
    state_.buttonRate = true;
    // Credited before the upload is asked for, so the record includes the stones.
    state_.dataBase.currency[core::kSummonStones] += kStones;
    if (refreshCounters_) refreshCounters_();
    if (upload_) upload_();
    m_Rate_.SetShown(false);
}

void MenuRateManager::ButtonRemindMeLater() {
    state_.dataBase.questCompleted[kSlot] = 1;
    state_.dataBase.rateScene.clear();
    m_Rate_.SetShown(false);
}

void MenuRateManager::ButtonNoThx() {
    state_.dataBase.questCompleted[kSlot] = 2;
    m_Rate_.SetShown(false);
}

}  // namespace app
