#pragma once

namespace Kestrune::Reporting {

/// Receives clicks from the UI's event system. The engine has no UI event system yet; this is the
/// one call a report row needs from it.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick() = 0;
};

} // namespace Kestrune::Reporting
