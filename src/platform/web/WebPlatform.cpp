/*
 * Answers the engine's platform calls through the page object, whose members supply the time, the
 * events, the canvas, the files and the assets. Construction looks those members up and then makes
 * the page's WebGL context current, so the page has to have both ready before. Values cross as
 * JavaScript handles and are converted here, under names that have to match the page's.
 */
#include "platform/web/WebPlatform.h"

#include <emscripten/html5.h>

#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "platform/web/Values.h"

namespace platform {

using namespace engine;
using emscripten::val;
using Kind = PlatformEvent::Kind;

namespace {

// PollEvents compares these names letter for letter, and an event whose name is not listed never
// reaches the engine.
constexpr std::pair<std::string_view, Kind> kEventNames[] = {{"touchstart", Kind::TouchDown},
                                                             {"touchmove", Kind::TouchMove},
                                                             {"touchend", Kind::TouchUp},
                                                             {"touchcancel", Kind::TouchCancel},
                                                             {"back", Kind::Back},
                                                             {"debug", Kind::DebugKey},
                                                             {"text", Kind::Text},
                                                             {"backspace", Kind::Backspace},
                                                             {"enter", Kind::Enter},
                                                             {"blur", Kind::FocusLost},
                                                             {"hidden", Kind::Hidden},
                                                             {"shown", Kind::Shown}};

void WriteToConsole(Log::Level level, std::string_view message) {
  const char* method = level == Log::Level::Error ? "error" : level == Log::Level::Warning ? "warn" : "log";
  val::global("console").call<void>(method, std::string(message));
}

/// Milliseconds on, off, on. A browser's motor has one strength, so length stands for it.
std::vector<int> PatternOf(const Haptic& haptic) {
  using Preset = Haptic::Preset;
  // A success, for example, buzzes for 15 ms, rests for 60 and buzzes for 35.
  switch (haptic.preset) {
    case Preset::Selection:
    case Preset::SoftImpact:
      return {8};
    case Preset::LightImpact:
    case Preset::RigidImpact:
      return {14};
    case Preset::MediumImpact:
      return {25};
    case Preset::HeavyImpact:
      return {45};
    case Preset::Success:
      return {15, 60, 35};
    case Preset::Warning:
      return {35, 90, 20};
    case Preset::Failure:
      return {30, 50, 30, 50, 60};
    case Preset::Vibrate:
      return {250};
    case Preset::Constant:
      // The motor's strength cannot follow the amplitude, which only decides between on and off:
      // 0.2 s at any amplitude above 0 gives 200 ms, and at 0 gives 0.
      return {haptic.amplitude > 0 ? std::max(0, RoundToInt(haptic.seconds * 1000)) : 0};
  }
}

}  // namespace

// The parameter is moved from first, so the other members read from _page. That works because
// members are set in the order of their declaration, where _page comes first.
WebPlatform::WebPlatform(val page)
    : _page(std::move(page)),
      _loop(_page["loop"]),
      _screen(_page["screen"]),
      _culture{_page["culture"]["group"].as<std::string>(), _page["culture"]["decimal"].as<std::string>()},
      _storage(_page["files"]),
      _network(_page["network"]),
      _speaker(_page["speaker"]["sampleRate"].as<int>()) {
  Log::SetSink(WriteToConsole);
  // The page has made the context, with the settings it wants; this only finds it.
  EmscriptenWebGLContextAttributes attributes;
  // This fills in every attribute, so the changes to them have to come after it.
  emscripten_webgl_init_context_attributes(&attributes);
  // Major version 2 means WebGL 2, the browser's form of GL ES 3.
  attributes.majorVersion = 2;
  // With this off, an extension has to be enabled by name before it is used.
  attributes.enableExtensionsByDefault = false;
  emscripten_webgl_make_context_current(emscripten_webgl_create_context("canvas", &attributes));
}

double WebPlatform::Seconds() { return _loop["seconds"].as<double>(); }

DateTime WebPlatform::LocalTime() {
  const val now = val::global("Date").new_();
  const auto get = [&](const char* part) { return now.call<int>(part); };
  // JavaScript counts months from 0 but days from 1, so only the month is raised: January's 0
  // becomes 1.
  return {get("getFullYear"), get("getMonth") + 1, get("getDate"),        get("getHours"),
          get("getMinutes"),  get("getSeconds"),   get("getMilliseconds")};
}

DeviceFamily WebPlatform::Family() {
  const auto agent = val::global("navigator")["userAgent"].as<std::string>();
  // Judged by the browser's own description of itself; one that names neither Android nor iPhone,
  // such as a desktop's, is Other.
  if (agent.find("Android") != agent.npos) return DeviceFamily::Android;
  return agent.find("iPhone") != agent.npos ? DeviceFamily::IPhone : DeviceFamily::Other;
}

// Takes events from the page until it gives undefined, and adds them behind whatever the list
// already holds.
void WebPlatform::PollEvents(std::vector<PlatformEvent>& events) {
  for (val event = _loop.call<val>("nextEvent"); !event.isUndefined(); event = _loop.call<val>("nextEvent")) {
    const auto name = event["kind"].as<std::string>();
    const Vec2 position(event["x"].as<float>(), event["y"].as<float>());
    // A restored context has none of the old GL objects, so the graphics are told before the next
    // event is taken. The name is not in the table, so the engine gets no event for it.
    if (name == "contextrestored") Graphics::ForgetContext();
    for (const auto& [known, kind] : kEventNames) {
      if (known == name) events.push_back({kind, event["finger"].as<int>(), position, event["text"].as<std::string>()});
    }
  }
}

void WebPlatform::SetTextInput(bool isOn) { _page["keyboard"].call<void>("setOn", isOn); }

Surface WebPlatform::CurrentSurface() {
  // Null while nothing has changed.
  const val surface = _screen.call<val>("fit");
  // The last answer serves for the calls in between; until the page has given one, this is the
  // default surface.
  if (surface.isNull()) return _surface;
  const auto at = [&](int index) { return surface[index].as<float>(); };
  _surface = {IVec2(at(0), at(1)), {at(2), at(3), at(4), at(5)}};
  return _surface;
}

// Nothing can be drawn to a lost context, so the frame is refused for as long as the page reports
// one.
bool WebPlatform::BeginDrawing() { return !_screen.call<bool>("isLost"); }

void WebPlatform::PlayHaptic(const Haptic& haptic) { _page.call<void>("vibrate", val::array(PatternOf(haptic))); }

// The scheme is compared letter for letter, in lower case. Any other address, one without a scheme
// included, is only logged.
void WebPlatform::OpenAddress(const std::string& url) {
  // A browser would as readily run a script.
  if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) {
    _page.call<void>("open", url);
  } else {
    Log::Warning("\"{}\" is neither a web nor a mail address", url);
  }
}

std::optional<std::string> WebPlatform::ReadAsset(std::string_view path) {
  return BytesOf(_page["assets"].call<val>("read", std::string(path)));
}

std::vector<std::string> WebPlatform::ListAssets(std::string_view folder) {
  return emscripten::vecFromJSArray<std::string>(_page["assets"].call<val>("list", std::string(folder)));
}

}  // namespace platform
