#pragma once
// A correction runs from its Reset for a subclass-defined time and ends (isEnabled false) at the
// first Apply at or after its end. BaseInterpolatorErrorCorrection<> is the non-generic base (log
// category, class-wide debug switch).

#include <memory>

#include "engine/lang/Reflected.h"
#include "framework/core/logging/IDebugLogType.h"
#include "framework/core/utilities/DebugHelper.h"
#include "framework/services/maths/IInterpolatorErrorCorrection.h"
#include "framework/services/maths/INormalisedTime.h"

namespace Kestrune::Maths {

template <typename TTime = void, typename TData = void>
class BaseInterpolatorErrorCorrection;

/// The non-generic base (see the top of this header).
template <>
class BaseInterpolatorErrorCorrection<void, void> : public Engine::Reflected, public IDebugLogType {
    ENGINE_REFLECTED(BaseInterpolatorErrorCorrection, Engine::Reflected)
    ENGINE_INTERFACES(IDebugLogType);

public:
    /// Draws the corrections as arrows (off; nothing sets it).
    static inline bool renderDebugLines = false;
    /// Red, 10 seconds.
    static const DebugHelper::LineAttributes initialErrorDebugLineAttributes;
    /// Blue, 10 seconds.
    static const DebugHelper::LineAttributes currentErrorDebugLineAttributes;

protected:
    BaseInterpolatorErrorCorrection() = default;
};

/// See the top of this header.
template <typename TTime, typename TData>
class BaseInterpolatorErrorCorrection : public BaseInterpolatorErrorCorrection<>, public IInterpolatorErrorCorrection<TTime, TData> {
public:
    bool isEnabled() const override { return enabled_; }

    TData Apply(const TTime& currentTime, const TData& currentData) override {
        TData corrected = currentData;
        if (Apply(currentTime, currentData, corrected)) enabled_ = false;
        return corrected;
    }

    void Reset(const TTime& start, const TData& interpolatedData, const TData& correctedData) override {
        static_cast<void>(interpolatedData);
        static_cast<void>(correctedData);
        startTime = start;
        endTime = CalculateEndTime(start);
        enabled_ = true;
    }

protected:
    /// Writes the corrected value; true when the correction has run out.
    virtual bool Apply(const TTime& currentTime, const TData& currentData, TData& correctedData) = 0;
    virtual TTime CalculateEndTime(const TTime& start) = 0;

    std::shared_ptr<const INormalisedTime> CalculateNormalisedTime(const TTime& currentTime) const {
        return startTime.CreateNormalisedTime(endTime, currentTime);
    }

    TTime startTime{};
    TTime endTime{};

private:
    bool enabled_ = false;
};

} // namespace Kestrune::Maths
