/*
 * Hands the component's letter threshold to `TextHelpers` when it is created.
 */
#include "menu/core/TextLettersSetter.h"

#include "foundation/helpers/TextHelpers.h"

namespace menu {

REGISTER(TextLettersSetter)

void TextLettersSetter::OnCreate() { TextHelpers::SetStartLetters(_startLetters); }

}  // namespace menu
