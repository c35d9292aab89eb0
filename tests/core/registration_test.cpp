// Class descriptions: a field name is registered once, and process-wide values start from their
// defaults with every new engine.

#include <gtest/gtest.h>

#include "game/Registration.h"
#include "level/k_LevelManager.h"
#include "level/k_LevelManagerGAmeover.h"
#include "level/k_LevelManagerwin.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "progress/k_GameManager.h"

namespace {

// Describes the same member twice, once through the macro, which takes the field's name from the
// member, and once with the name spelled out, so both entries claim "speed".
class Twice : public pf::Component {
  public:
    int speed = 0;
    static void fields(pf::TypeBuilder<Twice>& t) {
        PF_FIELD(t, speed);
        t.field("speed", &Twice::speed);
    }
};

TEST(Registration, ARepeatedFieldNameIsRefusedNamingClassAndField) {
    pf::TypeRegistry r;
    try {
        // add() itself runs fields(), so the exception leaves this call and FAIL() is reached only
        // if the duplicate got through. The local registry keeps the half-described class out of
        // the global one.
        r.add<Twice>("Twice");
        FAIL() << "a repeated field name was accepted";
    } catch (const pf::RegistrationError& e) {
        EXPECT_STREQ(e.what(), "Twice: field 'speed' registered twice");
    }
}

TEST(Registration, EveryNewEngineStartsTheGamesStaticsFromTheirDefaults) {
    registerGameComponents();
    pf::Log::setEcho(false);
    { pf::Engine first{pf::EngineOptions{}}; }
    const pf::Json defaults = pf::Statics::dump();

    k_LevelManager::gameEnded = true;
    k_LevelManagerwin::nextLevel = 9;
    k_LevelManagerGAmeover::gameEnded = true;
    k_LevelManagerGAmeover::nextLevel = 7;
    k_GameManager::levelToLoad = "level_4";
    k_GameManager::totalLevels = 26;
    // Without this check, a dump that missed these writes would let the comparison after the
    // second engine pass without proving a reset.
    ASSERT_NE(pf::Statics::dump(), defaults);

    pf::Engine second{pf::EngineOptions{}};
    EXPECT_EQ(pf::Statics::dump(), defaults);
    EXPECT_FALSE(k_LevelManagerGAmeover::gameEnded);
    EXPECT_EQ(k_LevelManagerGAmeover::nextLevel, 0);
    EXPECT_EQ(k_GameManager::levelToLoad, "");
    // Dump keys are the class name, a dot and the field name.
    EXPECT_TRUE(defaults.contains("k_LevelManagerGAmeover.gameEnded"));
}

}  // namespace
