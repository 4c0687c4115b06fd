#pragma once
// The device's advertising-identifier plug-in. Only the device can answer, so this stand-in answers as
// scripted: (id, tracking enabled, error), at once on the caller's thread or on a worker thread
// (joined inside the call), or held until a test calls Deliver. Safe from any thread.

#include <functional>
#include <string>

namespace Engine {

/// The advertising-identifier plug-in (see the top of this header).
class AdvertisingIdentifierPlugin {
public:
    AdvertisingIdentifierPlugin() = delete;

    using Answer = std::function<void(const std::string& identifier, bool trackingEnabled, const std::string& error)>;

    /// Asks for the identifier; the answer comes once, as scripted.
    static void Request(Answer answer);

    /// Test: the answer to give; an empty id plays "unavailable".
    static void SetAnswer(const std::string& identifier, bool trackingEnabled);
    /// Test: answers come from a worker thread.
    static void SetAnswerOnWorkerThread(bool worker);
    /// Test: hold answers until Deliver.
    static void SetHoldAnswers(bool hold);
    /// Sends the held answers; returns how many.
    static int Deliver();
    static int RequestCount();
    /// Answers "stand-in-advertising-id", tracking on, at once; nothing held or counted.
    static void ResetToDefaults();
};

} // namespace Engine
