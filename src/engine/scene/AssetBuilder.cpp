/*
 * Turns JSON descriptions into data assets and templates, and hands back the same object on later
 * calls. A path goes through FromFile to Build, which gathers the chain of extended files, settles
 * the type and fills one object layer by layer. Report files a fault under the path being built,
 * and Require throws what it finds there. Assets reaches the builder through the runtime's slot.
 */
#include "engine/scene/AssetBuilder.h"

#include "engine/core/ContentFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Loader.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/Types.h"

namespace engine {
namespace {

/// The description and those it extends, the furthest base first.
std::vector<const Json*> LayersOf(const Json& description) {
  std::vector<const Json*> layers{&description};
  while (const Json* base = layers.front()->Find("extends")) {
    const Json* file = ContentFiles::Find(base->Text());
    if (!file) base->Fail("there is no file " + base->Text());
    // Without this, a chain from A to B and back to A would grow without end.
    if (std::count(layers.begin(), layers.end(), file) > 0) base->Fail("a file cannot extend itself");
    layers.insert(layers.begin(), file);
  }
  return layers;
}

}  // namespace

const DataAsset& AssetBuilder::Build(const Json& description, std::string name, const TypeInfo* usual,
                                     std::string_view path) {
  // The key is the description's address, so equal text written in two places gives two assets.
  if (const auto known = _data.find(&description); known != _data.end()) return *known->second;
  const std::vector<const Json*> layers = LayersOf(description);
  const TypeInfo* type = usual;
  for (const Json* layer : layers) {
    const Json* named = layer->Find("type");
    if (!named) continue;
    // Later layers overrule earlier ones, so the type named nearest the description wins, and the
    // usual one holds only if none is named.
    type = Types::Find(named->Text());
    if (!type || type->isComponent) named->Fail("there is no data asset type " + named->Text());
  }
  if (!type) description.Fail("expected a \"type\"");

  DataAsset& asset = *_data.emplace(&description, static_cast<DataAsset*>(type->create())).first->second;
  asset._assetName = name.empty() ? std::string(type->name) : std::move(name);
  asset._assetPath = path;
  const Loader loader;
  // The furthest base goes first, so that the fields of nearer layers are written last.
  for (const Json* layer : layers) loader.Fill(asset, *type, *layer, {"type", "extends", "name"});
  return asset;
}

const DataAsset* AssetBuilder::FromFile(std::string_view path) {
  const Json* file = ContentFiles::Find(path);
  if (!file || (!file->Find("type") && !file->Find("extends")) || _failed.contains(path)) return nullptr;
  const DataAsset* asset = nullptr;
  // Building one asset can call for another, so the outer path is put back afterwards and later
  // faults are filed under the right file.
  const std::string_view outer = std::exchange(_building, path);
  // The path "data/weapons/Uzi" gives the name "Uzi"; one without a slash is used whole.
  Loader::Checked([&] { asset = &Build(*file, std::string(path.substr(path.rfind('/') + 1)), nullptr, path); });
  _building = outer;
  if (!asset) _failed.emplace(path);
  return asset;
}

const DataAsset* AssetBuilder::Require(std::string_view path) {
  // The old value comes back rather than false, so that a nested call does not end the outer one's
  // requirement.
  const bool wasRequired = std::exchange(_isRequired, true);
  const DataAsset* asset = FromFile(path);
  _isRequired = wasRequired;
  // This also throws for a fault found by an earlier FromFile. A missing file has none and gives
  // null, for which Assets::Require throws its own error.
  if (const auto fault = _faults.find(path); fault != _faults.end()) throw std::runtime_error(fault->second);
  return asset;
}

void AssetBuilder::Report(const JsonError& fault) {
  if (!_building.empty()) _faults.try_emplace(std::string(_building), fault.what());
  if (!_isRequired) Log::Error("{}", fault.what());
}

const DataAsset& AssetBuilder::InPlace(const Json& description, const TypeInfo* usual) {
  const Json* name = description.Find("name");
  return Build(description, name ? name->Text() : "", usual);
}

GameObject* AssetBuilder::TemplateFromFile(std::string_view path) {
  if (const auto known = _templates.find(path); known != _templates.end()) return known->second.get();
  TreeBuilder builder;
  std::unique_ptr<GameObject> built = builder.BuildShape(path);
  if (!built) return nullptr;
  // Moving the pointer leaves the tree where it is, so the builder can still fill it.
  GameObject* root = _templates.emplace(path, std::move(built)).first->second.get();
  builder.FillFields();
  return root;
}

const DataAsset* Assets::FindData(std::string_view path) { return Runtime::Slot<AssetBuilder>().FromFile(path); }
const DataAsset* Assets::RequireData(std::string_view path) { return Runtime::Slot<AssetBuilder>().Require(path); }

void Assets::FailRequired(std::string_view path, const std::type_info& type) {
  throw std::runtime_error(fmt::format("{}.json is missing, or holds no {}", path, ReadableTypeName(type.name())));
}

std::vector<const DataAsset*> Assets::FindAllData(std::string_view folder) {
  std::vector<const DataAsset*> assets;
  // Files that give no asset add a null, which the cast in FindAll drops.
  for (const std::string& path : ContentFiles::List(folder)) assets.push_back(FindData(path));
  return assets;
}

GameObject* Assets::FindTemplate(std::string_view path) { return Runtime::Slot<AssetBuilder>().TemplateFromFile(path); }

}  // namespace engine
