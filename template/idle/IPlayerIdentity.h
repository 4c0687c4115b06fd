#pragma once
// What the template's initialiser tells services about the player: the segment that segment-bound
// settings are matched against (evaluated on every read; empty when none matches) and the device's id,
// used as player id and advert user id.

#include <string>

namespace Template {

/// The player's segment and device id, as the template's initialiser knows them.
class IPlayerIdentity {
public:
    virtual ~IPlayerIdentity() = default;
    virtual std::string Segment() const = 0;
    virtual std::string DeviceId() const = 0;
};

} // namespace Template
