#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/core/Screen.h"

namespace menu {

/// Shows what a video has earned. It grants nothing itself.
class ShopRewardPopup final : public Screen {
 public:
  Event<> Opened;

  void ShowScreen(std::string_view title, const Sprite* sprite, int amount, bool showDescription);

 private:
  Ref<Image> _imgIcon;
  Ref<Text> _txtTitle;
  Ref<Text> _txtDecription;

  REFLECT(ShopRewardPopup, Screen, Opened, _imgIcon, _txtTitle, _txtDecription)
};

}  // namespace menu
