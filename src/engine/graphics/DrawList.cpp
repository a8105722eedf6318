/*
 * Turns sprites and distance fields into vertices, starting a new batch wherever the clip changes.
 * Both kinds of quad go through `Add`, which drops what cannot be seen, lists each image once and
 * writes four vertices. `Begin` must come before a frame's first quad, since it makes the screen
 * the outermost clip.
 */
#include "engine/graphics/DrawList.h"

#include <utility>

namespace engine {
namespace {

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); }

}  // namespace

DrawList::DrawList() {
  constexpr int kUsualImages = 1024;
  _vertices.reserve(4 * kUsualQuads);
  _quadImages.reserve(kUsualQuads);
  _images.reserve(kUsualImages);
  _isImageListed.resize(kUsualImages);
}

void DrawList::Begin(Vec2 screenSize) {
  // Clears only the flags of listed images, so it has to run before `_images` is emptied.
  for (const int image : _images) _isImageListed[image] = false;
  _images.clear();
  _quadImages.clear();
  _vertices.clear();
  _batches.clear();
  _clips.assign(1, {0, 0, screenSize.x, screenSize.y});
}

void DrawList::AddQuad(const Sprite& sprite, const Quad& quad, Finish finish) {
  Add(sprite.Place(), quad, {.flash = ToByte(finish.flash), .opacity = ToByte(finish.isAdditive ? 0 : 1)});
}

void DrawList::AddField(const AtlasPlace& field, const Quad& quad, float edge, float sharpness) {
  Add(field, quad, {.sharpness = sharpness, .opacity = 255, .edge = ToByte(edge)});
}

void DrawList::PushClip(Rect clip) {
  const Vec2 low = glm::max(clip.Min(), Clip().Min());
  // Clips that do not meet would give a negative size; 0 makes an empty clip instead, in which
  // `IsVisible` finds nothing.
  const Vec2 size = glm::max(glm::min(clip.Max(), Clip().Max()) - low, Vec2(0));
  _clips.push_back({low.x, low.y, size.x, size.y});
}

void DrawList::PopClip() {
  // The outermost clip stays even after a pop too many, because `Clip` reads the last element
  // unchecked.
  if (_clips.size() > 1) _clips.pop_back();
}

bool DrawList::IsVisible(const Quad& quad) const {
  float left = quad[0].position.x, right = left, bottom = quad[0].position.y, top = bottom, alpha = 0;
  for (const Corner& corner : quad) {
    left = std::min(left, corner.position.x);
    right = std::max(right, corner.position.x);
    bottom = std::min(bottom, corner.position.y);
    top = std::max(top, corner.position.y);
    alpha = std::max(alpha, corner.color.a);
  }
  const Rect& clip = _clips.back();
  // Compares bounding boxes strictly, so a quad that only touches the clip, or has no width or
  // height, is dropped.
  return alpha > 0 && std::max(left, clip.x) < std::min(right, clip.x + clip.width) &&
         std::max(bottom, clip.y) < std::min(top, clip.y + clip.height);
}

void DrawList::Add(const AtlasPlace& place, const Quad& quad, Vertex shared) {
  if (!IsVisible(quad)) return;
  if (_batches.empty() || _batches.back().clip != Clip()) {
    _batches.push_back({Clip(), static_cast<int>(_vertices.size() / 4)});
  }
  ++_batches.back().quadCount;

  if (place.image >= static_cast<int>(_isImageListed.size())) _isImageListed.resize(place.image + 1);
  if (!std::exchange(_isImageListed[place.image], true)) _images.push_back(place.image);

  _quadImages.push_back(place.image);
  for (const Corner& corner : quad) {
    const Color& color = corner.color;
    shared.position = corner.position;
    shared.uv = place.origin + corner.uv * place.span;
    shared.color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    _vertices.push_back(shared);
  }
}

}  // namespace engine
