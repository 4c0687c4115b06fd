#pragma once
// The on-screen keyboard. A headless run has no screen, so the stand-in keeps what a player would
// see and do: Open shows a keyboard for one text entry (the caller keeps it), with the text and
// options asked for; tests then type, confirm, cancel or take the focus away. Status: visible while
// on screen and focused; done or cancelled once the player finished; lost focus when the player
// went elsewhere (it stays on screen and can still be confirmed or cancelled). Opening another
// keyboard takes the focus from the one on screen, which then never comes back. Code may close the
// keyboard (Close): it leaves the screen as having lost the focus. A character limit (in code points,
// 0 for none) cuts what is typed or set beyond it. Main thread only; the engine's reset closes the
// keyboard.

#include <memory>
#include <string>

namespace Engine {

/// The on-screen keyboard stand-in (see the top of this header).
class TouchScreenKeyboard {
public:
    enum class Status { Visible = 0, Done = 1, Cancelled = 2, LostFocus = 3 };
    /// The platform's layout kinds.
    enum class KeyboardType { Default = 0, Ascii, NumbersAndPunctuation, Url, NumberPad, PhonePad, NamePhonePad, EmailAddress, Social, Search, DecimalPad };

    /// Shows a keyboard for one entry and returns it; the previous one on screen loses its focus.
    /// The text is cut at the character limit. ArgumentOutOfRangeException for a negative limit.
    static std::shared_ptr<TouchScreenKeyboard> Open(std::string text, KeyboardType keyboardType = KeyboardType::Default, bool autocorrection = true,
                                                     bool multiline = false, bool secure = false, bool alert = false,
                                                     std::string textPlaceholder = std::string(), int characterLimit = 0);
    /// The keyboard on screen (visible or lost focus), or empty.
    static std::shared_ptr<TouchScreenKeyboard> current();
    /// Whether a keyboard is on screen and focused.
    static bool visible();
    /// Whether the platform has an on-screen keyboard (the stand-in has).
    static bool isSupported() { return true; }
    /// Whether the keyboard hides its own input line.
    static bool hideInput() { return hideInput_; }
    static void SetHideInput(bool hide) { hideInput_ = hide; }

    TouchScreenKeyboard(const TouchScreenKeyboard&) = delete;
    TouchScreenKeyboard& operator=(const TouchScreenKeyboard&) = delete;

    /// The entry's current text.
    const std::string& text() const { return text_; }
    /// Replaces the text (cut at the character limit).
    void SetText(std::string text);
    /// The most characters (code points) the entry takes; 0 for no limit.
    int characterLimit() const { return characterLimit_; }
    /// Cuts the text when it is longer. ArgumentOutOfRangeException for a negative limit.
    void SetCharacterLimit(int limit);
    Status status() const { return status_; }
    /// Whether the keyboard is visible (on screen and focused).
    bool active() const { return status_ == Status::Visible; }
    KeyboardType keyboardType() const { return type_; }
    bool autocorrection() const { return autocorrection_; }
    bool multiline() const { return multiline_; }
    bool secure() const { return secure_; }
    bool alert() const { return alert_; }
    const std::string& textPlaceholder() const { return placeholder_; }
    /// Takes the keyboard off screen from code: a keyboard on screen ends as lost focus (the text
    /// stays); nothing for one that is off screen already.
    void Close();

    // The player, driven by tests. Each is an InvalidOperationException when the keyboard cannot
    // take it: typing and losing focus need it visible; confirming and cancelling need it on screen.
    /// Appends typed text, as much of it as the character limit lets in.
    void Type(const std::string& typed);
    /// Removes up to `count` characters (bytes of UTF-8 text: whole code points) from the end.
    void Erase(int count = 1);
    void Done();
    void Cancel();
    void LoseFocus();

private:
    friend class Input;
    struct Token {};

public:
    explicit TouchScreenKeyboard(Token) {}

private:
    static void Reset();
    void RequireVisible(const char* action) const;
    void RequireOnScreen(const char* action) const;
    void Finish(Status status);
    void CutToLimit();

    std::string text_;
    Status status_ = Status::Visible;
    KeyboardType type_ = KeyboardType::Default;
    bool autocorrection_ = true;
    bool multiline_ = false;
    bool secure_ = false;
    bool alert_ = false;
    std::string placeholder_;
    int characterLimit_ = 0;

    static inline std::weak_ptr<TouchScreenKeyboard> current_;
    static inline bool hideInput_ = false;
};

} // namespace Engine
