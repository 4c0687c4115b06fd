#pragma once
// The base of every view of a selector node's state string. Members share these rules:
//   - a state name matches the current string when both are equal ordinally (no trimming);
//   - a single-state member takes the first entry with a matching name; a multi-state member
//     splits the string at every comma and treats each name as active ("a, b" names "a" and " b";
//     an empty string names one empty state);
//   - a member applied on change remembers the last string it applied and does nothing while it is
//     unchanged; a member applied in every refresh applies its match again each time;
//   - a state entry whose node is missing is skipped at set-up and counts as no match.
// Members that apply a state at once raise none of the node's four state events.

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "ui/data/UiDataStorageNodeSelector.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The base of the selector views (see the top of this header).
class UiSelectorPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiSelectorPopulator, UiPopulator)

public:
    using SceneObjectSet = std::unordered_set<Engine::Ref<Engine::SceneObject>>;
    using ComponentSet = std::unordered_set<Engine::Ref<Engine::Component>>;

    Engine::Ref<UiDataStorageNodeSelector> selectorData;

    Engine::Ref<UiDataStorageNode> Node() const override { return selectorData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { selectorData = node.As<UiDataStorageNodeSelector>(); }
    /// True only with a bound selector node; members add their own conditions.
    bool Setup() override;

    /// Strips references to scene objects and components about to be destroyed; nothing here.
    virtual void Dereference(const SceneObjectSet& sceneObjects, const ComponentSet& components);

    /// The current state string; empty without a node.
    std::string CurrentState() const;
    /// The names a multi-state member treats as active.
    static std::vector<std::string> SplitStates(const std::string& state);

protected:
    UiSelectorPopulator() = default;

private:
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulator>& builder);
};

} // namespace Kestrune::Ui
