#pragma once

namespace engine {

/// Something whose opacity an animation can drive: a sprite, an image, a text, a group.
class IFadeable {
 public:
  virtual ~IFadeable() = default;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
