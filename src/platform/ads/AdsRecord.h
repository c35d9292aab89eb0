#pragma once
// One entry of the dump's "ads" list: the frame, the call ("banner.setup", ...) and its arguments.

#include <string>

#include <nlohmann/json.hpp>

namespace pf {

void recordAdCall(const std::string& call, nlohmann::json args = nlohmann::json::object());

}  // namespace pf
