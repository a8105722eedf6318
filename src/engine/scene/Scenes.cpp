/*
 * Keeps the list of loaded scenes and applies queued changes to it. Load and Unload only record a
 * request; ApplyChanges first destroys the doomed objects, then handles the requests in order,
 * each followed by its callback. The static functions reach the one instance in the runtime slot
 * through Self.
 */
#include "engine/scene/Scenes.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Recycler.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {
namespace {

Scenes& Self() { return Runtime::Slot<Scenes>(); }

}  // namespace

Scene::Scene(int index, std::unique_ptr<GameObject> root)
    : _index(index), _root(std::move(root)), _services(std::make_unique<Container>(*_root)) {
  _root->_scene = this;
}

void Scenes::SetCatalog(std::vector<std::string> paths) { Self()._catalog = std::move(paths); }
int Scenes::Count() { return static_cast<int>(Self()._catalog.size()); }
const std::vector<std::unique_ptr<Scene>>& Scenes::Loaded() { return Self()._loaded; }

void Scenes::Load(int index, std::function<void()> onLoaded) {
  Self()._changes.push_back({index, true, std::move(onLoaded)});
}

void Scenes::Unload(int index, std::function<void()> onUnloaded) {
  Self()._changes.push_back({index, false, std::move(onUnloaded)});
}

Scene* Scenes::Find(int index) {
  for (const auto& scene : Loaded()) {
    if (scene->Index() == index) return scene.get();
  }
  return nullptr;
}

Scene& Scenes::Active() {
  if (Scene* active = Self()._active) return *active;
  if (Loaded().empty()) throw std::logic_error("no scene is loaded");
  // With no scene chosen, the one loaded last counts as active.
  return *Loaded().back();
}

void Scenes::SetActive(int index) {
  if (!IsLoaded(index)) throw std::logic_error(fmt::format("scene {} is not loaded", index));
  Self()._active = Find(index);
}

bool Scenes::ApplyChanges() {
  DestroyDoomed();
  // Taken out first, so requests made by a callback wait for the next call instead of growing the
  // list being walked.
  const std::vector<Change> changes = std::exchange(_changes, {});
  for (const Change& change : changes) {
    Shielded("changing scenes", [&] { change.isLoad ? LoadNow(change.index) : UnloadNow(change.index); });
    if (change.done) Shielded("a scene callback", change.done);
  }
  return !changes.empty();
}

void Scenes::DestroyDoomed() {
  Scheduler& scheduler = Runtime::Slot<Scheduler>();
  scheduler.Sweep();
  // Indexed, with the size read anew on each pass, so that objects doomed while another retires
  // are destroyed too.
  for (std::size_t i = 0; i < _doomed.size(); ++i) {
    GameObject* object = _doomed[i];
    if (!object) continue;
    object->Retire();
    // Its routines unwind while it still exists.
    scheduler.Sweep();
    object->Detach();
    delete object;
  }
  _doomed.clear();
}

namespace {

/// What the heaviest run takes from the recycler after its scene has loaded, twice over.
constexpr std::size_t kReservedForPlay = 1024 * 1024;

}  // namespace

void Scenes::LoadNow(int index) {
  if (IsLoaded(index)) return;
  if (index < 0 || index >= Count()) throw std::out_of_range(fmt::format("there is no scene {}", index));
  TreeBuilder builder;
  std::unique_ptr<GameObject> built = builder.BuildShape(_catalog[index]);
  if (!built) throw std::runtime_error(_catalog[index] + " is missing");
  // A reference may name an object anywhere in the tree, so the whole shape must exist before
  // fields are read.
  builder.FillFields();

  Scene& scene = *_loaded.emplace_back(std::make_unique<Scene>(index, std::move(built)));
  // Setup code that asks for the active scene gets this one. Afterwards the previous scene is
  // active again; if there was none, this one stays active.
  const Ref<Scene> previous = std::exchange(_active, &scene);
  for (Installer* installer : scene.Root().GetAllInChildren<Installer>()) {
    Shielded(installer->TypeName(), [&] { installer->Install(scene.Services()); });
  }
  // The order matters: installers have filled the container by now, services are made before they
  // are injected, and activation comes last, so that hooks find their services in place.
  scene.Services().MakeEagerServices();
  scene.Services().Inject(scene.Root());
  scene.Root().RefreshActive();
  if (previous) _active = previous;
  Recycler::Reserve(kReservedForPlay);
}

void Scenes::UnloadNow(int index) {
  Scene* scene = Find(index);
  if (!scene) return;
  scene->Root().Retire();
  Runtime::Slot<Scheduler>().Sweep();
  const auto place = std::find_if(_loaded.begin(), _loaded.end(), [&](auto& loaded) { return loaded.get() == scene; });
  // Held until the function returns, so the scene is destroyed after it has left the list and can
  // no longer be found there.
  const std::unique_ptr<Scene> gone = std::move(*place);
  _loaded.erase(place);
}

// Unloads from the newest to the oldest, then drops the remaining requests, including those queued
// during the unloading.
void Scenes::UnloadAll() {
  while (!_loaded.empty()) UnloadNow(_loaded.back()->Index());
  _changes.clear();
}

}  // namespace engine
