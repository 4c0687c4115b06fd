/*
 * Simulates one on-screen text entry at a time. Open hands the caller the owning pointer and
 * records the keyboard in current_, a weak reference that decides which keyboard counts as on
 * screen. Typing and erasing need the visible status, while Done and Cancel also accept one that
 * lost focus, provided it is still current_. Finishing, closing or resetting clears current_, and
 * the status stays readable through the caller's pointer.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include <utility>

#include "engine/lang/Exception.h"

namespace Engine {

namespace {

const char* StatusText(TouchScreenKeyboard::Status status) {
    switch (status) {
    case TouchScreenKeyboard::Status::Visible: return "visible";
    case TouchScreenKeyboard::Status::Done: return "done";
    case TouchScreenKeyboard::Status::Cancelled: return "cancelled";
    case TouchScreenKeyboard::Status::LostFocus: return "lost focus";
    }
    return "unknown";
}

void CheckLimit(int limit) {
    if (limit < 0) throw ArgumentOutOfRangeException("characterLimit", "The character limit is 0 (no limit) or more.");
}

// UTF-8 continuation bytes have the top bits 10, so counting the other bytes counts code points.
// "é" is C3 A9: C3 starts it, A9 continues it.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

} // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text, KeyboardType keyboardType, bool autocorrection,
                                                               bool multiline, bool secure, bool alert, std::string textPlaceholder,
                                                               int characterLimit) {
    // Checked before anything changes, so a refused limit leaves the previous keyboard with its
    // focus.
    CheckLimit(characterLimit);
    if (const std::shared_ptr<TouchScreenKeyboard> previous = current_.lock(); previous && previous->status_ == Status::Visible)
        previous->status_ = Status::LostFocus;
    auto keyboard = std::make_shared<TouchScreenKeyboard>(Token{});
    keyboard->text_ = std::move(text);
    keyboard->type_ = keyboardType;
    keyboard->autocorrection_ = autocorrection;
    keyboard->multiline_ = multiline;
    keyboard->secure_ = secure;
    keyboard->alert_ = alert;
    keyboard->placeholder_ = std::move(textPlaceholder);
    keyboard->characterLimit_ = characterLimit;
    keyboard->CutToLimit();
    // Held weakly: once the caller drops its last pointer, lock() comes back empty and no keyboard
    // is on screen.
    current_ = keyboard;
    return keyboard;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::current() { return current_.lock(); }

bool TouchScreenKeyboard::visible() {
    const std::shared_ptr<TouchScreenKeyboard> keyboard = current_.lock();
    return keyboard && keyboard->status_ == Status::Visible;
}

void TouchScreenKeyboard::SetText(std::string text) {
    text_ = std::move(text);
    CutToLimit();
}

void TouchScreenKeyboard::SetCharacterLimit(int limit) {
    CheckLimit(limit);
    characterLimit_ = limit;
    CutToLimit();
}

void TouchScreenKeyboard::Type(const std::string& typed) {
    RequireVisible("type");
    text_ += typed;
    CutToLimit();
}

void TouchScreenKeyboard::Close() {
    // A keyboard that was finished or replaced is no longer current_, so its status stays as it
    // was.
    if (current_.lock().get() != this) return;
    status_ = Status::LostFocus;
    current_.reset();
}

void TouchScreenKeyboard::CutToLimit() {
    if (characterLimit_ == 0) return;
    int count = 0;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        if (IsContinuation(text_[i])) continue;
        // Cuts just before the first code point over the limit. With limit 2, "aéb" (61 C3 A9 62)
        // reaches count 2 after "é" and is erased from index 3, leaving "aé".
        if (count == characterLimit_) {
            text_.erase(i);
            return;
        }
        ++count;
    }
}

// A count of zero or less removes nothing, and erasing stops quietly once the text is empty.
void TouchScreenKeyboard::Erase(int count) {
    RequireVisible("erase");
    for (; count > 0 && !text_.empty(); --count) {
        // Back over continuation bytes to the start of the last code point.
        std::size_t end = text_.size() - 1;
        while (end > 0 && IsContinuation(text_[end])) --end;
        text_.erase(end);
    }
}

void TouchScreenKeyboard::Done() {
    RequireOnScreen("confirm");
    Finish(Status::Done);
}

void TouchScreenKeyboard::Cancel() {
    RequireOnScreen("cancel");
    Finish(Status::Cancelled);
}

void TouchScreenKeyboard::LoseFocus() {
    RequireVisible("lose focus");
    status_ = Status::LostFocus;
}

// An entry already done or cancelled keeps its result; one still open ends as cancelled.
void TouchScreenKeyboard::Reset() {
    if (const std::shared_ptr<TouchScreenKeyboard> keyboard = current_.lock();
        keyboard && (keyboard->status_ == Status::Visible || keyboard->status_ == Status::LostFocus))
        keyboard->status_ = Status::Cancelled;
    current_.reset();
    hideInput_ = false;
}

void TouchScreenKeyboard::RequireVisible(const char* action) const {
    if (status_ != Status::Visible)
        throw InvalidOperationException(std::string("The on-screen keyboard cannot ") + action + ": it is not visible (" +
                                        StatusText(status_) + ").");
}

void TouchScreenKeyboard::RequireOnScreen(const char* action) const {
    // The status alone is not enough: a keyboard replaced by Open also reads LostFocus, but it is
    // no longer current_.
    const bool onScreen = current_.lock().get() == this && (status_ == Status::Visible || status_ == Status::LostFocus);
    if (!onScreen)
        throw InvalidOperationException(std::string("The on-screen keyboard cannot ") + action + ": it is not on screen (" +
                                        StatusText(status_) + ").");
}

void TouchScreenKeyboard::Finish(Status status) {
    status_ = status;
    // With current_ cleared, a second Done or Cancel on the same keyboard throws.
    current_.reset();
}

} // namespace Engine
