#pragma once
// The loaders' access to the assets they fill: the resources service and asset bundles make the
// same objects from the same documents.

#include <memory>
#include <string>
#include <utility>

#include "engine/resources/TextAsset.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneObjectTemplate.h"

namespace Engine::Detail {

/// Fills text assets and object templates (their friend).
struct AssetAccess {
    static void SetText(TextAsset& asset, std::string text) { asset.text_ = std::move(text); }
    static void SetDocument(SceneObjectTemplate& asset, std::shared_ptr<const DataDocument> document, DataFileReader::TemplateInfo info) {
        asset.document_ = std::move(document);
        asset.info_ = std::move(info);
    }
};

} // namespace Engine::Detail
