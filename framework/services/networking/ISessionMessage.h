#pragma once

namespace Kestrune::Networking {

/// A message of a command session (a marker).
class ISessionMessage {
public:
    virtual ~ISessionMessage() = default;
};

} // namespace Kestrune::Networking
