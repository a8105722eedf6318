/*
 * Answers each question afresh from the input, keeping no state; without a primary touch, the
 * press questions are false.
 */
#include "foundation/widgets/scene/ClickInput.h"

#include "engine/core/Input.h"
#include "engine/ui/Pointer.h"

namespace foundation {

Vec2 ClickInput::GetClickPosition() { return Input::PointerPosition(); }
bool ClickInput::IsOverUI() { return IsOverUI(GetClickPosition()); }
bool ClickInput::IsOverUI(Vec2 position) { return IsOverInterface(position); }
bool ClickInput::IsDown() { return Input::PrimaryTouch() && Input::PrimaryTouch()->began; }
bool ClickInput::IsUp() { return Input::PrimaryTouch() && Input::PrimaryTouch()->ended; }
// True from the frame in which the touch began, together with IsDown, but no longer in the one
// where it ends.
bool ClickInput::IsHolding() { return Input::PrimaryTouch() && !Input::PrimaryTouch()->ended; }

}  // namespace foundation
