#pragma once

#include "progress/upgrades/RandomUpgradeSO.h"
#include "run/Run.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace run {

struct RarityDisplaySettings {
  RarityType Rarity = RarityType::None;
  std::string Title;
  Color BgColor;

  REFLECT_RECORD(RarityDisplaySettings, Rarity, Title, BgColor)
};

/// The rarity tag of an upgrade card.
class RarityLabel final : public Component {
 public:
  /// A rarity that is not listed shows no tag.
  void SetRarity(RarityType rarity);
  void EmptyRarity();

 private:
  Ref<Text> _txtRarity;
  Ref<Image> _imgBg;
  /// Other pieces of the card that take the rarity's colour.
  std::vector<Ref<Image>> _accents;
  std::vector<RarityDisplaySettings> _raritySettings;

  REFLECT(RarityLabel, Component, _txtRarity, _imgBg, _accents, _raritySettings)
};

}  // namespace run
