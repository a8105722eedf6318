/*
 * Looks up the assets of the currently selected world, then puts their sprite on a sprite
 * renderer, an image or both, and their material on the sprite renderer. A flag picks whether this
 * runs at creation or at start, and the two callbacks test it in opposite ways so that only one of
 * them acts. Whatever is missing, from the table to a single sprite, leaves its target as it was.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "progress/worlds/WorldAssetsData.h"
#include "run/core/Settings.h"

namespace run {

/// Dresses a sprite or an image for the world in which the stage lies, once.
class WorldAssetSetter final : public Component {
  void OnCreate() override {
    if (_runOnAwake) Apply();
  }
  void OnStart() override {
    if (!_runOnAwake) Apply();
  }

  void Apply() {
    if (!_worldAssetsData || !_settingsManager) return;
    const WorldAssetsInfo* assets = _worldAssetsData->Find(_settingsManager->GetCurrentSelectedWorld().WorldType);
    if (!assets) return;
    if (assets->Sprite && _spriteRenderer) _spriteRenderer->SetSprite(assets->Sprite);
    if (assets->Sprite && _image) _image->SetSprite(assets->Sprite);
    if (assets->Material && _spriteRenderer) _spriteRenderer->SetMaterial(assets->Material);
  }

  Ref<SpriteRenderer> _spriteRenderer;
  Ref<Image> _image;
  bool _runOnAwake = false;
  const WorldAssetsData* _worldAssetsData = nullptr;
  Lazy<ISettingsManager> _settingsManager;

  REFLECT(WorldAssetSetter, Component, _spriteRenderer, _image, _runOnAwake, _worldAssetsData, _settingsManager)
};

REGISTER(WorldAssetSetter)

}  // namespace run
