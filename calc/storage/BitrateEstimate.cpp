/*
 * Estimates a video stream's bitrate as a low, typical and high figure by multiplying powers and
 * constant factors around one reference. estimateBitrate splits early: MJPEG grows a frame's byte
 * count, while H.264 and H.265 grow the reference bitrate and spread each uncertain factor
 * separately. rescaled then moves a finished range by a measured ratio. The functions share
 * constants but no changing state. The texts in Factors repeat the constants by hand and the
 * calculation does not read them, so a changed constant needs its text changed too.
 */
#include "storage/BitrateEstimate.h"

#include <algorithm>
#include <cmath>

namespace tarvisk {

namespace {

// The reference: 1080p H.264 at 30 fps, a typical scene.
constexpr double ReferenceBitrate = 4.0;  // Mbit/s
constexpr double ReferencePixels = 1920.0 * 1080.0;
constexpr double ReferenceFrameRate = 30;
constexpr double FrameRateExponent = 0.75;
constexpr double PixelExponent = 0.9;
constexpr double PixelExponentLow = 0.85;
constexpr double PixelExponentHigh = 1.0;
constexpr double H265Factor = 0.825;  // 15–20 % below H.264: the middle
constexpr double H265FactorLow = 0.80;
constexpr double H265FactorHigh = 0.85;
constexpr double SmartFactor = 0.35;  // 40–90 % below: the middle
constexpr double SmartFactorLow = 0.10;
constexpr double SmartFactorHigh = 0.60;
// MJPEG: 40 KB a 4CIF frame (704 × 576), 13 KB a CIF frame (352 × 288), KB as 1 000 bytes.
constexpr double MjpegReferenceBytes = 40'000;
constexpr double MjpegReferencePixels = 704.0 * 576.0;
constexpr double MjpegCifBytes = 13'000;
constexpr double BitsPerMegabit = 1e6;

double sceneFactor(Scene scene) {
  switch (scene) {
    case Scene::Simple: return 0.5;
    case Scene::Typical: return 1.0;
    case Scene::Complex: return 2.0;  // four times the simple scene: "300 % more"
  }
  // Reached only by a value outside the enumeration, which then counts as typical.
  return 1.0;
}

// Half-way, geometrically, to the next scene: ÷ and × √2.
constexpr double SceneBand = 1.4142135623730951;  // √2

// The exponent that carries the CIF frame's bytes to the 4CIF frame's: log(40 ÷ 13) ÷ log 4.
double mjpegPixelExponent() {
  // The 4 is the pixel ratio of the two frames, 405 504 ÷ 101 376. The result is about 0.811, so a
  // quarter of the pixels brings 40 000 bytes back to 13 000.
  return std::log(MjpegReferenceBytes / MjpegCifBytes) / std::log(4.0);
}

constexpr BitrateFactor Factors[] = {
    {"Reference", "4 Mbit/s for 1920 × 1080 H.264 at 30 fps, typical scene",
     "A bitrate guide: 4, 3, 2, 1 and 0.5 Mbit/s at 30, 15, 10, 5 and 1 fps for 1080p; makers' "
     "tables give 1080p H.264 from 1.5 to 9 Mbit/s",
     false},
    {"Frame rate", "× (fps ÷ 30)^0.75",
     "Makers' bitrate tables: the bitrate grows about as the frame rate to the power 0.75", false},
    {"Pixels", "× (pixels ÷ 2 073 600)^0.9, range 0.85 to 1",
     "Makers' bitrate tables: the bitrate grows as the pixels to the power 0.85 to 1; a storage "
     "calculator's 1.5, 2.5 and 6 Mbit/s for 2, 4 and 8 MP H.264",
     false},
    {"H.265", "× 0.825, range 0.80 to 0.85",
     "Independent tests: H.265 about 15–20 % below H.264, not the 50 % claimed", false},
    {"MJPEG", "bytes a frame × 8 × fps; 40 KB a 4CIF frame, × (pixels ÷ 405 504)^0.81",
     "A camera maker's storage guide: 13 KB a CIF frame, 40 KB a 4CIF frame; KB read as 1 000 "
     "bytes",
     false},
    {"Scene", "simple × 0.5, typical × 1, complex × 2",
     "Tests of one camera: 300 % more in a complex parking lot than in a plain room", false},
    {"Scene's band", "÷ and × √2 about the scene's figure",
     "Half-way to the next scene; no published figure", false},
    {"Smart codec", "× 0.35, range 0.10 to 0.60 (H.264 and H.265 only)",
     "Independent tests: smart codecs 40–90 % below the plain codec; the middle taken", false},
    {"Measured bitrate", "× measured ÷ estimated, for every placement with the same camera",
     "The site's own measurement", true},
};

}  // namespace

BitrateRange estimateBitrate(const EncodingSettings& settings) {
  // Each side counts as at least one pixel, so a zero or negative size cannot give std::pow a
  // negative base.
  const double pixels = std::max(1.0, static_cast<double>(settings.pixelsAcross)) *
                        std::max(1.0, static_cast<double>(settings.pixelsDown));
  // A negative rate becomes 0, which makes the whole range 0. With 0.0 as the first argument,
  // std::max also turns NaN into 0.
  const double frameRate = std::max(0.0, settings.frameRate);
  const double scene = sceneFactor(settings.scene);
  // This path returns before the smart codec is looked at, so that setting has no effect on MJPEG.
  // A typical 704 × 576 scene at 25 fps gives 40 000 × 8 × 25 = 8 Mbit/s, with a range of about
  // 5.7 to 11.3.
  if (settings.codec == Codec::Mjpeg) {
    const double frameBytes =
        MjpegReferenceBytes * std::pow(pixels / MjpegReferencePixels, mjpegPixelExponent()) * scene;
    const double typical = frameBytes * 8 * frameRate / BitsPerMegabit;
    return {typical / SceneBand, typical, typical * SceneBand};
  }
  const double ratio = pixels / ReferencePixels;
  const double frames = std::pow(frameRate / ReferenceFrameRate, FrameRateExponent);
  const double base = ReferenceBitrate * frames * scene;
  // Which exponent gives the smaller figure depends on the side of 1080p. At a ratio of 0.25 the
  // powers 0.85 and 1 give 0.31 and 0.25, at a ratio of 4 they give 3.25 and 4. Taking the minimum
  // and maximum keeps low below high in both cases.
  const double pixelsLow =
      std::min(std::pow(ratio, PixelExponentLow), std::pow(ratio, PixelExponentHigh));
  const double pixelsHigh =
      std::max(std::pow(ratio, PixelExponentLow), std::pow(ratio, PixelExponentHigh));
  const bool h265 = settings.codec == Codec::H265;
  const double codec = h265 ? H265Factor : 1.0;
  const double codecLow = h265 ? H265FactorLow : 1.0;
  const double codecHigh = h265 ? H265FactorHigh : 1.0;
  const double smart = settings.smartCodec ? SmartFactor : 1.0;
  const double smartLow = settings.smartCodec ? SmartFactorLow : 1.0;
  const double smartHigh = settings.smartCodec ? SmartFactorHigh : 1.0;
  // All the low factors are multiplied together, and all the high ones, so the ends are the
  // combined extremes. The default settings give 4 × (25 ÷ 30)^0.75, about 3.49 Mbit/s, between
  // 2.47 and 4.93.
  return {base * pixelsLow * codecLow * smartLow / SceneBand,
          base * std::pow(ratio, PixelExponent) * codec * smart,
          base * pixelsHigh * codecHigh * smartHigh * SceneBand};
}

BitrateRange rescaled(const BitrateRange& estimate, double ratio) {
  // Written as a negated comparison so that NaN fails it too. A ratio divided by a zero estimate
  // may be infinite; the estimate then stays as it was.
  if (!(ratio > 0) || !std::isfinite(ratio)) return estimate;
  return {estimate.low * ratio, estimate.typical * ratio, estimate.high * ratio};
}

int pixelsDownOf(int pixelsAcross, double sensorWidth, double sensorHeight) {
  if (!(sensorWidth > 0) || !(sensorHeight > 0) || pixelsAcross < 1) return 1;
  // Multiplying before dividing keeps the fraction until the one rounding: 1920 across on a 4 by 3
  // sensor gives 1440. A very flat sensor could round to 0, hence the lower bound.
  return std::max(1, static_cast<int>(std::lround(pixelsAcross * sensorHeight / sensorWidth)));
}

std::string_view codecName(Codec codec) {
  switch (codec) {
    case Codec::H264: return "H.264";
    case Codec::H265: return "H.265";
    case Codec::Mjpeg: return "MJPEG";
  }
  return {};
}

std::string_view sceneName(Scene scene) {
  switch (scene) {
    case Scene::Simple: return "simple";
    case Scene::Typical: return "typical";
    case Scene::Complex: return "complex";
  }
  return {};
}

std::span<const BitrateFactor> bitrateFactors() {
  // The span points at a constant array with static lifetime, so callers may keep it.
  return Factors;
}

}  // namespace tarvisk
