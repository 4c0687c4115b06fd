#pragma once
// The manager through which all panels are opened and closed. This header so far holds what the UI
// data nodes call: the localisation converter, UI time, sounds, single touches, input-block tokens
// and the short number and time formats. Panels, loads and occlusion are added by the manager's own
// work.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/managers/Manager.h"
#include "framework/services/localisation/ILocalisationConverter.h"
#include "ui/data/UiSoundManager.h"

namespace Kestrune::Ui {

/// What scene objects ask of the UI manager.
class IUiManager {
public:
    virtual ~IUiManager() = default;
    /// The sound manager that plays the UI's sounds; null when there is none.
    virtual Engine::Ref<UiSoundManager> SoundManager() const = 0;
};

/// The manager of the UI's panels (see the top of this header).
class UiManager : public Kestrune::Manager, public IUiManager {
    ENGINE_COMPONENT(UiManager, Kestrune::Manager)
    ENGINE_INTERFACES(IUiManager);

public:
    /// The class's logging category.
    static constexpr const char* LogCategory = "Kestrune.Ui.UiManager";
    /// The suffixes of ShortValue: thousands, millions, billions, trillions, then AA to ZZ.
    static const std::array<std::string, 30> StringSuffixes;

    /// A token that keeps UI input blocked until it is disposed.
    class InputBlocker {
    public:
        explicit InputBlocker(Engine::Ref<UiManager> manager) : Manager(std::move(manager)) {}
        InputBlocker(const InputBlocker&) = delete;
        InputBlocker& operator=(const InputBlocker&) = delete;
        /// Releases the block; InvalidOperationException when already disposed.
        void Dispose();
        bool Disposed() const { return disposed; }

        Engine::Ref<UiManager> Manager;

    private:
        bool disposed = false;
    };

    /// The converter that localised UI texts translate through.
    virtual Engine::Ref<ILocalisationConverter> LocalisationConverter() const = 0;

    /// The time base of UI animations and counters: the capped unscaled frame time times timeScale.
    float DeltaTime() const;
    /// Raises SoundHasTriggered and plays the sound at volume 1; nothing for None.
    void TriggerSound(UiSoundManager::ButtonSound sound, const std::string& identifier);
    /// True at most once per rendered frame, so one touch presses one button.
    bool AcquireSingleTouch();
    /// Raises LanguageHasChanged; localised texts re-read on it.
    void LanguageChanged();

    /// A new token; input stays blocked until every token is disposed. The caller owns it.
    std::unique_ptr<InputBlocker> BlockInput();
    /// Input is currently blocked by a live token.
    bool InputBlocked() const { return blockInputReferenceCount > 0; }

    /// `value` with a suffix once it has five or more digits (12345 gives 12.3K); shorter values are
    /// written with `shortFormat`.
    static std::string ShortValue(double value, const std::string& shortFormat);
    /// Writes a time such as 2h 5m, 5m 3s, 42s or 15m into `builder`, which is cleared first.
    static void FormatTimeDynamic(std::string& builder, float seconds, std::int32_t minutesThreshold);

    /// Raised when the language changed.
    Engine::Event<> LanguageHasChanged;
    /// Raised by TriggerSound with the sound and the identifier of what triggered it.
    Engine::Event<UiSoundManager::ButtonSound, const std::string&> SoundHasTriggered;

protected:
    UiManager() = default;

    /// Called when the first token is taken and when the last one is disposed.
    virtual void OnInputBlockedChanged(bool /*blocked*/) {}

    std::int32_t blockInputReferenceCount = 0;
    std::int32_t singleTouchFrame = -1;
    float timeScale = 1.0f;

private:
    void ReleaseInputBlock();
};

} // namespace Kestrune::Ui
