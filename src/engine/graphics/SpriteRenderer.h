#pragma once

#include "engine/animation/Fadeable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteDrawing.h"

namespace engine {

/// A sprite lying flat on the field with its top towards the object's forward. The object's x and z scales stretch it,
/// and a negative one mirrors it. Without a sprite it draws nothing.
class SpriteRenderer final : public Renderer, public IFadeable {
 public:
  const Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite) { _sprite = sprite; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) override { _color.a = alpha; }
  /// In world units, before the object's scale. Where it is set to 0, it is the sprite's own.
  Vec2 Size() const;
  void SetSize(Vec2 size) { _size = size; }
  /// Shows only this share of the width, from the left, as a bar does.
  float Fill() const { return _fill; }
  void SetFill(float fill) { _fill = fill; }

  const Material* GetMaterial() const { return _material; }
  void SetMaterial(const Material* material) { _material = material; }
  /// Setting a parameter changes this renderer alone.
  float Parameter(MaterialParameter parameter) const { return _overrides.Get(_material, parameter); }
  void SetParameter(MaterialParameter parameter, float value) { _overrides.Set(_material, parameter, value); }

 private:
  void Draw(DrawList& list, const Affine& view) const override;

  const Sprite* _sprite = nullptr;
  Color _color;
  SpriteMode _mode = SpriteMode::Simple;
  Vec2 _size{0};
  float _fill = 1;
  /// Scales the sprite's own size, its borders and its tiles.
  float _pixelScale = 1;
  /// It ignores the object's yaw.
  bool _isUpright = false;
  /// The tiles travel with this object while the rectangle stays, as a road's do with its lane.
  Ref<GameObject> _tilesFollow;
  const Material* _material = nullptr;

  MaterialOverrides _overrides;

  REFLECT(SpriteRenderer, Renderer, _sprite, _color, _mode, _size, _fill, _pixelScale, _isUpright, _tilesFollow,
          _material, SetSprite, SetColor, SetFill)
};

}  // namespace engine
