#include "engine/ui/Canvases.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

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

}  // namespace

Canvases::Canvases() {}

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
}

}  // namespace engine
