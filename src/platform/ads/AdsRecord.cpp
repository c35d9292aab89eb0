/*
 * Stamps each call with the current frame number and appends it to the "ads" dump records.
 */
#include "platform/ads/AdsRecord.h"

#include "platform/core/DumpRecords.h"
#include "platform/core/Time.h"

namespace pf {

void recordAdCall(const std::string& call, nlohmann::json args) {
    DumpRecords::append("ads",
                        {{"frame", Time::frameCount()}, {"call", call}, {"args", std::move(args)}});
}

}  // namespace pf
