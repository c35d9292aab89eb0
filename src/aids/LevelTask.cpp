/*
 * Chooses between a level's two task lines by the stored language, afresh at each call.
 */
#include "aids/LevelTask.h"

#include "platform/core/Reflection.h"
#include "progress/SettingsKeys.h"

std::string LevelTask::text() const {
    return keys::english() ? english : turkish;
}

void LevelTask::fields(pf::TypeBuilder<LevelTask>& t) {
    PF_FIELD(t, english);
    PF_FIELD(t, turkish);
}
