/*
 * Collects dump entries in named JSON lists held in one static record, trimming each list from the
 * front once it is full and counting what was removed.
 */
#include "platform/core/DumpRecords.h"

namespace pf {

namespace {
struct Records {
    nlohmann::json lists;
    nlohmann::json dropped = nlohmann::json::object();
};

nlohmann::json emptyLists() {
    return {{"urls", nlohmann::json::array()},
            {"ads", nlohmann::json::array()},
            {"scenes", nlohmann::json::array()}};
}

Records& records() {
    static Records r{emptyLists()};
    return r;
}
}  // namespace

void DumpRecords::append(const std::string& list, nlohmann::json entry) {
    auto& r = records();
    auto& l = r.lists[list];
    // A list name seen for the first time yields null here and becomes an array.
    if (!l.is_array()) l = nlohmann::json::array();
    if (l.size() >= kKept) {
        // One entry out for one in: the list stays a plain array for its readers.
        l.erase(l.begin());
        auto& n = r.dropped[list];
        // The 2001st entry pushes out the first and sets the count to 1; the 2002nd makes it 2.
        n = n.is_number() ? n.get<unsigned long long>() + 1 : 1ull;
    }
    l.push_back(std::move(entry));
}

const nlohmann::json& DumpRecords::all() {
    return records().lists;
}

const nlohmann::json& DumpRecords::dropped() {
    return records().dropped;
}

void DumpRecords::clear() {
    records() = Records{emptyLists()};
}

}  // namespace pf
