#pragma once

#include "menu/core/Screen.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace menu {

/// Announces the weapon that is waiting. Closing it ends the wait, and has the next run offer that weapon first.
class NewUnlockedPopup final : public ScreenBase {
 public:
  /// Closes at once if what waits is not a weapon.
  void Show() override;
  void Hide() override;
  void Init(const Sprite* icon, std::string_view name);

 private:
  Ref<Text> _txtName;
  Ref<Image> _imgIcon;

  REFLECT(NewUnlockedPopup, ScreenBase, _txtName, _imgIcon)
};

/// Announces the world of the highest stage reached.
class NewWorldUnlockedPopup final : public ScreenBase {
 public:
  void Show() override;

 private:
  Ref<Image> _imgIcon;
  Ref<Text> _txtName;

  REFLECT(NewWorldUnlockedPopup, ScreenBase, _imgIcon, _txtName)
};

/// A notice whose picture and words are all in its file.
class FeatureUnlockedPopup final : public ScreenBase {};

/// A notice of an icon, a title or both. With neither it stays closed.
class Popup_FeatureUnlock final : public ScreenBaseOf<const Sprite*, std::string> {
 public:
  std::string AnalyticsScreenName() const override { return "popup.featureUnlock"; }
  void Show(const Sprite* const& icon, const std::string& title) override;
  void Show(const std::string& title) { Show(nullptr, title); }
  void Show(const Sprite* icon) { Show(icon, {}); }

 private:
  Ref<Image> _icon;
  Ref<Text> _title;

  REFLECT(Popup_FeatureUnlock, Screen, _icon, _title)
};

}  // namespace menu
