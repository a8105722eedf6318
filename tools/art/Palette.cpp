#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <span>
#include <unordered_map>

namespace baker {
namespace {

/// A pixel whose neighbours differ by no more than this lies in a smooth area, where its error weighs more.
constexpr int kSmoothStep = 4;
constexpr double kSmoothWeight = 500;
/// The mean weighted square error that a palette entry may leave among its pixels.
constexpr double kTolerance = 250;

/// One distinct colour of the picture.
struct Shade {
  Pixel color;
  double weight = 0;
  int count = 0;
  std::uint8_t entry = 0;
};

/// The shades that share a palette entry.
struct Cluster {
  std::span<Shade*> shades;
  std::array<double, 4> mean{};
  /// The channel in which they differ most.
  int widest = 0;
  /// 0 once it is within the tolerance.
  double error = 0;

  explicit Cluster(std::span<Shade*> members) : shades(members) {
    double weight = 0, count = 0;
    std::array<double, 4> spread{};
    for (const Shade* shade : shades) {
      weight += shade->weight;
      count += shade->count;
      for (int c = 0; c < 4; ++c) mean[c] += shade->weight * shade->color[c];
    }
    for (double& channel : mean) channel /= weight;
    for (const Shade* shade : shades) {
      for (int c = 0; c < 4; ++c) spread[c] += shade->weight * std::pow(shade->color[c] - mean[c], 2);
    }
    widest = static_cast<int>(std::max_element(spread.begin(), spread.end()) - spread.begin());
    error = std::accumulate(spread.begin(), spread.end(), 0.0);
    // A large flat colour would hide a few stray pixels from the mean, so only so many of it count.
    if (error < kTolerance * std::min(count, 8.0 * static_cast<double>(shades.size()))) error = 0;
  }
};

int SquaredDistance(Pixel a, Pixel b) {
  int sum = 0;
  for (int c = 0; c < 4; ++c) sum += (a[c] - b[c]) * (a[c] - b[c]);
  return sum;
}

bool IsSmooth(const std::vector<Pixel>& pixels, int at, int width) {
  for (const int neighbour : {at - 1, at + 1, at - width, at + width}) {
    if (neighbour < 0 || neighbour >= static_cast<int>(pixels.size())) continue;
    if (SquaredDistance(pixels[at], pixels[neighbour]) > 4 * kSmoothStep * kSmoothStep) return false;
  }
  return true;
}

/// Splits the worst cluster at its mean until all are good enough or the palette is full.
std::vector<Pixel> ChoosePalette(std::vector<Shade*> shades) {
  std::vector clusters{Cluster(shades)};
  while (clusters.size() < 256) {
    Cluster& worst = *std::max_element(clusters.begin(), clusters.end(),
                                       [](const Cluster& a, const Cluster& b) { return a.error < b.error; });
    if (worst.error == 0) break;
    const auto all = worst.shades;
    const auto middle = std::partition(all.begin(), all.end(), [&](const Shade* shade) {
      return shade->color[worst.widest] < worst.mean[worst.widest];
    });
    worst = Cluster({all.begin(), middle});
    clusters.emplace_back(std::span(middle, all.end()));
  }
  std::vector<Pixel> palette;
  for (const Cluster& cluster : clusters) {
    Pixel& entry = palette.emplace_back();
    for (int c = 0; c < 4; ++c) entry[c] = static_cast<std::uint8_t>(std::lround(cluster.mean[c]));
  }
  return palette;
}

}  // namespace

std::vector<std::uint8_t> Quantize(const std::vector<Pixel>& pixels, int width) {
  std::unordered_map<std::uint32_t, Shade> byColor;
  std::vector<Shade*> shades, shadeAt;
  for (int at = 0; at < static_cast<int>(pixels.size()); ++at) {
    std::uint32_t key = 0;
    std::memcpy(&key, pixels[at].data(), sizeof key);
    Shade& shade = byColor.try_emplace(key, Shade{pixels[at]}).first->second;
    if (shade.count++ == 0) shades.push_back(&shade);
    shade.weight += IsSmooth(pixels, at, width) ? kSmoothWeight : 1;
    shadeAt.push_back(&shade);
  }

  const std::vector<Pixel> palette = ChoosePalette(shades);
  for (Shade* shade : shades) {
    const auto isNearer = [shade](Pixel a, Pixel b) {
      return SquaredDistance(a, shade->color) < SquaredDistance(b, shade->color);
    };
    shade->entry =
        static_cast<std::uint8_t>(std::min_element(palette.begin(), palette.end(), isNearer) - palette.begin());
  }

  std::vector<std::uint8_t> bytes;
  bytes.reserve(shadeAt.size() + palette.size() * sizeof(Pixel));
  for (const Shade* shade : shadeAt) bytes.push_back(shade->entry);
  for (const Pixel& entry : palette) bytes.insert(bytes.end(), entry.begin(), entry.end());
  return bytes;
}

}  // namespace baker
