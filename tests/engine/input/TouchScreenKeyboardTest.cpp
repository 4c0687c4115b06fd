/*
 * Drives the on-screen keyboard through its life and checks its status, its text and which
 * keyboard is current. Open returns a shared keyboard that becomes the current one; Type, Erase
 * and SetText change its text until Done, Cancel, Close, another Open or an engine reset takes it
 * off the screen. The object stays readable afterwards through the test's own pointer. The current
 * keyboard is shared static state, so every test runs inside a TestEngine.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchScreenKeyboard.h"
#include "engine/lang/Exception.h"
#include "engine/runtime/Application.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using namespace Engine;
using Status = TouchScreenKeyboard::Status;

class TouchScreenKeyboardTest : public ::testing::Test {
protected:
    TestEngine engine_;
};

TEST_F(TouchScreenKeyboardTest, OpensWithTextAndOptionsAndIsDoneWithTheTypedText) {
    // Of the four flags only the third is true, and it is the one that secure() reports.
    auto keyboard = TouchScreenKeyboard::Open("Pilot", TouchScreenKeyboard::KeyboardType::NamePhonePad, false, false, true, false, "Name");
    EXPECT_EQ(keyboard->status(), Status::Visible);
    EXPECT_TRUE(keyboard->active());
    EXPECT_TRUE(TouchScreenKeyboard::visible());
    EXPECT_EQ(TouchScreenKeyboard::current(), keyboard);
    EXPECT_EQ(keyboard->text(), "Pilot");
    EXPECT_EQ(keyboard->keyboardType(), TouchScreenKeyboard::KeyboardType::NamePhonePad);
    EXPECT_FALSE(keyboard->autocorrection());
    EXPECT_TRUE(keyboard->secure());
    EXPECT_EQ(keyboard->textPlaceholder(), "Name");

    keyboard->Type(" Jo\xC3\xAB");
    // Without a count, Erase removes one whole character: the two bytes of the last letter go
    // together, which leaves "Pilot Jo" for the next call to extend.
    keyboard->Erase();
    keyboard->Type("e");
    EXPECT_EQ(keyboard->text(), "Pilot Joe");
    keyboard->Done();
    EXPECT_EQ(keyboard->status(), Status::Done);
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    EXPECT_EQ(TouchScreenKeyboard::current(), nullptr);
    // The text outlives the keyboard's time on screen, so a caller can still collect the result
    // after Done.
    EXPECT_EQ(keyboard->text(), "Pilot Joe");
}

// Losing focus is not an end. The keyboard is no longer visible but is still current, so typing is
// refused while Cancel is accepted. Only after that does confirming fail.
TEST_F(TouchScreenKeyboardTest, LostFocusStaysOnScreenUntilDoneOrCancelled) {
    auto keyboard = TouchScreenKeyboard::Open("");
    keyboard->LoseFocus();
    EXPECT_EQ(keyboard->status(), Status::LostFocus);
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    EXPECT_EQ(TouchScreenKeyboard::current(), keyboard);
    TestSupport::ExpectThrows<InvalidOperationException>([&] { keyboard->Type("x"); },
                                                         "The on-screen keyboard cannot type: it is not visible (lost focus).");
    keyboard->Cancel();
    EXPECT_EQ(keyboard->status(), Status::Cancelled);
    TestSupport::ExpectThrows<InvalidOperationException>([&] { keyboard->Done(); },
                                                         "The on-screen keyboard cannot confirm: it is not on screen (cancelled).");
}

// The first keyboard has the same LostFocus status as in the test above, but here it is also off
// the screen, so even Done is refused. Status alone does not tell the two situations apart;
// current() does.
TEST_F(TouchScreenKeyboardTest, AnotherKeyboardTakesTheFocusForGood) {
    auto first = TouchScreenKeyboard::Open("a");
    auto second = TouchScreenKeyboard::Open("b");
    EXPECT_EQ(first->status(), Status::LostFocus);
    EXPECT_EQ(TouchScreenKeyboard::current(), second);
    TestSupport::ExpectThrows<InvalidOperationException>([&] { first->Done(); },
                                                         "The on-screen keyboard cannot confirm: it is not on screen (lost focus).");
    second->Cancel();
    // Cancelling the second keyboard does not hand the focus back to the first.
    EXPECT_EQ(first->status(), Status::LostFocus);
}

TEST_F(TouchScreenKeyboardTest, ACharacterLimitCutsOpenedTypedAndSetTextInCodePoints) {
    // "Zürich" is 7 bytes and 6 code points.
    auto keyboard = TouchScreenKeyboard::Open("Zürich", TouchScreenKeyboard::KeyboardType::Default, true, false, false, false, "", 4);
    EXPECT_EQ(keyboard->characterLimit(), 4);
    EXPECT_EQ(keyboard->text(), "Züri");
    // Two characters are erased, leaving "Zü", so only two of the three typed ones fit under the
    // limit of 4.
    keyboard->Erase(2);
    keyboard->Type("€€€");
    EXPECT_EQ(keyboard->text(), "Zü€€");
    // Setting the text is cut as well, and the space counts: "Åre " has four code points.
    keyboard->SetText("Åre Airport");
    EXPECT_EQ(keyboard->text(), "Åre ");
    // Lowering the limit cuts the present text at once, not just later input.
    keyboard->SetCharacterLimit(2);
    EXPECT_EQ(keyboard->text(), "År");
    // Zero lifts the limit for what follows; the characters already cut do not come back.
    keyboard->SetCharacterLimit(0);
    keyboard->Type(" and more");
    EXPECT_EQ(keyboard->text(), "År and more");
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>([&] { keyboard->SetCharacterLimit(-1); },
                                                           "The character limit is 0 (no limit) or more.", "characterLimit");
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>(
        [] { TouchScreenKeyboard::Open("", TouchScreenKeyboard::KeyboardType::Default, true, false, false, false, "", -3); },
        "The character limit is 0 (no limit) or more.", "characterLimit");
}

// Close leaves the text as it was and reports LostFocus rather than Cancelled, but unlike
// LoseFocus it also clears the current keyboard.
TEST_F(TouchScreenKeyboardTest, CloseTakesTheKeyboardOffScreenAsLostFocus) {
    auto keyboard = TouchScreenKeyboard::Open("gate");
    keyboard->Close();
    EXPECT_EQ(keyboard->status(), Status::LostFocus);
    EXPECT_EQ(TouchScreenKeyboard::current(), nullptr);
    EXPECT_EQ(keyboard->text(), "gate");
    TestSupport::ExpectThrows<InvalidOperationException>([&] { keyboard->Cancel(); },
                                                         "The on-screen keyboard cannot cancel: it is not on screen (lost focus).");
    // A finished keyboard stays as it ended; closing it does not touch the one on screen.
    auto done = TouchScreenKeyboard::Open("a");
    done->Done();
    auto next = TouchScreenKeyboard::Open("b");
    done->Close();
    keyboard->Close();
    EXPECT_EQ(done->status(), Status::Done);
    EXPECT_EQ(TouchScreenKeyboard::current(), next);
    EXPECT_TRUE(next->active());
}

// A reset ends the keyboard as Cancelled, not as LostFocus, so a caller still holding it can see
// that no result will come.
TEST_F(TouchScreenKeyboardTest, ResetCancelsTheKeyboardOnScreen) {
    auto keyboard = TouchScreenKeyboard::Open("a");
    Application::Reset();
    EXPECT_EQ(keyboard->status(), Status::Cancelled);
    EXPECT_EQ(TouchScreenKeyboard::current(), nullptr);
}

} // namespace
