#pragma once
// A component that can take its object out of its parent group's layout: a group skips a child
// when any active ignorer on it says so (the child keeps its own rectangle).

namespace Engine::UI {

/// Takes an object out of layout when `ignoreLayout` is true.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;

    virtual bool ignoreLayout() const = 0;
};

}  // namespace Engine::UI
