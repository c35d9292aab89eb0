/*
 * Keeps one program-wide list of callbacks, created on first use, and calls them in the order they
 * were added.
 */
#include "platform/scene/FrameHooks.h"

#include <vector>

namespace pf::FrameHooks {

namespace {
std::vector<std::function<void(Scene&)>>& hooks() {
    static std::vector<std::function<void(Scene&)>> h;
    return h;
}
}  // namespace

void add(std::function<void(Scene&)> hook) {
    hooks().push_back(std::move(hook));
}

void run(Scene& scene) {
    for (auto& h : hooks()) h(scene);
}

}  // namespace pf::FrameHooks
