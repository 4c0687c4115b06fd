#include "ui/data/UiDataStorageNodeTextCommon.h"

#include <cstddef>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/TypeOf.h"
#include "ui/data/UiDataStorageNodeLocalisationValue.h"
#include "ui/data/UiDataStorageNodeStringValue.h"

namespace Kestrune::Ui {

namespace {

// Nesting of Format calls made for placeholders; the UI runs on the main thread only.
std::int32_t substitutionDepth = 0;

/// Counts one nested substitution for as long as it lives.
class DepthGuard {
public:
    DepthGuard() { ++substitutionDepth; }
    ~DepthGuard() { --substitutionDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

} // namespace

void UiDataStorageNodeTextCommon::Reflect(Engine::TypeBuilder<UiDataStorageNodeTextCommon>& builder) {
    builder.Field("prefix", &UiDataStorageNodeTextCommon::prefix);
    builder.Field("suffix", &UiDataStorageNodeTextCommon::suffix);
    builder.Field("colour", &UiDataStorageNodeTextCommon::colour);
    builder.Field("font", &UiDataStorageNodeTextCommon::font);
    builder.Field("proFont", &UiDataStorageNodeTextCommon::proFont);
    builder.Field("fontStyle", &UiDataStorageNodeTextCommon::fontStyle);
    builder.Field("proFontStyle", &UiDataStorageNodeTextCommon::proFontStyle);
    builder.Field("fontSize", &UiDataStorageNodeTextCommon::fontSize);
    builder.Field("fontScale", &UiDataStorageNodeTextCommon::fontScale);
    builder.Field("substitutionList", &UiDataStorageNodeTextCommon::substitutionList);
    builder.Field("substitutionTextList", &UiDataStorageNodeTextCommon::substitutionTextList);
    builder.Field("substitutionStringList", &UiDataStorageNodeTextCommon::substitutionStringList);
    builder.Field("substitutionLocalisationList", &UiDataStorageNodeTextCommon::substitutionLocalisationList);
    builder.Field("bypassFormatting", &UiDataStorageNodeTextCommon::bypassFormatting);
}

std::string UiDataStorageNodeTextCommon::Format(const std::string& text) { return bypassFormatting ? text : FormatText(text); }

std::string UiDataStorageNodeTextCommon::FormatText(const std::string& text) {
    std::string result = ProcessSubstitutions(text);
    const bool hasPrefix = prefix.Assigned();
    const bool hasSuffix = suffix.Assigned();
    if (!hasPrefix && !hasSuffix) return result;
    if (hasPrefix) result = prefix.Value() + result;
    if (hasSuffix) result += suffix.Value();
    return result;
}

std::string UiDataStorageNodeTextCommon::ProcessSubstitutions(const std::string& text) {
    if (text.find('{') == std::string::npos) return text;
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find('{', position);
        if (open == std::string::npos) break;
        const std::size_t close = text.find('}', open + 1);
        // Without a closing brace the rest is plain text.
        if (close == std::string::npos) break;
        result.append(text, position, open - position);
        const std::string name = text.substr(open + 1, close - open - 1);
        IUiDataStorageTextSubstitution* source = FindSubstitution(name);
        if (source != nullptr && substitutionDepth < MaxSubstitutionDepth && source->Assigned()) {
            const DepthGuard guard;
            result += source->Format(source->AssignedText());
        } else {
            result.append(text, open, close - open + 1);
        }
        position = close + 1;
    }
    if (position < text.size()) result.append(text, position, std::string::npos);
    return result;
}

IUiDataStorageTextSubstitution* UiDataStorageNodeTextCommon::FindSubstitution(const std::string& name) const {
    for (const Engine::Ref<UiDataStorageNode>& entry : substitutionList) {
        UiDataStorageNode* node = entry.TryGet();
        // Entries left empty in the data (or destroyed since) are skipped.
        if (node == nullptr) continue;
        auto* source = dynamic_cast<IUiDataStorageTextSubstitution*>(node);
        if (source == nullptr)
            throw Engine::InvalidCastException("Unable to cast object of type '" + node->GetType().FullName() + "' to type '" +
                                               Engine::TypeOf<IUiDataStorageTextSubstitution>().FullName() + "'.");
        if (source->SubstitutionIdentifier() == name) return source;
    }
    return nullptr;
}

void UiDataStorageNodeTextCommon::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    for (Engine::Ref<UiDataStorageNode>& entry : substitutionList)
        if (entry) map.TryRemap(entry);
}

void UiDataStorageNodeTextCommon::OnAfterDeserialise() {
    if (substitutionTextList.empty() && substitutionStringList.empty() && substitutionLocalisationList.empty()) return;
    for (const auto& node : substitutionTextList) substitutionList.emplace_back(node.TryGet());
    for (const auto& node : substitutionStringList) substitutionList.emplace_back(node.TryGet());
    for (const auto& node : substitutionLocalisationList) substitutionList.emplace_back(node.TryGet());
    substitutionTextList.clear();
    substitutionStringList.clear();
    substitutionLocalisationList.clear();
}

} // namespace Kestrune::Ui
