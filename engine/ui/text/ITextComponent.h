#pragma once
// The text of a text graphic as other controls see it (an input field shows its text and placeholder
// through it, whichever text class draws them).

#include <string>

namespace Engine::UI {

/// A graphic that shows a UTF-8 text.
class ITextComponent {
public:
    virtual ~ITextComponent() = default;

    virtual const std::string& text() const = 0;
    virtual void SetText(const std::string& value) = 0;
};

}  // namespace Engine::UI
