/*
 * Collects JSON entries in named, process-wide lists, in the order they were appended.
 */
#include "platform/core/DumpRecords.h"

namespace pf {

namespace {
nlohmann::json& records() {
    static nlohmann::json r = {{"urls", nlohmann::json::array()}, {"ads", nlohmann::json::array()}};
    return r;
}
}  // namespace

void DumpRecords::append(const std::string& list, nlohmann::json entry) {
    auto& r = records();
    if (!r.contains(list)) r[list] = nlohmann::json::array();
    r[list].push_back(std::move(entry));
}

const nlohmann::json& DumpRecords::all() { return records(); }

void DumpRecords::clear() {
    // Lists other than these two disappear until something is appended to them again.
    records() = {{"urls", nlohmann::json::array()}, {"ads", nlohmann::json::array()}};
}

}  // namespace pf
