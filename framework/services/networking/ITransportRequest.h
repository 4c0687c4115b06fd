#pragma once

namespace Kestrune::Networking {

/// The transport's view of a request, as command sessions see it.
class ITransportRequest {
public:
    virtual ~ITransportRequest() = default;
};

} // namespace Kestrune::Networking
