#pragma once
// Stand-in for the phone platform's video-ad SDK: initialise with the game id, show a video with
// the default placement. The game does not wait for the outcome. Calls go to the dump's "ads".

#include <string>

namespace pf {

class VideoAdSdk {
  public:
    static void initialize(const std::string& gameId);
    static bool isInitialized();
    static void show();
    static void reset();
};

}  // namespace pf
