// truckgame: the game's entry point.

#include "game/Registration.h"
#include "platform/app/Runner.h"

int main(int argc, char** argv) {
    registerGameComponents();
    return pf::runMain(argc, argv, TRUCKGAME_SOURCE_DIR);
}
