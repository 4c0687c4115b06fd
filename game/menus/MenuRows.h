#pragma once
// Pieces the airport's menus share: rows cloned from an authored template under a parent, and the
// colours of a button shown as disabled.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/log/LogType.h"
#include "engine/log/Logger.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/controls/ColorBlock.h"

namespace Game {

/// Makes `count` rows from `archetype` (an object template or a scene object) under `parent`, each
/// active and carrying a TCell; rows already built are reused when their count matches. When the
/// template carries no TCell, every row made is destroyed, `missing` is logged under `category` and
/// false comes back.
template <typename TCell>
bool BuildRows(const Engine::Ref<Engine::Object>& archetype, const Engine::Ref<Engine::Transform>& parent, std::size_t count,
               std::vector<Engine::Ref<TCell>>& cells, const char* category, const std::string& missing, const Engine::Reflected* context) {
    if (cells.size() == count) return true;
    for (const Engine::Ref<TCell>& cell : cells)
        if (cell) Engine::Object::Destroy(cell->sceneObject());
    cells.clear();
    for (std::size_t i = 0; i < count; ++i) {
        Engine::Ref<Engine::SceneObject> copy;
        if (const auto asTemplate = archetype.As<Engine::SceneObjectTemplate>()) copy = Engine::Resources::Instantiate(asTemplate, parent);
        else if (const auto object = archetype.As<Engine::SceneObject>()) copy = Engine::Resources::Instantiate(object, parent);
        const Engine::Ref<TCell> cell = copy ? copy->GetComponent<TCell>() : Engine::Ref<TCell>();
        if (!cell) {
            Engine::Logger::Default().Log(Engine::LogType::Warning, category, missing, context);
            if (copy) Engine::Object::Destroy(copy);
            for (const Engine::Ref<TCell>& made : cells) Engine::Object::Destroy(made->sceneObject());
            cells.clear();
            return false;
        }
        copy->SetActive(true);
        cells.push_back(cell);
    }
    return true;
}

/// The enabled colours with every state in `disabled`, at full multiplier.
inline Engine::UI::ColorBlock DisabledColours(Engine::UI::ColorBlock block, const Engine::Colour& disabled) {
    block.m_NormalColor = disabled;
    block.m_HighlightedColor = disabled;
    block.m_PressedColor = disabled;
    block.m_SelectedColor = disabled;
    block.m_ColorMultiplier = 1.0f;
    return block;
}

} // namespace Game
