/*
 * Searches the loaded scenes for active objects of one name and describes each as a plain
 * JavaScript object. The walk goes depth first from each scene's root, so a parent is listed
 * before its children.
 */
#include "platform/web/Inspect.h"

#include "engine/core/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

using namespace engine;
using emscripten::val;

namespace {

val Describe(GameObject& object) {
  val description = val::object();
  const Vec3 position = object.Position();
  description.set("path", object.Path());
  description.set("position", val::array(std::vector{position.x, position.y, position.z}));
  if (auto* rect = object.Get<RectTransform>()) {
    // The rect's centre counts from the viewport's corner, so that corner is added to count from
    // the canvas's.
    const Vec2 center = rect->ScreenCenter() + Display::Viewport().Min();
    const GameObject* hit = InterfaceAt(rect->ScreenCenter());
    description.set("screen", val::array(std::vector{center.x, center.y}));
    // The hit may be a part inside the object, which counts too.
    description.set("isInFront", hit && hit->IsWithin(object));
    if (const Text* text = object.GetInChildren<Text>()) description.set("text", text->Value());
  }
  return description;
}

void Gather(GameObject& object, const std::string& name, val& found) {
  // An inactive object ends the walk here, so nothing below it is found either.
  if (!object.IsActive()) return;
  if (object.Name() == name) found.call<void>("push", Describe(object));
  for (GameObject* child : object.Children()) Gather(*child, name, found);
}

}  // namespace

val Inspect(const std::string& name) {
  val found = val::array();
  for (const auto& scene : Scenes::Loaded()) Gather(scene->Root(), name, found);
  return found;
}

}  // namespace platform
