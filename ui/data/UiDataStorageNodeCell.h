#pragma once
// A list element made of several component nodes (an image, texts, a button, a selector). Cloning
// a cell clones its components with it, depth first, and points the references among them at the
// entry's own clones, so every entry is a self-contained group of nodes; retiring a cell retires
// its components. Game code finds a component of a clone by passing the template cell's component
// (FindNode), matched by identifier.

#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNode.h"

namespace Kestrune::Ui {

class UiDataStorageNodeButton;
class UiDataStorageNodeImage;
class UiDataStorageNodeText;

/// One entry's group of nodes (see the top of this header).
class UiDataStorageNodeCell : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeCell, UiDataStorageNode)

public:
    /// The nodes that make up one entry; a clone's are its own clones.
    std::vector<Engine::Ref<UiDataStorageNode>> components;

    /// The first component of kind T whose identifier equals that of `matching`; null when
    /// `matching` is null or none does.
    template <typename T>
    Engine::Ref<T> FindNode(const Engine::Ref<UiDataStorageNode>& matching) const {
        if (!matching) return {};
        for (const Engine::Ref<UiDataStorageNode>& component : components)
            if (T* typed = dynamic_cast<T*>(component.TryGet()); typed != nullptr && typed->Matches(*matching)) return Engine::Ref<T>(typed);
        return {};
    }
    /// Every component of kind T, in array order.
    template <typename T>
    std::vector<Engine::Ref<T>> FindNodes() const {
        std::vector<Engine::Ref<T>> found;
        for (const Engine::Ref<UiDataStorageNode>& component : components)
            if (T* typed = dynamic_cast<T*>(component.TryGet())) found.emplace_back(typed);
        return found;
    }
    /// Every component of kind T whose identifier equals that of `matching`; all of kind T when
    /// `matching` is null.
    template <typename T>
    std::vector<Engine::Ref<T>> FindNodes(const Engine::Ref<UiDataStorageNode>& matching) const {
        if (!matching) return FindNodes<T>();
        std::vector<Engine::Ref<T>> found;
        for (const Engine::Ref<UiDataStorageNode>& component : components)
            if (T* typed = dynamic_cast<T*>(component.TryGet()); typed != nullptr && typed->Matches(*matching)) found.emplace_back(typed);
        return found;
    }
    /// The first component of kind T, or null.
    template <typename T>
    Engine::Ref<T> FirstComponent() const {
        for (const Engine::Ref<UiDataStorageNode>& component : components)
            if (T* typed = dynamic_cast<T*>(component.TryGet())) return Engine::Ref<T>(typed);
        return {};
    }
    /// The first button, text or image component, or null. (Templates, so that a caller includes
    /// the component's own header; the image node's header includes this one.)
    template <typename T = UiDataStorageNodeButton>
    Engine::Ref<T> FirstButton() const {
        return FirstComponent<T>();
    }
    template <typename T = UiDataStorageNodeText>
    Engine::Ref<T> FirstText() const {
        return FirstComponent<T>();
    }
    template <typename T = UiDataStorageNodeImage>
    Engine::Ref<T> FirstImage() const {
        return FirstComponent<T>();
    }

    /// Clones every component into the cell's asset under the cell's custom identifier (each
    /// clone's own OnAddNode and OnInitialise run inside, so a cell inside a cell is cloned depth
    /// first), records each pair in the map and puts the clone in its place; then remaps every
    /// clone the map holds. ArgumentException, before anything is cloned, when a component is
    /// mapped already (a map serves one cloning operation).
    void OnAddNode(ReferenceMap& map) override;
    /// Retires every component from the cell's asset.
    void OnRemoveNode() override;

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeCell>& builder);
};

} // namespace Kestrune::Ui
