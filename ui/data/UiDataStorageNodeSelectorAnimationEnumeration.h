#pragma once
// An enumeration selector whose views play animations: code can wait for a state's transition to
// complete (AddStateCompleteAction), and a subclass can name sounds for the start or completion of
// a state. A view that waits on several animator states reports their names joined by ","; each
// named state then starts or completes in turn.
//
// Completion walks a copy of the callbacks taken for that completion, so a callback may add
// callbacks (first called at the next completion) or complete the selector again from inside the
// walk. A callback that answered Stop is not called again, also not by an outer walk that still
// holds it in its copy. The callback list exists for the whole life of the node; shutdown empties it.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lang/Delegate.h"
#include "framework/core/audio/NotificationPlayAudioClip.h"
#include "ui/data/UiDataStorageNodeAudioClip.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

/// An enumeration selector with completion callbacks and sounds (see the top of this header).
template <typename T>
class UiDataStorageNodeSelectorAnimationEnumeration : public UiDataStorageNodeSelectorEnumeration<T> {
public:
    /// A callback told of a completed state; it answers whether it wants the next completion too.
    using CompleteAction = Engine::Delegate<UiDataStorageNode::ActionState(T)>;

    /// A sound for the start or completion of one state.
    struct BaseAudio {
        enum class Phase : std::int32_t { Started = 0, Complete = 1 };

        Phase phase = Phase::Started;
        Engine::Ref<UiDataStorageNodeAudioClip> clip;
        T state{};
        /// Authored; the sound is always requested without delay.
        float delay = 0.0f;
    };

    /// Appends a callback; it is called at every completion until it answers Stop or the node shuts down.
    void AddStateCompleteAction(CompleteAction callback) {
        if (!callback) return;
        completeActionList.push_back(std::make_shared<Entry>(Entry{std::move(callback), true}));
    }
    /// The number of callbacks waiting for a completion.
    std::size_t StateCompleteActionCount() const { return completeActionList.size(); }

    /// The sounds of the states; none in the base.
    virtual const std::vector<BaseAudio>* BaseAudioTriggers() const { return nullptr; }

    /// Raises stateStartedAction, then plays the start sounds of each named state.
    /// ArgumentException (after the event) for a name T does not define.
    void OnStateStarted(const std::string& state) override {
        UiDataStorageNodeSelector::OnStateStarted(state);
        for (const T value : ParseStates(state)) PlayAudioTriggers(BaseAudio::Phase::Started, value);
    }
    /// Raises stateCompleteAction, then for each named state plays its completion sounds and calls
    /// the callbacks. ArgumentException (after the event, before any callback) for a name T does not define.
    void OnStateComplete(const std::string& state) override {
        UiDataStorageNodeSelector::OnStateComplete(state);
        for (const T value : ParseStates(state)) {
            // A local copy: a callback may complete this selector again, which walks a copy of its own.
            const std::vector<std::shared_ptr<Entry>> iterateList = completeActionList;
            PlayAudioTriggers(BaseAudio::Phase::Complete, value);
            for (const std::shared_ptr<Entry>& entry : iterateList) {
                if (!entry->active) continue;
                if (entry->callback(value) != UiDataStorageNode::ActionState::Stop || !entry->active) continue;
                entry->active = false;
                const auto found = std::find(completeActionList.begin(), completeActionList.end(), entry);
                if (found != completeActionList.end()) completeActionList.erase(found);
            }
        }
    }
    /// Drops the callbacks, then the base shutdown.
    void OnShutdown() override {
        for (const std::shared_ptr<Entry>& entry : completeActionList) entry->active = false;
        completeActionList.clear();
        UiDataStorageNodeSelectorEnumeration<T>::OnShutdown();
    }

protected:
    UiDataStorageNodeSelectorAnimationEnumeration() = default;

private:
    struct Entry {
        CompleteAction callback;
        bool active = true;
    };

    /// The states of a name or of names joined by ",", each trimmed of blanks.
    static std::vector<T> ParseStates(const std::string& text) {
        std::vector<T> states;
        std::string_view rest(text);
        while (true) {
            const std::size_t comma = rest.find(',');
            std::string_view name = rest.substr(0, comma);
            while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
            while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
            states.push_back(UiDataStorageNodeSelectorEnumeration<T>::GetState(std::string(name)));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        return states;
    }

    void PlayAudioTriggers(typename BaseAudio::Phase phase, T state) {
        const std::vector<BaseAudio>* triggers = BaseAudioTriggers();
        if (triggers == nullptr) return;
        for (const BaseAudio& trigger : *triggers) {
            if (trigger.phase != phase || trigger.state != state || !trigger.clip) continue;
            trigger.clip->audioClipProperties.spatialBlend = 0.0f;
            const Engine::Ref<UiManager> manager = this->Manager();
            if (!manager) continue;
            manager->Trigger(AudioManagement::NotificationPlayAudioClip(
                std::make_shared<AudioManagement::AudioClipProperties>(trigger.clip->audioClipProperties), Engine::Ref<Engine::SceneObject>(), 0.0f));
        }
    }

    std::vector<std::shared_ptr<Entry>> completeActionList;
};

} // namespace Kestrune::Ui
