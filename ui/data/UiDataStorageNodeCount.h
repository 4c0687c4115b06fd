#pragma once
// A plain count: the count value while it is assigned, else the authored default.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// A plain count (see the top of this header).
class UiDataStorageNodeCount : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeCount, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeCount>& builder) {
        builder.Field("defaultValue", &UiDataStorageNodeCount::defaultValue);
        builder.Field("countValue", &UiDataStorageNodeCount::countValue);
    }

public:
    virtual std::int32_t Count() { return countValue.Assigned() ? countValue.Value() : defaultValue; }
    virtual void SetCount(std::int32_t value) { countValue.SetValue(value); }
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        countValue.RemapReference(map);
    }

    std::int32_t defaultValue = 0;
    IntegerValue countValue;
};

} // namespace Kestrune::Ui
