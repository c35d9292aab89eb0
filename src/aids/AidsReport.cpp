/*
 * Holds the one report the aids write to and registers a dump section that turns it into JSON.
 */
#include "aids/AidsReport.h"

#include "platform/core/DumpSections.h"

namespace aids {

// A function static: it outlives scenes, so what an aid wrote stays until it is overwritten or
// cleared.
Report& report() {
    static Report r;
    return r;
}

namespace {
nlohmann::json point(const pf::Vec3& p) {
    return nlohmann::json::array({p.x, p.y, p.z});
}
// An empty optional becomes JSON null, which keeps the key in the dump.
template <class T>
nlohmann::json orNull(const std::optional<T>& v) {
    return v ? nlohmann::json(*v) : nlohmann::json();
}
}  // namespace

void installReport() {
    // The report is read when the section runs, not when it is added.
    pf::DumpSections::add("aids", [] {
        const Report& r = report();
        nlohmann::json guide = nlohmann::json::array();
        for (const pf::Vec3& p : r.guide) guide.push_back(point(p));
        return nlohmann::json{
            {"task", orNull(r.task)},
            {"beacon", r.beacon ? point(*r.beacon) : nlohmann::json()},
            {"guide", guide},
            {"sensor",
             {{"distance", orNull(r.sensorDistance)}, {"interval", orNull(r.sensorInterval)}}},
            {"hit", orNull(r.hit)}};
    });
}

}  // namespace aids
