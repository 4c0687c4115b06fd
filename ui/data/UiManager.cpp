#include "ui/data/UiManager.h"

#include <cmath>
#include <cstddef>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/runtime/Time.h"
#include "framework/core/helper/TimeHelper.h"

namespace Kestrune::Ui {

const std::array<std::string, 30> UiManager::StringSuffixes = {
    "K",  "M",  "B",  "T",  "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II", "JJ", "KK",
    "LL", "MM", "NN", "OO", "PP", "QQ", "RR", "SS", "TT", "UU", "VV", "WW", "XX", "YY", "ZZ"};

void UiManager::InputBlocker::Dispose() {
    if (disposed) throw Engine::InvalidOperationException("DisableHandle has already been disposed");
    if (UiManager* manager = Manager.TryGet()) manager->ReleaseInputBlock();
    disposed = true;
}

float UiManager::DeltaTime() const { return Helper::TimeHelper::CappedUnscaledDeltaTime() * timeScale; }

void UiManager::TriggerSound(UiSoundManager::ButtonSound sound, const std::string& identifier) {
    if (sound == UiSoundManager::ButtonSound::None) return;
    SoundHasTriggered.Raise(sound, identifier);
}

bool UiManager::AcquireSingleTouch() {
    const std::int32_t frame = Engine::Time::frameCount();
    if (frame == singleTouchFrame) return false;
    singleTouchFrame = frame;
    return true;
}

void UiManager::LanguageChanged() { LanguageHasChanged.Raise(); }

std::unique_ptr<UiManager::InputBlocker> UiManager::BlockInput() {
    if (blockInputReferenceCount++ == 0) OnInputBlockedChanged(true);
    return std::make_unique<InputBlocker>(Engine::Ref<UiManager>(this));
}

void UiManager::ReleaseInputBlock() {
    if (--blockInputReferenceCount == 0) OnInputBlockedChanged(false);
}

std::string UiManager::ShortValue(double value, const std::string& shortFormat) {
    // The nearest whole number, halves away from zero as the "0" format rounds.
    const std::string whole = Engine::Text::Format(std::round(value), "0");
    if (whole.size() < 5) return Engine::Text::Format(value, shortFormat);
    const std::size_t length = whole.size();
    const std::size_t group = (length - 1) / 3;
    const std::size_t lead = (length - 1) % 3 + 1;
    // Later digits are cut off, never carried.
    std::string text = whole.substr(0, 3);
    if (lead < 3) text.insert(lead, ".");
    text += group - 1 < StringSuffixes.size() ? StringSuffixes[group - 1] : std::string("??");
    return text;
}

void UiManager::FormatTimeDynamic(std::string& builder, float seconds, std::int32_t minutesThreshold) {
    const float hours = std::floor(seconds / 3600.0f);
    const float rest = seconds - hours * 3600.0f;
    const float minutes = std::floor(rest / 60.0f);
    const float secs = std::floor(std::fmod(rest, 60.0f));
    const auto write = [&builder](float number) { builder += Engine::Text::ToString(static_cast<std::int64_t>(number)); };
    builder.clear();
    if (hours > 0.0f) {
        write(hours);
        builder += "h";
        if (minutes > 0.0f) {
            builder += " ";
            write(minutes);
            builder += "m";
        }
    } else if (minutes <= static_cast<float>(minutesThreshold)) {
        if (minutes > 0.0f) {
            write(minutes);
            builder += "m ";
        }
        write(secs);
        builder += "s";
    } else {
        write(minutes);
        builder += "m";
    }
}

} // namespace Kestrune::Ui
