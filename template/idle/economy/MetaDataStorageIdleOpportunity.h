#pragma once
// Timed opportunities: offered, accepted through a rewarded placement, run for their duration and
// complete. The base holds the timing; each kind names its placement.
#include <cstdint>
#include <string>
#include <vector>
#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

/// A timed opportunity (abstract).
class MetaDataStorageIdleOpportunity : public MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(MetaDataStorageIdleOpportunity, MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleOpportunity>& builder);

public:
    /// "x", multiplier, " ", duration and "s".
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;
    /// The name under which the opportunity is saved, reported and passed to the rewarded placement.
    virtual std::string Placement() const = 0;

    /// Seconds an offer stays open; 0 or less never expires and does not count in lockouts.
    std::int32_t offerDuration = 0;
    /// Seconds the accepted opportunity runs.
    std::int32_t duration = 0;
    /// Seconds after the later of its last offer and last acceptance before it may be offered again.
    std::int32_t lockout = 0;
    /// The income, experience or speed factor, the number of yields paid, or a station's speed-up.
    float multiplier = 0;
};

/// A boost of one kind at a time.
class MetaDataStorageIdleBoostOpportunity : public MetaDataStorageIdleOpportunity {
    ENGINE_REFLECTED(MetaDataStorageIdleBoostOpportunity, MetaDataStorageIdleOpportunity)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleBoostOpportunity>& builder);

public:
    /// What a boost multiplies.
    enum class Type : std::int32_t { XP = 0, Income = 1, Speed = 2 };

    /// The type's name, " boost " and the base label.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;
    /// The type's name in lower case followed by "_boost".
    std::string Placement() const override;

    Type type = Type::XP;
};

/// A link of the income multiplier chain.
class MetaDataStorageIdleMultiplierOpportunity : public MetaDataStorageIdleOpportunity {
    ENGINE_REFLECTED(MetaDataStorageIdleMultiplierOpportunity, MetaDataStorageIdleOpportunity)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleMultiplierOpportunity>& builder);

public:
    /// "Multiplier " and the base label.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;
    /// "timed_income_boost_" followed by the id.
    std::string Placement() const override;

    /// Position in the chain: the successor of id n is the node with id n + 1.
    std::int32_t id = 0;
};

std::string ToString(MetaDataStorageIdleBoostOpportunity::Type value);

} // namespace Template
