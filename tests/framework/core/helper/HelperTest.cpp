/*
 * Checks the cancel and dispose helpers against small counting doubles, through shared, raw and
 * unique pointers. The counts live where the test can still read them after the helper has cleared
 * its variable.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/async/IHandle.h"
#include "framework/core/helper/DisposableHelper.h"
#include "framework/core/helper/HandleHelper.h"

namespace {

using Kestrune::Helper::DisposableHelper;
using Kestrune::Helper::HandleHelper;

struct CountingHandle : Kestrune::IHandle {
    int cancels = 0;
    // Returns true for the first call only, while the count keeps rising, so a repeated cancel
    // shows up.
    bool Cancel() override { return ++cancels == 1; }
};

struct CountingDisposable {
    // Points at a counter outside the object, since clearing the unique_ptr also deletes the
    // object.
    int* disposals;
    void Dispose() { ++*disposals; }
};

TEST(HandleHelper, CancelAndMakeDefaultCancelsOnceAndClearsTheVariable) {
    auto handle = std::make_shared<CountingHandle>();
    std::shared_ptr<Kestrune::IHandle> variable = handle;
    HandleHelper::CancelAndMakeDefault(variable);
    EXPECT_EQ(variable, nullptr);
    EXPECT_EQ(handle->cancels, 1);
    // The variable is null by now, so this call must do nothing and the count stays at 1.
    HandleHelper::CancelAndMakeDefault(variable);
    EXPECT_EQ(variable, nullptr);
    EXPECT_EQ(handle->cancels, 1);

    CountingHandle plain;
    CountingHandle* pointer = &plain;
    HandleHelper::CancelAndMakeDefault(pointer);
    EXPECT_EQ(pointer, nullptr);
    EXPECT_EQ(plain.cancels, 1);
}

TEST(HandleHelper, CancelLeavesTheVariableAndIgnoresNull) {
    auto handle = std::make_shared<CountingHandle>();
    HandleHelper::Cancel(handle);
    HandleHelper::Cancel(handle);
    EXPECT_EQ(handle->cancels, 2);
    std::shared_ptr<CountingHandle> none;
    EXPECT_NO_THROW(HandleHelper::Cancel(none));
}

TEST(DisposableHelper, DisposeAndMakeDefaultDisposesOnceAndClearsTheVariable) {
    int disposals = 0;
    auto variable = std::make_unique<CountingDisposable>(CountingDisposable{&disposals});
    DisposableHelper::DisposeAndMakeDefault(variable);
    EXPECT_EQ(variable, nullptr);
    DisposableHelper::DisposeAndMakeDefault(variable);
    EXPECT_EQ(disposals, 1);
}

} // namespace
