#pragma once
// A source of text placeholders that shows an application constant: the product name, or the
// version followed by the build number. The authored value decides; an override is not read.

#include <cstdint>
#include <string>

#include "engine/lang/Reflected.h"
#include "ui/data/IUiDataStorageTextSubstitution.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// The application constants the node shows (named ConstantValue inside the node: a class cannot
/// take a type nested in itself as its base's argument).
enum class UiDataStorageNodeConstantStringValueConstant : std::int32_t { ApplicationName = 0, Version = 1 };

/// Shows an application constant (see the top of this header).
class UiDataStorageNodeConstantStringValue : public UiDataStorageNodeEnumerationValue<UiDataStorageNodeConstantStringValueConstant>,
                                             public IUiDataStorageTextSubstitution {
    ENGINE_REFLECTED(UiDataStorageNodeConstantStringValue, UiDataStorageNode)
    ENGINE_INTERFACES(IUiDataStorageTextSubstitution);
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeConstantStringValue>& builder) { ReflectValue(builder); }

public:
    using ConstantValue = UiDataStorageNodeConstantStringValueConstant;

    bool Assigned() const override { return UiDataStorageNodeEnumerationValue::Assigned(); }
    std::string SubstitutionIdentifier() const override { return identifier; }
    /// The product name, or the version and build-number suffix; NotImplementedException
    /// "<name> is not yet supported" for any other value.
    std::string AssignedText() override;
    std::string Format(const std::string& text) override { return text; }
};

} // namespace Kestrune::Ui
