#pragma once
// The shared value node as the data values read it: whether it gives a value and which. The value
// nodes themselves (authored value, `used` flag, run-time override) complete this base.

#include "ui/data/UiDataStorageNode.h"

namespace Kestrune::Ui {

/// A node that several data values, also in other panels, read one value of type T from.
template <typename T>
class UiDataStorageNodeValue : public UiDataStorageNode {
public:
    /// Whether the node gives a value.
    virtual bool Assigned() const = 0;
    /// The node's value: its override while overridden, else its authored value.
    virtual const T& AssignedValue() const = 0;
};

} // namespace Kestrune::Ui
