/*
 * Runs a two-state loop: update starts a routine while waiting is clear, and the routine plays its
 * clip, flips barrierState and holds waiting for its delay. With both times at 5, a cycle takes
 * about ten seconds.
 */
#include "world/k_Barrier.h"

#include "level/k_LevelManager.h"
#include "platform/anim/Animation.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

void k_Barrier::update() {
    const bool ended = k_LevelManager::gameEnded;
    if (barrierState == "down" && !waiting && !ended) startRoutine(BarrierUp());
    if (barrierState == "up" && !waiting && !ended) startRoutine(BarrierDown());
    // A wait already under way may still clear waiting after the end, but the tests above then
    // start no new swing.
    if (ended)
        if (auto* anim = barrierTube->getComponent<pf::Animation>()) anim->stop();
}

pf::Routine k_Barrier::BarrierUp() {
    if (auto* anim = barrierTube->getComponent<pf::Animation>()) anim->play("BarrierUp");
    // Set with the state before the first co_await, so update finds "up" still waiting and starts
    // no fall until timeUp has passed.
    waiting = true;
    barrierState = "up";
    co_await pf::waitSeconds(static_cast<float>(timeUp));
    waiting = false;
    co_await pf::nextFrame();
}

pf::Routine k_Barrier::BarrierDown() {
    if (auto* anim = barrierTube->getComponent<pf::Animation>()) anim->play("BarrierDown");
    waiting = true;
    barrierState = "down";
    co_await pf::waitSeconds(static_cast<float>(timeDown));
    waiting = false;
    co_await pf::nextFrame();
}

void k_Barrier::fields(pf::TypeBuilder<k_Barrier>& t) {
    PF_FIELD(t, barrierTube);
    PF_FIELD(t, timeUp);
    PF_FIELD(t, timeDown);
    PF_FIELD(t, waiting);
    PF_FIELD(t, barrierState);
    PF_FIELD(t, gameEnded);
}
