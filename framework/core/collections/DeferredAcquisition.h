#pragma once
// The acquire and release counting shared by the deferred collections: pending changes are applied
// (through the owner's Refresh) before an acquisition is added and after one is released, so they
// reach the store exactly when the last acquisition ends.

#include "engine/lang/Exception.h"
#include "framework/core/collections/IDeferredCollection.h"

namespace Kestrune::Collections::Generic::Detail {

/// Implements `TInterface`'s reference counting for `TSelf`, which offers Refresh().
template <typename TSelf, typename TInterface>
class DeferredAcquisition : public TInterface {
public:
    /// The acquisitions not yet released.
    int referenceCount() const override { return referenceCount_; }
    /// Applies what is pending, then adds one acquisition.
    void Acquire() override {
        static_cast<TSelf&>(*this).Refresh();
        ++referenceCount_;
    }
    /// Ends one acquisition, then applies what is pending if it was the last.
    void Release() override {
        if (referenceCount_ <= 0) throw Engine::InvalidOperationException(kMoreReleaseCallsMessage);
        --referenceCount_;
        static_cast<TSelf&>(*this).Refresh();
    }

protected:
    /// Whether a walk or other holder keeps changes pending.
    bool IsAcquired() const { return referenceCount_ > 0; }
    /// Clear cannot wait for the last release, so it is refused while acquired.
    void RefuseClearWhileAcquired() const {
        if (IsAcquired()) throw Engine::InvalidOperationException(kClearWhileReferencedMessage);
    }

private:
    int referenceCount_ = 0;
};

} // namespace Kestrune::Collections::Generic::Detail
