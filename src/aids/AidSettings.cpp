/*
 * Ties each driving aid to its store key and its English and Turkish names, and keeps its switch
 * in pf::Settings as an integer, 1 for on and 0 for off.
 */
#include "aids/AidSettings.h"

#include "progress/SettingsKeys.h"

namespace aids {

namespace {
struct Names {
    const char* key;
    const char* english;
    const char* turkish;
};
Names names(Aid aid) {
    switch (aid) {
        case Aid::Task:
            return {"task", "Task card", "Gorev karti"};
        case Aid::Beacon:
            return {"beacon", "Goal marker", "Hedef isareti"};
        case Aid::RearView:
            return {"rearView", "Rear view", "Arka kamera"};
        case Aid::Guide:
            return {"guide", "Guide lines", "Yol cizgileri"};
        case Aid::Sensor:
            return {"sensor", "Parking beeps", "Park sensoru"};
        case Aid::HitFlash:
            return {"hitFlash", "Crash marker", "Carpma isareti"};
    }
    // Reached only by a value outside the enum: it falls back to the task card's key with an empty
    // label.
    return {"task", "", ""};
}
}  // namespace

std::string key(Aid aid) {
    return std::string(keys::kAidsPrefix) + names(aid).key;
}

bool on(Aid aid) {
    // The default of 1 makes an aid count as on until a 0 is stored for it.
    return pf::Settings::getInt(key(aid), 1) != 0;
}

void set(Aid aid, bool on) {
    pf::Settings::setInt(key(aid), on ? 1 : 0);
}

std::string label(Aid aid) {
    return keys::english() ? names(aid).english : names(aid).turkish;
}

}  // namespace aids
