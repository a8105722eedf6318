#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// One thing on the screen that a player would find hidden, cut or too small to hit.
struct Flaw {
  /// One of the rules below, in a word or two.
  std::string rule;
  std::string object;
  /// What covers or cuts it, or the edge that it crosses.
  std::string other;

  std::string Describe() const { return rule + ": " + object + " / " + other; }
};

/// Looks over the interface as it would be drawn now, from its geometry alone.
///
/// The screen is what is drawn from the last thing that covers the whole safe area and stops touches (a page's
/// backdrop, a popup's dim): what lies before that is under a cover on purpose and is not looked at. The labels of the
/// field count as texts drawn before any interface. On the screen:
/// - "outside": a shown text or button of the interface reaches past the safe area, or past a mask that cuts it off,
///   except where a list cuts off an item that the player can scroll to: one at rest at its start, or moved by a
///   finger;
/// - "over a text": something drawn after a text overlaps its letters, and is not the text's own: what lies within it,
///   or within its parent if the parent draws the text's background;
/// - "over a button": something other than a text, drawn after a button that takes taps, hides its centre or a quarter
///   of it, and is not within the button;
/// - "too small": a button that takes taps reaches less than a finger, 44 points on a phone 390 points wide.
std::vector<Flaw> AuditScreen();

/// The flaws that are meant, or mended on another branch; each says why.
struct FlawCase {
  /// A gallery picture's name, or a start of one that ends in '*'.
  std::string_view screen;
  std::string_view rule;
  /// Each a part of the path; empty fits any.
  std::string_view object;
  std::string_view other;
  std::string_view why;

  bool Fits(std::string_view screenName, const Flaw& flaw) const;
};

/// Cases that are as they should be.
extern const std::vector<FlawCase> kMeantFlaws;
/// Cases that another branch mends; empty this table once it is merged.
extern const std::vector<FlawCase> kMendedElsewhere;

}  // namespace support
