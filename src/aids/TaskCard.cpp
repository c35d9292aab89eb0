/*
 * Shows the level's task and what three stars take. start() collects the task and the star rule
 * from the scene, update() decides whether the card is wanted, and drawGui() places it by the
 * paused or the driving layout. The shared report holds the card's text only while it is drawn,
 * and is cleared when the card is unwanted, has no room or is destroyed.
 */
#include "aids/TaskCard.h"

#include "aids/AidSettings.h"
#include "aids/AidsDraw.h"
#include "aids/AidsReport.h"
#include "aids/HudLayout.h"
#include "aids/LevelTask.h"
#include "level/LevelRules.h"
#include "level/k_LevelManager.h"
#include "level/k_LevelManagerwin.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "progress/SettingsKeys.h"

void TaskCard::start() {
    level_.find(scene());
    startedAt_ = pf::Time::time();
    for (const auto& o : scene().objects()) {
        if (!task_)
            if (auto* t = o->getComponent<LevelTask>()) task_ = t;
        // A yard decided by a win-only manager gives its stars by its own fixed numbers.
        if (auto* w = o->getComponent<k_LevelManagerwin>())
            anyFinish_ = level::starsFor(w->time, w->timeFor3Stars, w->timeFor2Stars) == 3;
    }
    // With no manager this stays 0, and cardText() then gives the line for any clean finish.
    if (k_LevelManager* m = level_.manager()) threeStarSeconds_ = m->timeFor3Stars;
}

std::string TaskCard::cardText() const {
    if (!task_) return "";
    const bool english = keys::english();
    std::string stars;
    if (anyFinish_ || threeStarSeconds_ <= 0)
        stars = english ? "3 stars for any clean finish" : "Temiz bitirise 3 yildiz";
    else
        stars = english ? "3 stars: finish with " + std::to_string(threeStarSeconds_) + " s left"
                        : "3 yildiz: " + std::to_string(threeStarSeconds_) + " sn kala bitir";
    return task_->text() + "\n" + stars;
}

void TaskCard::update() {
    // Game time counts from start(): with 5 seconds, a card started at 12.0 shows until 17.0.
    const bool early = pf::Time::time() - startedAt_ < seconds;
    wanted_ = task_ && aids::on(aids::Aid::Task) && !level_.ended() && (early || level_.paused());
    if (!wanted_) aids::report().task.reset();
}

void TaskCard::drawGui() {
    if (!wanted_) return;
    const aids::Hud& hud = aids::readHud(scene(), level_.wheels());
    const auto r =
        level_.paused() ? aids::taskCardWhilePaused(hud) : aids::taskCardWhileDriving(hud);
    if (!r) {
        aids::report().task.reset();
        return;
    }
    const std::string s = cardText();
    // The plate's name is what RearView looks up to keep its inset below the card.
    aids::plate(*r, {0.05f, 0.07f, 0.1f, 0.72f}, "aids.task");
    const float pad = aids::gap(hud.H);
    // At a height of 720 the padding is 8.64 pixels and the text size 30.
    aids::text({r->x + pad, r->y + pad * 0.5f, r->width - 2 * pad, r->height - pad}, s,
               static_cast<int>(static_cast<float>(hud.H) / 24.0f), "aids.task");
    aids::report().task = s;
}

void TaskCard::onDestroy() {
    aids::report().task.reset();
}

void TaskCard::fields(pf::TypeBuilder<TaskCard>& t) {
    PF_FIELD(t, seconds);
}
