#pragma once
// One player segment. The segments of the template's meta data are tried in their stored order and
// the first whose requirements hold names the player's segment (the initialiser's Segment).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "template/idle/data/MetaDataStorageNodeTemplate.h"

namespace Template {

/// One player segment (see the top of this header).
class MetaDataStorageTemplateSegment : public MetaDataStorageNodeTemplate {
    ENGINE_REFLECTED(MetaDataStorageTemplateSegment, MetaDataStorageNodeTemplate)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageTemplateSegment>& builder);

public:
    static inline const std::string ExperimentSegment = "experiment";

    /// Whether the player belongs to the segment, all of: the tier is `tier` (exact); on day 1 when
    /// `day1` is set; at least `oneDayAdverts`, `threeDayAdverts` and `sevenDayAdverts` completed
    /// rewarded videos over the last 1, 3 and 7 days (advertCountMap: whole days ago, 0 for the last
    /// 24 hours, to a count; missing days count 0); and, when `timeSinceAdvert` is above 0, at most
    /// that many seconds since the last completed rewarded video.
    bool CheckRequirements(const std::string& segmentTier, int day, const std::map<std::int32_t, std::int32_t>& advertCountMap,
                           double secondsSinceAdvert) const;

    const std::string& Id() const { return id; }
    const std::string& Variant() const { return variant; }

    /// The id.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// The segment name reported to analytics.
    std::string id;
    std::string tier;
    std::string variant;
    /// Only on the first day of play.
    bool day1 = false;
    /// Minimum completed rewarded videos over the last 1, 3 and 7 days.
    std::int32_t oneDayAdverts = 0;
    std::int32_t threeDayAdverts = 0;
    std::int32_t sevenDayAdverts = 0;
    /// Seconds; above 0, the longest time since the last completed rewarded video.
    std::int32_t timeSinceAdvert = 0;
};

} // namespace Template
