#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Roles.h"

namespace engine {

/// A sprite over its rectangle, or a plain fill without one. A sprite with borders is sliced, and one whose borders
/// meet from top to bottom (a pill, a bar) keeps its round ends at any height.
class Image final : public Graphic, public IContentSize {
 public:
  /// The way in which a partly filled image grows. The turning ones start at the top.
  enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

  const engine::Sprite* Sprite() const { return _sprite; }
  void SetSprite(const engine::Sprite* sprite) { _sprite = sprite; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
  const engine::Material* Material() const { return _material; }
  void SetMaterial(const engine::Material* material) { _material = material; }
  void SetParameter(MaterialParameter parameter, float value) { _overrides.Set(_material, parameter, value); }

  float NaturalWidth() const override;
  float NaturalHeight(float width) const override;
  void Draw(DrawList& list, const Affine& toScreen, Rect rect, engine::Color tint, float saturation) const override;

 private:
  void DrawSector(DrawList& list, const Affine& toScreen, Rect rect, engine::Color color) const;

  const engine::Sprite* _sprite = nullptr;
  const engine::Material* _material = nullptr;
  /// As large as fits the rectangle without being stretched.
  bool _keepAspect = false;
  bool _tiled = false;
  /// The size of one of the sprite's pixels in borders and tiles.
  float _pixelSize = 1;
  Fill _fill = Fill::Right;
  float _fillAmount = 1;

  MaterialOverrides _overrides;

  REFLECT(Image, Graphic, _sprite, _material, _keepAspect, _tiled, _pixelSize, _fill, _fillAmount, SetSprite,
          SetFillAmount)
};
REFLECT_ENUM(Image::Fill, Right, Left, Up, Down, Clockwise, CounterClockwise)

}  // namespace engine
