#pragma once
// The advertising stand-ins' module: loads complete between frames, placeholders drawn over the
// game, a shown interstitial covers it.

#include <memory>

#include "platform/scene/EngineModule.h"

namespace pf {

class TypeRegistry;

std::unique_ptr<EngineModule> makeAdsModule(bool headless);

}  // namespace pf
