#pragma once

#include "engine/lang/Event.h"

namespace Template {

/// The opportunity manager as the economy sees it: its per-frame check and the two events the
/// economy listens to. The opportunity manager provides it when it comes.
class IdleEconomyOpportunitySource {
public:
    virtual ~IdleEconomyOpportunitySource() = default;
    /// Offers, expires and ends opportunities as their times come.
    virtual void CheckOpportunities() = 0;
    virtual Engine::Event<>& OpportunityOfferActivated() = 0;
    virtual Engine::Event<>& OpportunityOfferComplete() = 0;
};

} // namespace Template
