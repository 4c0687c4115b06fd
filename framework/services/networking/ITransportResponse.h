#pragma once

#include <optional>
#include <string>

namespace Kestrune::Networking {

/// The transport's view of a response, as command sessions see it.
class ITransportResponse {
public:
    virtual ~ITransportResponse() = default;
    /// The HTTP status code as a number.
    virtual int StatusCodeValue() const = 0;
    /// The application's error code ("EC" header); absent when the response has none.
    virtual std::optional<std::string> ErrorCode() const = 0;
};

} // namespace Kestrune::Networking
