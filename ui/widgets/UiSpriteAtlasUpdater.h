#pragma once
// Editor-time record of which sprites go into a sprite atlas (folders with filters, exclusions,
// ignored names); nothing reads it at run time, it only loads with its fields.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/object/DataObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/sprites/Sprite.h"

namespace Kestrune::Ui {

/// The sprite atlas's editor-time content list (see the top of this header).
class UiSpriteAtlasUpdater : public Engine::DataObject {
    ENGINE_REFLECTED(UiSpriteAtlasUpdater, Engine::DataObject)

public:
    /// One folder of sprites and the filter on it.
    class Folder {
    public:
        std::string folder;
        std::int32_t filterType = 0;
        std::string filter;

        static void Reflect(Engine::TypeBuilder<Folder>& builder) {
            builder.Field("folder", &Folder::folder);
            builder.Field("filterType", &Folder::filterType);
            builder.Field("filter", &Folder::filter);
        }
    };

    bool includeAllUiScenes = false;
    /// The atlas asset (the engine has no atlas type of its own headless).
    Engine::Ref<Engine::DataObject> spriteAtlas;
    std::vector<Folder> folderList;
    std::vector<Engine::Ref<UiSpriteAtlasUpdater>> exclusionList;
    std::string ignoreFilter;
    std::vector<Engine::Ref<Engine::UI::Sprite>> ignoreList;
    std::vector<Engine::Ref<Engine::UI::Sprite>> unusedSpriteList;

private:
    static void Reflect(Engine::TypeBuilder<UiSpriteAtlasUpdater>& builder) {
        builder.Field("includeAllUiScenes", &UiSpriteAtlasUpdater::includeAllUiScenes);
        builder.Field("spriteAtlas", &UiSpriteAtlasUpdater::spriteAtlas);
        builder.Field("folderList", &UiSpriteAtlasUpdater::folderList);
        builder.Field("exclusionList", &UiSpriteAtlasUpdater::exclusionList);
        builder.Field("ignoreFilter", &UiSpriteAtlasUpdater::ignoreFilter);
        builder.Field("ignoreList", &UiSpriteAtlasUpdater::ignoreList);
        builder.Field("unusedSpriteList", &UiSpriteAtlasUpdater::unusedSpriteList);
    }
};

} // namespace Kestrune::Ui
