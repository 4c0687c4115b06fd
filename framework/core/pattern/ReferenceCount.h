#pragma once

#include <utility>

#include "engine/lang/Exception.h"
#include "framework/core/pattern/IReferenceCount.h"

namespace Kestrune::Pattern {

/// One value with a manual reference count; reaching zero triggers nothing.
template <typename TData>
class ReferenceCount final : public IReferenceCount {
public:
    /// Holds `data` with a count of 0.
    explicit ReferenceCount(TData data) : data(std::move(data)) {}

    int referenceCount() const override { return referenceCount_; }
    void Acquire() override { ++referenceCount_; }
    /// InvalidOperationException when the count is already 0.
    void Release() override {
        if (referenceCount_ == 0) throw Engine::InvalidOperationException("Reference count is already 0, cannot release any more.");
        --referenceCount_;
    }

    /// The value held.
    TData data;

private:
    int referenceCount_ = 0;
};

} // namespace Kestrune::Pattern
