#pragma once
// Calls that the headless dump lists, such as "urls" (opened addresses) and "ads" (advertising
// calls with their arguments). Any engine module appends; the dump prints every list.

#include <string>

#include <nlohmann/json.hpp>

namespace pf {

class DumpRecords {
public:
    static void append(const std::string& list, nlohmann::json entry);
    /// {list: [entries]}; "urls" and "ads" are always present.
    static const nlohmann::json& all();
    static void clear();
};

}  // namespace pf
