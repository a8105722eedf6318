#include "engine/ui/Canvases.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Roles.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

int Depth(const GameObject& object) { return object.Parent() ? Depth(*object.Parent()) + 1 : 0; }

/// In the order of a walk through every loaded scene.
bool ComesBefore(const GameObject& a, const GameObject& b) {
  const int deeper = Depth(a) - Depth(b);
  if (deeper > 0) return ComesBefore(*a.Parent(), b);
  if (deeper < 0) return &a == b.Parent() || ComesBefore(a, *b.Parent());
  if (a.Parent() != b.Parent()) return ComesBefore(*a.Parent(), *b.Parent());
  if (a.Parent()) return a.SiblingIndex() < b.SiblingIndex();
  for (const auto& scene : Scenes::Loaded()) {
    if (&scene->Root() == &b) return false;
    if (&scene->Root() == &a) return true;
  }
  return false;
}

/// Text fades with its branch but hardly darkens with it, so that the price on a dimmed button can still be read.
Color TintFor(const Graphic& graphic, Color tint) {
  if (tint.WithAlpha(1) == kWhite || !dynamic_cast<const Text*>(&graphic)) return tint;
  const auto lighten = [](float channel) { return 0.75f + 0.25f * channel; };
  return {lighten(tint.r), lighten(tint.g), lighten(tint.b), tint.a};
}

/// `squash` takes screen points to where the looks of the branch's ancestors show them.
void DrawBranch(GameObject& object, DrawList& list, Color tint, float saturation, Affine squash) {
  const RectTransform& rect = RectTransform::Of(object);
  const auto& parts = rect.Beside();
  bool clips = false;
  for (const auto& [component, look] : parts.looks) {
    if (!component->IsEnabled()) continue;
    tint = tint * look->BranchTint();
    saturation *= look->BranchSaturation();
    clips = clips || look->ClipsBranch();
    if (const float scale = look->BranchScale(); scale != 1) {
      squash = squash * Affine{rect.LaidOutScreenRect().Center() * (1 - scale), {scale, 0}, {0, scale}};
    }
  }
  if (tint.a <= 0) return;

  for (const Graphic* graphic : parts.graphics) {
    if (!graphic->IsEnabled()) continue;
    graphic->Draw(list, squash * Affine::Of(object.WorldPose()), rect.LaidOutRect(),
                  TintFor(*graphic, tint) * graphic->Tint(), saturation);
  }
  if (clips) {
    const Rect window = rect.LaidOutScreenRect();
    const Vec2 corner = squash(window.Min()), size = squash.Step(window.Size());
    list.PushClip({corner.x, corner.y, size.x, size.y});
  }
  for (GameObject* child : object.Children()) {
    if (child->IsActiveSelf() && !RectTransform::Of(*child).Beside().canvas)
      DrawBranch(*child, list, tint, saturation, squash);
  }
  if (clips) list.PopClip();
}

}  // namespace

Canvases::Canvases() { Graphics::AddOverlay(this); }

void Canvases::OnInput() {
  TextField::TakeKeys();
  _router.Route();
}

const std::vector<Canvas*>& Canvases::BackToFront() {
  std::sort(_canvases.begin(), _canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->SortOrder() != b->SortOrder() ? a->SortOrder() < b->SortOrder() : ComesBefore(a->Owner(), b->Owner());
  });
  return _canvases;
}

void Canvases::OnLayout() {
  for (Canvas* canvas : _canvases) {
    if (!canvas->Outer()) RectTransform::Of(canvas->Owner()).RebuildLayout();
  }
  _isLaidOut = true;
}

void Canvases::Draw(DrawList& list) {
  // A frame is drawn just after its layout, but a drawing between frames follows changes that have had none.
  if (!_isLaidOut) OnLayout();
  _isLaidOut = false;
  for (Canvas* canvas : BackToFront()) DrawBranch(canvas->Owner(), list, kWhite, 1, {});
}

}  // namespace engine
