#pragma once

namespace progress {

/// Tells an editor that a text field holds a feature's id. It has no effect in the game.
struct FeatureAttribute {};

}  // namespace progress
