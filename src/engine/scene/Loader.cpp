/*
 * Turns JSON values into the fields of reflected objects. Fill looks up the field for each member,
 * and the field's kind calls back into the Read overload for its C++ type; vectors and the like
 * read their parts through further Read calls. A value that does not fit fails on its own JSON
 * node, which ends that member and reaches the AssetBuilder by way of Report. Data assets come
 * from the same AssetBuilder.
 */
#include "engine/scene/Loader.h"

#include "engine/core/Runtime.h"
#include "engine/scene/AssetBuilder.h"
#include "engine/scene/Types.h"

namespace engine {

void Loader::Report(const JsonError& error) { Runtime::Slot<AssetBuilder>().Report(error); }

void Loader::Fill(Object& object, const TypeInfo& type, const Json& fields,
                  std::initializer_list<std::string_view> ignored) const {
  for (const Json& member : fields.Members()) {
    if (Contains(ignored, member.Key())) continue;
    Checked([&] {
      const FieldInfo* field = type.FindField(member.Key());
      if (!field) member.Fail(fmt::format("{} has no such field", type.name));
      // Find yields one member for a key, so a repeat shows when the member at hand is not the one
      // found. The one found is still loaded.
      if (fields.Find(member.Key()) != &member) member.Fail("given twice");
      field->kind->load(field->in(object), member, *this);
    });
  }
}

namespace {

template <class Vector>
void ReadVector(const Loader& loader, const Json& json, Vector& vector) {
  if (!json.IsNumber() && (!json.IsArray() || Count(json.Items()) != Vector::length())) {
    json.Fail(fmt::format("expected one number or a list of {}", Vector::length()));
  }
  // A single number is read again for each component: 2 into a Vec3 gives (2, 2, 2), while [1, 2]
  // fails the check above.
  for (int i = 0; i < Vector::length(); ++i) loader.Read(json.IsNumber() ? json : json.Items()[i], vector[i]);
}

}  // namespace

void Loader::Read(const Json& json, bool& value) const { value = json.Bool(); }
void Loader::Read(const Json& json, int& value) const { value = json.Int(); }
void Loader::Read(const Json& json, std::uint32_t& value) const { value = static_cast<std::uint32_t>(json.Int()); }
void Loader::Read(const Json& json, float& value) const { value = static_cast<float>(json.Number()); }
void Loader::Read(const Json& json, double& value) const { value = json.Number(); }
void Loader::Read(const Json& json, std::string& value) const { value = json.Text(); }
void Loader::Read(const Json& json, Vec2& value) const { ReadVector(*this, json, value); }
void Loader::Read(const Json& json, Vec3& value) const { ReadVector(*this, json, value); }
void Loader::Read(const Json& json, Vec4& value) const { ReadVector(*this, json, value); }
void Loader::Read(const Json& json, IVec2& value) const { ReadVector(*this, json, value); }

void Loader::Read(const Json& json, Quat& value) const {
  // The Vec3 reader would accept a single number for all three angles, so the length is checked
  // first.
  ExpectLength(json, 3);
  Vec3 angles;
  Read(json, angles);
  value = Euler(angles);
}

void Loader::Read(const Json& json, Rect& value) const {
  Vec4 numbers;
  Read(json, numbers);
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void Loader::Read(const Json& json, Color& value) const {
  // Anything but text becomes an empty result and ends in the same message as an unknown color.
  const auto color = json.IsText() ? Color::Parse(json.Text()) : std::nullopt;
  if (!color) json.Fail("expected \"#rrggbb\" or a name from data/Colors");
  value = *color;
}

void Loader::ExpectLength(const Json& json, std::size_t length) {
  if (!json.IsArray() || json.Items().size() != length) json.Fail(fmt::format("expected a list of {}", length));
}

void Loader::FailField(const Json& member, const std::type_info& type) {
  member.Fail(ReadableTypeName(type.name()) + " has no such field");
}

void Loader::FailAsset(const Json& json, const std::type_info& type) {
  json.Fail(fmt::format("{} is no {}", json.IsText() ? json.Text() : "this", ReadableTypeName(type.name())));
}

void Loader::FailBaked(const Json& json, const std::type_info& type, std::string_view kind) {
  json.Fail(fmt::format("{} is no {}: it is missing from the {} that the last build baked, and new {} needs a build",
                        json.Text(), ReadableTypeName(type.name()), kind, kind));
}

const DataAsset* Loader::FindData(const Json& json, const std::type_info& type) {
  AssetBuilder& builder = Runtime::Slot<AssetBuilder>();
  // A map is an asset written in place, built as the type that the field asks for. Otherwise the
  // text names a file, and the caller's cast checks whether its type fits.
  return json.IsMap() ? &builder.InPlace(json, Types::Find(type)) : builder.FromFile(json.Text());
}

}  // namespace engine
