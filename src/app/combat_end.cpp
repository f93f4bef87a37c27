/*
 * Forwards each ending to the attached results screens, ignoring the stage; Attach must have been
 * called first.
 */
#include "app/combat_end.h"

namespace app {

engine::Sequence CombatEnd::Victory(engine::Object*) { return results_->Victory(); }
engine::Sequence CombatEnd::VictoryLS(engine::Object*) { return results_->VictoryLS(); }
engine::Sequence CombatEnd::Defeat(engine::Object*) { return results_->Defeat(); }

}  // namespace app
