#include "engine/store/Preferences.h"

#include <cstdint>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/store/SaveFiles.h"

namespace engine {
namespace {

/// Leaves the disk the other half of the second within which a change is safe.
constexpr double kSaveDelay = 0.5;
constexpr double kRetryDelay = 2;
/// A full disk fails every retry; it is said again only this often.
constexpr double kReportInterval = 60;
/// A later change that is not stored either is told of too, though no more often than this, which outlasts the notice
/// so that it comes and goes.
constexpr double kRetellInterval = 10;

/// The values of this run, and the decision when to write them.
class Store final : public System {
 public:
  Signal<> Erased;
  Signal<const std::string&> Unsaved;

  Store() {
    auto loaded = _files.Load();
    _values = std::move(loaded.values);
    _lastGood = std::move(loaded.lastGood);
    _isGood = loaded.isWhole;
    for (const auto& [key, value] : _values) {
      if (const SavedValue* good = FindLastGood(key); good && *good != value) _unread.insert(key);
    }
    if (loaded.needsWriting) SaveWithin(0);
  }

  ~Store() override {
    _files.Flush();
    OnSuspend();
    _files.Flush();
    if (const auto failure = _files.TakeFailure()) Log::Warning("the latest progress could not be saved: {}", *failure);
  }

  const SavedValue* Find(std::string_view key) const {
    const auto entry = _values.find(key);
    return entry != _values.end() ? &entry->second : nullptr;
  }

  /// As the game reads it, which vouches for the value.
  const SavedValue* Read(std::string_view key) {
    if (!_unread.empty()) Vouch(key);
    return Find(key);
  }

  const SavedValue* FindLastGood(std::string_view key) const {
    const auto entry = _lastGood.find(key);
    return entry != _lastGood.end() ? &entry->second : nullptr;
  }

  void KeepDamaged() {
    _isGood = false;
    _files.CopyAside();
  }

  void Set(std::string_view key, SavedValue value) {
    Vouch(key);
    if (const SavedValue* old = Find(key); old && *old == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    Changed();
  }

  void Delete(std::string_view key) {
    Vouch(key);
    if (_values.erase(std::string(key))) Changed();
  }

  void Clear() {
    _values.clear();
    _lastGood.clear();
    _unread.clear();
    Changed();
    Erased();
  }

  void Hurry() {
    if (_due) SaveWithin(0);
  }

  void OnFrameEnd() override {
    if (const auto failure = _files.TakeFailure()) Retry(*failure);
    if (!_due || Now() < *_due) return;
    _due.reset();
    _changesWritten = _changes;
    _files.Write(_values, _isGood ? &LastGood() : nullptr);
  }

  void OnSuspend() override {
    if (const auto failure = _files.TakeFailure()) Retry(*failure);
    Hurry();
    OnFrameEnd();
  }

 private:
  static double Now() { return Runtime::Host().Seconds(); }

  void Changed() {
    ++_changes;
    SaveWithin(kSaveDelay);
  }

  void SaveWithin(double seconds) {
    if (!_due || Now() + seconds < *_due) _due = Now() + seconds;
  }

  void Vouch(std::string_view key) {
    if (const auto unread = _unread.find(key); unread != _unread.end()) _unread.erase(unread);
  }

  /// What the game has read or written this run; for a value that it has not yet, what the last good copy holds,
  /// since damage to it may not have come to light yet.
  const SavedValues& LastGood() {
    if (_unread.empty()) return _values;
    _vouched = _values;
    for (const std::string& key : _unread) _vouched.insert_or_assign(key, *FindLastGood(key));
    return _vouched;
  }

  void Retry(const std::string& failure) {
    SaveWithin(kRetryDelay);
    if (!_reportedAt || Now() - *_reportedAt >= kReportInterval) {
      _reportedAt = Now();
      Log::Warning("the save could not be written and will be tried again: {}", failure);
    }
    const double sinceTold = _toldAt ? Now() - *_toldAt : kReportInterval;
    // A change that fails while the notice shows is one that the player is being told of; a new reason is not.
    if (sinceTold < Preferences::kUnsavedNoticeSeconds) _changesTold = _changesWritten;
    const bool isNews = _changesWritten != _changesTold || failure != _reasonTold;
    if (sinceTold < (isNews ? kRetellInterval : kReportInterval)) return;
    _toldAt = Now();
    _changesTold = _changesWritten;
    _reasonTold = failure;
    Unsaved(failure);
  }

  SaveFiles _files{Runtime::Host().UserStorage()};
  SavedValues _values;
  /// What the last good copy held at launch, from which a damaged value can be taken back.
  SavedValues _lastGood;
  /// Whether these values may become the last good copy.
  bool _isGood = true;
  /// The values that differ from the last good copy and that the game has neither read nor written this run.
  std::set<std::string, std::less<>> _unread;
  SavedValues _vouched;
  std::optional<double> _due;
  std::optional<double> _reportedAt;
  std::optional<double> _toldAt;
  std::string _reasonTold;
  /// Counted, so that a failure shows whether the player has been told of all the changes that it costs.
  std::uint64_t _changes = 0, _changesWritten = 0, _changesTold = 0;
};

Store& TheStore() { return Runtime::Slot<Store>(); }

template <class T, class Fallback>
T Get(std::string_view key, Fallback fallback) {
  const T* value = std::get_if<T>(TheStore().Read(key));
  return value ? *value : T(fallback);
}

}  // namespace

void Preferences::Load() { TheStore(); }

int Preferences::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) { TheStore().Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { TheStore().Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { TheStore().Set(key, std::string(value)); }

std::optional<std::string> Preferences::GetLastGoodString(std::string_view key) {
  const auto* text = std::get_if<std::string>(TheStore().FindLastGood(key));
  return text ? std::optional(*text) : std::nullopt;
}
void Preferences::KeepDamaged() { TheStore().KeepDamaged(); }

bool Preferences::HasKey(std::string_view key) { return TheStore().Find(key) != nullptr; }
void Preferences::DeleteKey(std::string_view key) { TheStore().Delete(key); }
void Preferences::DeleteAll() { TheStore().Clear(); }
Signal<>& Preferences::Erased() { return TheStore().Erased; }
Signal<const std::string&>& Preferences::Unsaved() { return TheStore().Unsaved; }
void Preferences::Save() { TheStore().Hurry(); }

}  // namespace engine
