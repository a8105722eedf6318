/*
 * Rescales the row on each late frame, and returns it to full size once it fits.
 */
#include "foundation/widgets/ShrinkToFit.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Roles.h"

namespace foundation {

REGISTER(ShrinkToFit)

void ShrinkToFit::OnLateFrame() {
  const auto* content = Owner().Get<IContentSize>();
  if (!content || !Owner().Parent()) return;
  const float wanted = content->NaturalWidth();
  const float room = RectTransform::Of(*Owner().Parent()).Width();
  // A wanted width of 500 in a room of 400 gives 0.8.
  Owner().SetLocalScale(wanted > room && wanted > 0 ? room / wanted : 1.0f);
}

}  // namespace foundation
