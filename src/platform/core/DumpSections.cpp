/*
 * Keeps one reader function per section name and calls them all whenever the dump is built, so
 * whatever a reader captures must still exist then.
 */
#include "platform/core/DumpSections.h"

#include <map>

namespace pf {

namespace {
std::map<std::string, std::function<nlohmann::json()>>& sections() {
    static std::map<std::string, std::function<nlohmann::json()>> s;
    return s;
}
}  // namespace

void DumpSections::add(const std::string& name, std::function<nlohmann::json()> read) {
    sections()[name] = std::move(read);
}

nlohmann::json DumpSections::all() {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, read] : sections()) out[name] = read();
    return out;
}

}  // namespace pf
