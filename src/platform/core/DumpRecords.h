#pragma once
// Calls that the headless dump lists, such as "urls" (opened addresses), "ads" (advertising
// calls with their arguments) and "scenes" (scene loads). Any engine module appends; the dump
// prints every list.
//
// Each list keeps its most recent kKept entries: a game left running (or reloaded by --watch
// thousands of times) must not grow without end. What fell off the front is counted.

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace pf {

class DumpRecords {
  public:
    static constexpr size_t kKept = 2000;

    static void append(const std::string& list, nlohmann::json entry);
    /// {list: [entries]}; "urls", "ads" and "scenes" are always present.
    static const nlohmann::json& all();
    /// {list: number of its oldest entries no longer kept}, for the lists that dropped any.
    static const nlohmann::json& dropped();
    static void clear();
};

}  // namespace pf
