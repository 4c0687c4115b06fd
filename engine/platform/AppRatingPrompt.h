#pragma once
// The app-rating prompt package: asks the store to show its rating dialog. The stand-in shows
// nothing; it records every request in order (whether it was forced past the package's own
// conditions) so tests can see what was asked. ResetToDefaults() forgets them. Safe from any thread.

#include <vector>

namespace Engine {

/// The app-rating prompt (see the top of this header).
class AppRatingPrompt {
public:
    AppRatingPrompt() = delete;

    /// Asks for the rating dialog; `force` skips the package's session and time conditions.
    static void Show(bool force);
    /// Test: the requests so far, each its force flag.
    static std::vector<bool> Requests();
    /// Test: forgets the requests.
    static void ResetToDefaults();
};

} // namespace Engine
