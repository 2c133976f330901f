#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tarvisk {

// A camera's bitrate estimated from what the planner knows of its picture and what the placement
// holds of its recording. Every factor is a published figure or is named an assumption in
// BitrateFactors below; the help prints that table. Bitrates in Mbit/s (10⁶ bit a second).
//
// H.264 and H.265: reference × (pixels ÷ 1920 × 1080)^0.9 × (fps ÷ 30)^0.75 × codec × scene ×
// smart codec. MJPEG: bytes a frame × 8 × fps, the bytes a frame grown from the 4CIF figure by
// pixels^0.81 (the exponent that joins the CIF and 4CIF figures) and by the scene. The range
// comes from each factor's published spread; the scene's band reaches half-way (geometrically)
// to the next scene.

enum class Codec { H264, H265, Mjpeg };
enum class Scene { Simple, Typical, Complex };

inline constexpr std::array<Codec, 3> Codecs{Codec::H264, Codec::H265, Codec::Mjpeg};
inline constexpr std::array<Scene, 3> Scenes{Scene::Simple, Scene::Typical, Scene::Complex};

struct EncodingSettings {
  int pixelsAcross = 1920;
  int pixelsDown = 1080;
  double frameRate = 25;  // fps
  Codec codec = Codec::H264;
  Scene scene = Scene::Typical;
  bool smartCodec = false;
  bool operator==(const EncodingSettings&) const = default;
};

struct BitrateRange {
  double low = 0;
  double typical = 0;
  double high = 0;
  bool operator==(const BitrateRange&) const = default;
};

BitrateRange estimateBitrate(const EncodingSettings& settings);

// The estimate scaled by a measured bitrate of the same camera: `ratio` is measured ÷ estimated
// at the measured camera's own settings, applied to the typical figure and the range alike.
BitrateRange rescaled(const BitrateRange& estimate, double ratio);

// The rows a sensor of this shape gives for its pixels across, at least 1.
int pixelsDownOf(int pixelsAcross, double sensorWidth, double sensorHeight);

// "H.264", "H.265", "MJPEG"; "simple", "typical", "complex".
std::string_view codecName(Codec codec);
std::string_view sceneName(Scene scene);

// One factor of the estimate and what its figure rests on. `cited` is false where the title,
// publisher, address and date of the original are not at hand: the factor is then an assumption,
// and says so wherever it is shown.
struct BitrateFactor {
  std::string_view factor;
  std::string_view value;
  std::string_view basis;
  bool cited = false;
};

// The factors in the order the estimate applies them.
std::span<const BitrateFactor> bitrateFactors();

}  // namespace tarvisk
