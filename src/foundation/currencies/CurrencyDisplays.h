#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Foundation.h"

namespace foundation {

/// Shows a currency's icon, in the image of its own object unless another is set.
class CurrencyIcon final : public Component {
  void OnEnable() override;

  std::string _currencyId;
  Ref<Image> _image;

  REFLECT(CurrencyIcon, Component, _currencyId, _image)
};

/// Shows a balance while it is enabled, in the label of its own object unless another is set.
class CurrencyText : public Component {
  void OnEnable() override;
  void OnDisable() override;
  void Refresh(int oldValue, int newValue);

  std::string _currencyId;
  Ref<Text> _text;

  REFLECT(CurrencyText, Component, _currencyId, _text)
};

/// The same, since every label can hold rich text.
class CurrencyRichText final : public CurrencyText {};

}  // namespace foundation
