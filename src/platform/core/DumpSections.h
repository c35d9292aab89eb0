#pragma once
// Top-level objects of the headless dump that the game adds, each read when the dump is written
// ("aids": what the driving aids show). Added once, at registration; a second add under the same
// name replaces the first.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace pf {

class DumpSections {
  public:
    static void add(const std::string& name, std::function<nlohmann::json()> read);
    /// Every section, {name: its value now}.
    static nlohmann::json all();
};

}  // namespace pf
