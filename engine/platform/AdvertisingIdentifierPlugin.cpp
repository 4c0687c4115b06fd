#include "engine/platform/AdvertisingIdentifierPlugin.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct State {
    std::string identifier = "stand-in-advertising-id";
    bool trackingEnabled = true;
    bool worker = false;
    bool hold = false;
    int requests = 0;
    std::vector<AdvertisingIdentifierPlugin::Answer> held;
};

std::mutex& Lock() {
    static std::mutex mutex;
    return mutex;
}

State& TheState() {
    static State state;
    return state;
}

void Send(std::vector<AdvertisingIdentifierPlugin::Answer> answers) {
    std::string identifier;
    bool tracking = false;
    bool worker = false;
    {
        const std::lock_guard lock(Lock());
        identifier = TheState().identifier;
        tracking = TheState().trackingEnabled && !identifier.empty();
        worker = TheState().worker;
    }
    auto run = [&] {
        for (const auto& answer : answers)
            if (answer) answer(identifier, tracking, "");
    };
    if (worker) {
        std::thread thread(run);
        thread.join();
    } else {
        run();
    }
}

} // namespace

void AdvertisingIdentifierPlugin::Request(Answer answer) {
    {
        const std::lock_guard lock(Lock());
        ++TheState().requests;
        if (TheState().hold) {
            TheState().held.push_back(std::move(answer));
            return;
        }
    }
    Send({std::move(answer)});
}

void AdvertisingIdentifierPlugin::SetAnswer(const std::string& identifier, bool trackingEnabled) {
    const std::lock_guard lock(Lock());
    TheState().identifier = identifier;
    TheState().trackingEnabled = trackingEnabled;
}

void AdvertisingIdentifierPlugin::SetAnswerOnWorkerThread(bool worker) {
    const std::lock_guard lock(Lock());
    TheState().worker = worker;
}

void AdvertisingIdentifierPlugin::SetHoldAnswers(bool hold) {
    const std::lock_guard lock(Lock());
    TheState().hold = hold;
}

int AdvertisingIdentifierPlugin::Deliver() {
    std::vector<Answer> held;
    {
        const std::lock_guard lock(Lock());
        held.swap(TheState().held);
    }
    const int count = static_cast<int>(held.size());
    Send(std::move(held));
    return count;
}

int AdvertisingIdentifierPlugin::RequestCount() {
    const std::lock_guard lock(Lock());
    return TheState().requests;
}

void AdvertisingIdentifierPlugin::ResetToDefaults() {
    const std::lock_guard lock(Lock());
    TheState() = State();
}

} // namespace Engine
