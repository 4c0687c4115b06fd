#pragma once
// A reward opportunity: its completion pays a reward (yield for Random; the airport's types speed up a station).
#include <cstdint>
#include <string>
#include <vector>
#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageIdleOpportunity.h"

namespace Template {

/// A reward opportunity (see the top of this header).
class MetaDataStorageIdleRewardOpportunity : public MetaDataStorageIdleOpportunity {
    ENGINE_REFLECTED(MetaDataStorageIdleRewardOpportunity, MetaDataStorageIdleOpportunity)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleRewardOpportunity>& builder);

public:
    /// What a reward opportunity speeds up or pays.
    enum class Type : std::int32_t { Random = 0, Security = 1, Gate = 2, Passport = 3, Baggage = 4, Airport = 5, Plane = 6, Bus = 7 };

    /// The type's name, " reward " and the base label.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;
    /// id when it is not empty, else the type's name in lower case.
    std::string Placement() const override;

    Type type = Type::Random;
    std::string id;
};

std::string ToString(MetaDataStorageIdleRewardOpportunity::Type value);

} // namespace Template
