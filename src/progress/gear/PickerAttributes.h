#pragma once

/// Notes on text fields that tell an editor which table to offer a choice from. They have no effect in the game.
namespace progress {

/// For a field that holds an entry's name.
struct NamePickerAttribute {
  bool AllowNone;
};
struct RarityAttribute : NamePickerAttribute {};
struct TypeAttribute : NamePickerAttribute {};

/// For a field that holds an entry's id.
struct IdPickerAttribute {
  bool FullName;
  bool AllowNone;
};
struct GeneratorAttribute : IdPickerAttribute {};
struct ItemAttribute : IdPickerAttribute {};
struct ModifierAttribute : IdPickerAttribute {};
struct PrimaryAttribute : IdPickerAttribute {};

}  // namespace progress
