/*
 * Decides whether a player fits one segment by testing the requirements in turn and stopping at
 * the first that fails. Advert counts are summed over windows that all start at day 0, so a recent
 * video counts towards each of them. The id and variant take no part in the decision.
 */
#include "template/idle/data/MetaDataStorageTemplateSegment.h"

#include "engine/lang/Registry.h"

namespace Template {

namespace {

/// Completed rewarded videos over the last `days` days. 64 bits: authored counts cannot overflow it.
std::int64_t AdvertsOverDays(const std::map<std::int32_t, std::int32_t>& advertCountMap, std::int32_t days) {
    std::int64_t total = 0;
    // Looks up keys 0 to days - 1. With counts {0: 2, 2: 1, 5: 4} the totals are 2 for one day, 3
    // for three days and 7 for seven; a key of 7 or more is outside even the longest window.
    for (std::int32_t daysAgo = 0; daysAgo < days; ++daysAgo)
        if (const auto found = advertCountMap.find(daysAgo); found != advertCountMap.end()) total += found->second;
    return total;
}

} // namespace

bool MetaDataStorageTemplateSegment::CheckRequirements(const std::string& segmentTier, int day,
                                                       const std::map<std::int32_t, std::int32_t>& advertCountMap,
                                                       double secondsSinceAdvert) const {
    if (segmentTier != tier) return false;
    if (day1 && day != 1) return false;
    // A minimum left at 0 is met by an empty map, so unset requirements do not exclude anyone.
    if (AdvertsOverDays(advertCountMap, 1) < oneDayAdverts) return false;
    if (AdvertsOverDays(advertCountMap, 3) < threeDayAdverts) return false;
    if (AdvertsOverDays(advertCountMap, 7) < sevenDayAdverts) return false;
    // Written so that a time that is not a number fails the requirement.
    if (timeSinceAdvert > 0 && !(secondsSinceAdvert <= timeSinceAdvert)) return false;
    return true;
}

std::string MetaDataStorageTemplateSegment::GetDisplayName(int, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    return id;
}

void MetaDataStorageTemplateSegment::Reflect(Engine::TypeBuilder<MetaDataStorageTemplateSegment>& builder) {
    builder.Field("id", &MetaDataStorageTemplateSegment::id);
    builder.Field("tier", &MetaDataStorageTemplateSegment::tier);
    builder.Field("variant", &MetaDataStorageTemplateSegment::variant);
    builder.Field("day1", &MetaDataStorageTemplateSegment::day1);
    builder.Field("oneDayAdverts", &MetaDataStorageTemplateSegment::oneDayAdverts);
    builder.Field("threeDayAdverts", &MetaDataStorageTemplateSegment::threeDayAdverts);
    builder.Field("sevenDayAdverts", &MetaDataStorageTemplateSegment::sevenDayAdverts);
    builder.Field("timeSinceAdvert", &MetaDataStorageTemplateSegment::timeSinceAdvert);
}

} // namespace Template
