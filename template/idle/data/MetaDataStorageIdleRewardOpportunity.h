#pragma once
// The reward opportunity of the idle economy's data, declared here only as far as the template's data
// needs it: its kinds. The node itself (fields, placement) belongs with the rest of the economy's data.

namespace Template {

/// A reward opportunity of the idle economy (see the top of this header).
class MetaDataStorageIdleRewardOpportunity {
public:
    /// What a reward opportunity speeds up or pays.
    enum class Type { Random = 0, Security = 1, Gate = 2, Passport = 3, Baggage = 4, Airport = 5, Plane = 6, Bus = 7 };
};

} // namespace Template
