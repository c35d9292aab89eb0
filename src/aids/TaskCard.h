#pragma once
// The task card: the level's task (its LevelTask) and the time left that three stars need, under
// the countdown for the level's first seconds, and again beside it while the pause overlay is up.
// The countdown runs on meanwhile. Off with the "aids.task" switch.

#include <string>

#include "aids/LevelWatch.h"
#include "platform/core/Component.h"

class LevelTask;

class TaskCard : public pf::Component {
  public:
    static void fields(pf::TypeBuilder<TaskCard>& t);
    float seconds = 5;  // of game time from the level's start

    void start() override;
    void update() override;
    void drawGui() override;
    void onDestroy() override;

    /// What the card says now in the stored language: the task, then the three-star line.
    std::string cardText() const;

  private:
    pf::Ref<LevelTask> task_;
    aids::LevelWatch level_;
    double startedAt_ = 0;
    int threeStarSeconds_ = 0;  // seconds left that three stars need
    bool anyFinish_ = false;    // a win-only manager: every clean finish has three stars
    bool wanted_ = false;       // shown this frame, where there is room
};
