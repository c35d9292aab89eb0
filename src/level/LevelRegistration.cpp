#include "level/finish.h"
#include "level/k_BotonesResultado.h"
#include "level/k_LevelManager.h"
#include "level/k_LevelManagerGAmeover.h"
#include "level/k_LevelManagerwin.h"
#include "level/k_LoadLevel.h"
#include "level/k_LoadLevelButton.h"
#include "level/k_SceneLoad.h"
#include "level/k_TriggerActivate.h"
#include "level/k_yeredustu.h"
#include "level/watchadstime.h"
#include "level/yasak.h"
#include "level/z_cameraakontrol.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScreenLabel.h"
#include "platform/ui/ScreenSprite.h"

// The level subsystem's components and their fields, one line per class.

void registerLevelComponents(pf::TypeRegistry& r) {
    using LM = k_LevelManager;
    r.add<LM>("k_LevelManager")
        .field("GUIGameControls", &LM::GUIGameControls)
        .field("GUIResults", &LM::GUIResults)
        .field("GUIButtonNextLevel", &LM::GUIButtonNextLevel)
        .field("TimerLabel", &LM::TimerLabel)
        .field("time", &LM::time)
        .field("timeFor3Stars", &LM::timeFor3Stars)
        .field("timeFor2Stars", &LM::timeFor2Stars)
        .field("starsResult", &LM::starsResult)
        .field("resultLabel", &LM::resultLabel)
        .field("tcamera", &LM::tcamera)
        .field("tpause", &LM::tpause);
    pf::Statics::add("k_LevelManager.nextLevel", [] { return pf::Json(LM::nextLevel); });
    pf::Statics::add("k_LevelManager.gameEnded", [] { return pf::Json(LM::gameEnded); });

    r.add<finish>("finish").field("levelManager", &finish::levelManager);
    r.add<yasak>("yasak").field("levelManager", &yasak::levelManager);
    r.add<k_yeredustu>("k_yeredustu")
        .field("levelManager", &k_yeredustu::levelManager)
        .field("CrashSound", &k_yeredustu::CrashSound);

    r.add<k_BotonesResultado>("k_BotonesResultado")
        .field("tipoBoton", &k_BotonesResultado::tipoBoton)
        .field("reklamgosterr", &k_BotonesResultado::reklamgosterr);
    r.add<z_cameraakontrol>("z_cameraakontrol")
        .field("pausemi", &z_cameraakontrol::pausemi)
        .field("guitexture_pause", &z_cameraakontrol::guitexture_pause);

    using LB = k_LoadLevelButton;
    r.add<LB>("k_LoadLevelButton")
        .field("levelToLoad", &LB::levelToLoad)
        .field("levelToLoad_name", &LB::levelToLoad_name)
        .field("levelToLoad_star", &LB::levelToLoad_star)
        .field("levelStars", &LB::levelStars)
        .field("nivelDesbloqueado", &LB::nivelDesbloqueado)
        .field("levelReached", &LB::levelReached)
        .field("star", &LB::star);
    r.add<k_LoadLevel>("k_LoadLevel");
    r.add<k_SceneLoad>("k_SceneLoad")
        .field("sceneName", &k_SceneLoad::sceneName)
        .field("time", &k_SceneLoad::time);

    using LW = k_LevelManagerwin;
    r.add<LW>("k_LevelManagerwin")
        .field("arabakolu", &LW::arabakolu)
        .field("levelmaneegerr2", &LW::levelmaneegerr2)
        .field("lastik", &LW::lastik)
        .field("GUIGameControls", &LW::GUIGameControls)
        .field("GUIResults", &LW::GUIResults)
        .field("GUIButtonNextLevel", &LW::GUIButtonNextLevel)
        .field("tcamera", &LW::tcamera)
        .field("tpause", &LW::tpause)
        .field("time", &LW::time)
        .field("timeFor3Stars", &LW::timeFor3Stars)
        .field("timeFor2Stars", &LW::timeFor2Stars)
        .field("starsResult", &LW::starsResult)
        .field("resultLabel", &LW::resultLabel);
    pf::Statics::add("k_LevelManagerwin.nextLevel", [] { return pf::Json(LW::nextLevel); });
    pf::Statics::add("k_LevelManagerwin.gameEnded", [] { return pf::Json(LW::gameEnded); });

    using LG = k_LevelManagerGAmeover;
    r.add<LG>("k_LevelManagerGAmeover")
        .field("levelmaneegerr", &LG::levelmaneegerr)
        .field("lastik", &LG::lastik)
        .field("GUIGameControls", &LG::GUIGameControls)
        .field("GUIResults", &LG::GUIResults)
        .field("GUIButtonNextLevel", &LG::GUIButtonNextLevel)
        .field("arabakolu", &LG::arabakolu)
        .field("tcamera", &LG::tcamera)
        .field("tpause", &LG::tpause)
        .field("resultLabel", &LG::resultLabel);
    pf::Statics::add("k_LevelManagerGAmeover.nextLevel", [] { return pf::Json(LG::nextLevel); });
    pf::Statics::add("k_LevelManagerGAmeover.gameEnded", [] { return pf::Json(LG::gameEnded); });

    using TA = k_TriggerActivate;
    r.add<TA>("k_TriggerActivate")
        .field("target", &TA::target)
        .field("levelManager", &TA::levelManager)
        .field("countdown", &TA::countdown);

    r.add<watchadstime>("watchadstime")
        .field("timer", &watchadstime::timer)
        .field("time", &watchadstime::time);
}
