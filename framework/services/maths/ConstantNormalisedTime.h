#pragma once

#include "framework/services/maths/INormalisedTime.h"

namespace Kestrune::Maths {

/// A normalised time of a fixed value.
class ConstantNormalisedTime final : public INormalisedTime {
public:
    explicit ConstantNormalisedTime(float normalisedValue) : value_(normalisedValue) {}
    float normalisedValue() const override { return value_; }

private:
    float value_;
};

} // namespace Kestrune::Maths
