#pragma once
// Interpolators keep the newest samples (at most three) sorted by time, oldest first, and evaluate
// a time from the newest two; the normalised time is not limited, so times beyond them extrapolate.
// A sample older than the three kept is dropped again at once; one at the time of a kept sample
// goes before it. BaseInterpolator<> is the non-generic base (the log category and the class-wide
// debug switch); BaseInterpolator<TTime, TData> does the work.

#include <algorithm>
#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "framework/core/logging/IDebugLogType.h"
#include "framework/core/utilities/DebugHelper.h"
#include "framework/services/maths/IInterpolationTime.h"
#include "framework/services/maths/IInterpolator.h"

namespace Kestrune::Maths {

template <typename TTime = void, typename TData = void>
class BaseInterpolator;

/// The non-generic base (see the top of this header).
template <>
class BaseInterpolator<void, void> : public Engine::Reflected, public IDebugLogType {
    ENGINE_REFLECTED(BaseInterpolator, Engine::Reflected)
    ENGINE_INTERFACES(IDebugLogType);

public:
    /// Draws a crosshair at each result of the vector interpolators (off; nothing sets it).
    static inline bool renderDebugLines = false;
    /// Magenta, 10 seconds.
    static const DebugHelper::LineAttributes resultDebugLineAttributes;

protected:
    BaseInterpolator() = default;
};

/// The samples and their evaluation (see the top of this header).
template <typename TTime, typename TData>
class BaseInterpolator : public BaseInterpolator<>, public IInterpolator<TTime, TData> {
    static_assert(std::derived_from<TTime, IInterpolationTime>, "interpolation times implement IInterpolationTime");

public:
    /// One sample and its time.
    class TimeDataPair {
    public:
        TimeDataPair(const TTime& sampleTime, const TData& sampleData) : time(sampleTime), data(sampleData) {}
        /// The comparison of the two times.
        int CompareTo(const TimeDataPair& other) const { return time.CompareTo(other.time); }

        TTime time;
        TData data;
    };

    static constexpr int maxDataPoints = 3;

    BaseInterpolator(const TTime& initialTime, const TData& initialData) { dataToInterpolate.emplace_back(initialTime, initialData); }

    void Reset(const TTime& initialTime, const TData& initialData) override {
        dataToInterpolate.clear();
        dataToInterpolate.emplace_back(initialTime, initialData);
    }

    void AddDataPoint(const TTime& time, const TData& data) override {
        TimeDataPair pair(time, data);
        // The first sample not earlier than the new one: an equal time goes before its sample.
        const auto place = std::lower_bound(dataToInterpolate.begin(), dataToInterpolate.end(), pair,
                                            [](const TimeDataPair& held, const TimeDataPair& added) { return held.CompareTo(added) < 0; });
        dataToInterpolate.insert(place, std::move(pair));
        while (static_cast<int>(dataToInterpolate.size()) > maxDataPoints) RemoveFirst();
    }

    TData Interpolate(const TTime& time) override {
        const std::size_t count = dataToInterpolate.size();
        if (count == 0) throw Engine::ArgumentOutOfRangeException("Unexpected numer of data-points for interpolation.");
        if (count == 1) return ExtrapolateFromSinglePoint(dataToInterpolate[0], time);
        return Interpolate(dataToInterpolate[count - 2], dataToInterpolate[count - 1], time);
    }

    /// Removes the oldest sample; the list must not be empty.
    void RemoveFirst() { dataToInterpolate.erase(dataToInterpolate.begin()); }

    /// The samples, oldest first.
    const std::vector<TimeDataPair>& DataPoints() const { return dataToInterpolate; }

protected:
    /// A diagnostic sink.
    virtual void Log(const std::string& message) = 0;
    /// The value from one sample; by default the sample's data.
    virtual TData ExtrapolateFromSinglePoint(const TimeDataPair& singlePoint, const TTime& currentTime) {
        static_cast<void>(currentTime);
        return singlePoint.data;
    }
    /// The value between two samples.
    virtual TData Interpolate(const TimeDataPair& from, const TimeDataPair& to, const TTime& currentTime) = 0;

    std::shared_ptr<const INormalisedTime> CalculateNormalisedTime(const TimeDataPair& from, const TimeDataPair& to,
                                                                   const TTime& currentTime) const {
        return from.time.CreateNormalisedTime(to.time, currentTime);
    }
    float CalculateNormalisedTimeValue(const TimeDataPair& from, const TimeDataPair& to, const TTime& currentTime) const {
        return CalculateNormalisedTime(from, to, currentTime)->normalisedValue();
    }

    std::vector<TimeDataPair> dataToInterpolate;
};

} // namespace Kestrune::Maths
