#pragma once
// Lets a component that is not a UI behaviour hear that its object's rectangle changed size, as UI
// behaviours do through UIBehaviour::OnRectTransformDimensionsChange. The rect transform calls it
// right after the UI behaviours of the object.

namespace Engine::UI {

/// Hears the object's rectangle change size.
class IRectTransformDimensionsListener {
public:
    virtual ~IRectTransformDimensionsListener() = default;

    virtual void OnRectTransformDimensionsChange() = 0;
};

} // namespace Engine::UI
