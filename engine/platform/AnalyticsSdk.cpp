/*
 * Records analytics calls in one process-wide State instead of sending them anywhere. Each public
 * call turns its arguments into texts and appends a Call, either through Record or, where flags
 * change too, in its own With callback. Events are recorded whatever the two flags say, so tests
 * can read them without calling Initialize first.
 */
#include "engine/platform/AnalyticsSdk.h"

#include <utility>

#include "engine/lang/Text.h"
#include "engine/platform/StandInState.h"

namespace Engine {

namespace {

struct State {
    bool initialized = false;
    bool submission = false;
    std::vector<AnalyticsSdk::Call> calls;
};

StandInState<State>& Shared() {
    static StandInState<State> state;
    return state;
}

// Takes its arguments by value so that they can be moved into the list without another copy.
void Record(std::string name, std::vector<std::string> arguments) {
    Shared().With([&](State& state) { state.calls.push_back({std::move(name), std::move(arguments)}); });
}

std::string Number(int value) { return std::to_string(value); }
// std::to_string would pad a float to six decimals, 0.5 becoming "0.500000".
std::string Number(float value) { return Text::ToString(value); }

} // namespace

void AnalyticsSdk::Initialize(bool submissionEnabled) {
    // Flags and record change in one callback; using Record inside it would enter With a second
    // time. A repeated call is recorded again and overwrites the submission flag.
    Shared().With([&](State& state) {
        state.initialized = true;
        state.submission = submissionEnabled;
        state.calls.push_back({"Initialize", {submissionEnabled ? "True" : "False"}});
    });
}

bool AnalyticsSdk::IsInitialized() { return Shared().Get(&State::initialized); }

void AnalyticsSdk::SetEnabledEventSubmission(bool enabled) {
    Shared().With([&](State& state) {
        state.submission = enabled;
        state.calls.push_back({"SetEnabledEventSubmission", {enabled ? "True" : "False"}});
    });
}

bool AnalyticsSdk::EventSubmissionEnabled() { return Shared().Get(&State::submission); }

void AnalyticsSdk::SetCustomId(const std::string& id) { Record("SetCustomId", {id}); }
void AnalyticsSdk::SetCustomDimension01(const std::string& dimension) { Record("SetCustomDimension01", {dimension}); }
void AnalyticsSdk::SetCustomDimension02(const std::string& dimension) { Record("SetCustomDimension02", {dimension}); }

void AnalyticsSdk::AddProgressionEvent(ProgressionStatus status, const std::string& first, const std::optional<std::string>& second,
                                       const std::optional<std::string>& third, std::optional<int> score) {
    std::vector<std::string> arguments{Number(static_cast<int>(status)), first};
    // Absent values leave no placeholder, so later ones move up: Complete, "world1", no second or
    // third, score 50 gives {"2", "world1", "50"}.
    if (second) arguments.push_back(*second);
    if (third) arguments.push_back(*third);
    if (score) arguments.push_back(Number(*score));
    Record("AddProgressionEvent", std::move(arguments));
}

void AnalyticsSdk::AddResourceEvent(ResourceFlowType flow, const std::string& currency, float amount, const std::string& itemType,
                                    const std::string& itemId) {
    Record("AddResourceEvent", {Number(static_cast<int>(flow)), currency, Number(amount), itemType, itemId});
}

void AnalyticsSdk::AddDesignEvent(const std::string& eventId, std::optional<float> value) {
    std::vector<std::string> arguments{eventId};
    // A value of 0 is still recorded; only an absent one is left out.
    if (value) arguments.push_back(Number(*value));
    Record("AddDesignEvent", std::move(arguments));
}

void AnalyticsSdk::AddErrorEvent(ErrorSeverity severity, const std::string& message) {
    Record("AddErrorEvent", {Number(static_cast<int>(severity)), message});
}

void AnalyticsSdk::AddAdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement) {
    Record("AddAdEvent", {Number(static_cast<int>(action)), Number(static_cast<int>(type)), sdkName, placement});
}

std::vector<AnalyticsSdk::Call> AnalyticsSdk::Calls() { return Shared().Get(&State::calls); }

std::vector<AnalyticsSdk::Call> AnalyticsSdk::Events() {
    std::vector<Call> events;
    // Calls() returns a copy, so moving entries out of it leaves the recorded list untouched. The
    // filter relies on event names starting with "Add" and the names of the other calls not doing
    // so.
    for (Call& call : Calls())
        if (call.name.starts_with("Add")) events.push_back(std::move(call));
    return events;
}

void AnalyticsSdk::ResetToDefaults() { Shared().Reset(); }

} // namespace Engine
