#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/Menu.h"

/// Components that take a picture or a colour from the gear and parameter tables each time they are enabled, so that
/// scenes do not repeat the tables. A target that is not set is looked for on the same object. Of entries with the
/// same key the last wins, and a key that none has changes nothing.
namespace menu {

class RarityIcon final : public Component {
  void OnEnable() override;

  Ref<Image> _image;
  std::string _rarity;

  REFLECT(RarityIcon, Component, _image, _rarity)
};

class RarityImageColor final : public Component {
  void OnEnable() override;

  Ref<Image> _image;
  std::string _rarity;

  REFLECT(RarityImageColor, Component, _image, _rarity)
};

class RarityTextColor : public Component {
  void OnEnable() override;

  Ref<Text> _text;
  std::string _rarity;

  REFLECT(RarityTextColor, Component, _text, _rarity)
};

/// One kind of label shows both plain and rich text.
class RarityRichTextColor final : public RarityTextColor {};

class TypeIcon final : public Component {
  void OnEnable() override;

  Ref<Image> _image;
  std::string _type;

  REFLECT(TypeIcon, Component, _image, _type)
};

class ModifierIcon final : public Component {
  void OnEnable() override;

  Ref<Image> _image;
  std::string _modifierId;

  REFLECT(ModifierIcon, Component, _image, _modifierId)
};

class PrimaryAttributeIcon final : public Component {
  void OnEnable() override;

  Ref<Image> _image;
  std::string _primaryAttributeId;

  REFLECT(PrimaryAttributeIcon, Component, _image, _primaryAttributeId)
};

}  // namespace menu
