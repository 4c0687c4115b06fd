#pragma once
// An interpolation ties an interpolator (which it owns) to an error correction (the caller's) and
// remembers the last value produced. For a stream of samples: Create with the first; for every
// new sample AddDataPoint, then ResetErrorCorrection(now); every frame CalculateInterpolatedData(now)
// and read currentData() or listen to onUpdate. Nothing is rolled back when the interpolator
// throws: the last time, value and correction stay as they were.

#include <concepts>
#include <memory>
#include <utility>

#include "engine/lang/Event.h"
#include "framework/services/maths/IInterpolation.h"
#include "framework/services/maths/IInterpolator.h"
#include "framework/services/maths/IInterpolatorErrorCorrection.h"

namespace Kestrune::Maths {

/// See the top of this header.
template <typename TTime, typename TData>
class Interpolation : public IInterpolation<TTime, TData> {
    struct PrivateTag {};

public:
    using ErrorCorrection = IInterpolatorErrorCorrection<TTime, TData>;

    /// A new interpolation over a new TInterpolator made from the first sample.
    template <typename TInterpolator>
        requires std::derived_from<TInterpolator, IInterpolator<TTime, TData>> && std::constructible_from<TInterpolator, const TTime&, const TData&>
    static std::shared_ptr<Interpolation> Create(const TTime& initialTime, const TData& initialData,
                                                 std::shared_ptr<ErrorCorrection> errorCorrection = nullptr) {
        return std::make_shared<Interpolation>(PrivateTag{}, std::make_unique<TInterpolator>(initialTime, initialData), std::move(errorCorrection),
                                               initialTime, initialData);
    }

    Interpolation(PrivateTag, std::unique_ptr<IInterpolator<TTime, TData>> ownInterpolator, std::shared_ptr<ErrorCorrection> correction,
                  const TTime& time, const TData& data)
        : interpolator(std::move(ownInterpolator)), errorCorrection(std::move(correction)), lastCalculatedTime(time), lastCalculatedData(data) {
        interpolator->Reset(time, data);
    }

    Engine::Event<const TTime&, const TData&>& onUpdate() override { return onUpdate_; }
    const TData& currentData() const override { return lastCalculatedData; }

    /// Starts again from one sample; a running correction goes on.
    void Reset(const TTime& time, const TData& data) override {
        lastCalculatedTime = time;
        lastCalculatedData = data;
        interpolator->Reset(time, data);
    }

    /// Passes the sample on; nothing is recalculated or announced.
    void AddDataPoint(const TTime& time, const TData& data) override { interpolator->AddDataPoint(time, data); }

    /// Blends from the value last produced to the interpolator's new value for the same time.
    void ResetErrorCorrection(const TTime& time) override {
        if (!errorCorrection) return;
        const TData corrected = interpolator->Interpolate(lastCalculatedTime);
        errorCorrection->Reset(time, lastCalculatedData, corrected);
    }

    void CalculateInterpolatedData(const TTime& time) override {
        TData value = interpolator->Interpolate(time);
        if (errorCorrection && errorCorrection->isEnabled()) value = errorCorrection->Apply(time, value);
        lastCalculatedTime = time;
        lastCalculatedData = value;
        if (onUpdate_) onUpdate_.Raise(lastCalculatedTime, lastCalculatedData);
    }

    const std::unique_ptr<IInterpolator<TTime, TData>> interpolator;
    std::shared_ptr<ErrorCorrection> errorCorrection;
    TTime lastCalculatedTime;
    TData lastCalculatedData;

private:
    Engine::Event<const TTime&, const TData&> onUpdate_;
};

} // namespace Kestrune::Maths
