#pragma once
// The player's switches for the driving aids, kept in the settings store under keys of our own
// ("aids.task", ...), all on until the player turns one off on the pause overlay's aids card.

#include <array>
#include <string>

namespace aids {

enum class Aid { Task, Beacon, RearView, Guide, Sensor, HitFlash };
inline constexpr std::array<Aid, 6> kAllAids = {Aid::Task,  Aid::Beacon, Aid::RearView,
                                                Aid::Guide, Aid::Sensor, Aid::HitFlash};

/// "aids.task", "aids.beacon", "aids.rearView", "aids.guide", "aids.sensor", "aids.hitFlash".
std::string key(Aid aid);
/// On unless the store holds 0 under its key.
bool on(Aid aid);
void set(Aid aid, bool on);
/// The card's name for it, in the stored language.
std::string label(Aid aid);

}  // namespace aids
