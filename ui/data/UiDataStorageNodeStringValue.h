#pragma once
// A shared string that data values of many nodes read; also a source of text placeholders.

#include <string>

#include "engine/lang/Reflected.h"
#include "ui/data/IUiDataStorageTextSubstitution.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared string (see the top of this header).
class UiDataStorageNodeStringValue : public UiDataStorageNodeValue<std::string>, public IUiDataStorageTextSubstitution {
    ENGINE_REFLECTED(UiDataStorageNodeStringValue, UiDataStorageNode)
    ENGINE_INTERFACES(IUiDataStorageTextSubstitution);
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeStringValue>& builder) { ReflectValue(builder); }

public:
    bool Assigned() const override { return UiDataStorageNodeValue::Assigned(); }
    std::string SubstitutionIdentifier() const override { return identifier; }
    std::string AssignedText() override { return AssignedValue(); }
    std::string Format(const std::string& text) override { return text; }
};

} // namespace Kestrune::Ui
