/*
 * Works out what a placement gives within its site and puts it into words. figuresOf joins the
 * plan engine's figures with the task outcome, the bitrate and the storage; placementBitrate
 * supplies the bitrate, as typed or estimated and then corrected by a measured camera of the same
 * kind. summaryOf adds the figures up for the site, and recorderSummary holds those sums against
 * the recorder. The wording functions take finished figures, so the table and the pages agree.
 */
#include "site/PlacementFigures.h"

#include <array>
#include <charconv>
#include <cmath>

#include "calculators/NumberText.h"
#include "planning/PixelDensity.h"
#include "site/SiteFields.h"
#include "storage/RecordingStorage.h"

namespace tarvisk {

namespace {

// to_chars writes a point whatever the locale and ends no string, so the length comes from the
// pointer it returns.
std::string fixed(double value, int decimals) {
  std::array<char, 64> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                 std::chars_format::fixed, decimals);
  return std::string(text.data(), end.ptr);
}

}  // namespace

PlanContext placementContext(const Site& site, const Placement& placement) {
  return {site.edition, lensRangeOf(placement.plan.camera), {}};
}

PlacementFigures figuresOf(const Site& site, const Placement& placement) {
  // Works out the plan figures first; a caller that has them already uses the overload below and
  // spares the second run.
  return figuresOf(site, placement, figuresOf(placement.plan, placementContext(site, placement)));
}

PlacementFigures figuresOf(const Site& site, const Placement& placement, PlanFigures plan) {
  PlacementFigures figures;
  figures.plan = std::move(plan);
  const DensityEdition& edition = densityEdition(site.edition);
  // Where the edition has no level of the task's name, the outcome keeps its initial value.
  if (const DensityLevel* task = levelNamed(edition, placement.plan.task.levelToMeet)) {
    const std::optional<double> density = figures.densityValue();
    const DensityLevel* reached = density ? levelReached(edition, *density) : nullptr;
    // The levels are compared by their pixels per metre, so reaching a higher one than asked also
    // meets the task: 250 reached for 125 asked is met. A missing density, or one that reaches no
    // level, is not met.
    figures.task = reached && reached->pixelsPerMetre >= task->pixelsPerMetre ? TaskOutcome::Met
                                                                              : TaskOutcome::NotMet;
  }
  const PlacementBitrate bitrate = placementBitrate(site, placement);
  figures.bitrate = bitrate.bitrate;
  figures.estimate = bitrate.estimate;
  figures.rescaled = bitrate.rescaled;
  // Needs figures.bitrate, so it comes after the bitrate is set.
  figures.storageBytes = recordedBytes(figures.bitrate, placement.hoursADay, site.retentionDays);
  return figures;
}

EncodingSettings encodingOf(const Placement& placement) {
  const PlanCamera& camera = placement.plan.camera;
  EncodingSettings settings;
  settings.pixelsAcross = camera.pixels;
  // The camera gives its pixels across; those down follow from them and the two sides of the
  // sensor.
  settings.pixelsDown = pixelsDownOf(camera.pixels, camera.sensorWidth, camera.sensorHeight);
  settings.frameRate = placement.plan.task.frameRate;
  settings.codec = placement.recording.codec;
  settings.scene = placement.recording.scene;
  settings.smartCodec = placement.recording.smartCodec;
  return settings;
}

namespace {

// One camera: a catalogue model by its name, an own camera by its sensor and pixels.
bool sameCamera(const PlanCamera& a, const PlanCamera& b) {
  // If just one of the two has a model name the names differ, so a catalogue camera does not match
  // an own one, even with an equal sensor.
  if (!a.cameraModel.empty() || !b.cameraModel.empty()) return a.cameraModel == b.cameraModel;
  return a.sensorWidth == b.sensorWidth && a.sensorHeight == b.sensorHeight && a.pixels == b.pixels;
}

}  // namespace

PlacementBitrate placementBitrate(const Site& site, const Placement& placement) {
  // Any other source uses the bitrate as it was entered, with no range around it.
  if (placement.recording.source != BitrateSource::Estimated) return {placement.bitrate, {}, false};
  BitrateRange estimate = estimateBitrate(encodingOf(placement));
  bool rescaledByMeasure = false;
  // Looks for the first measured placement with the same camera, in site order, and stops there;
  // further measured ones have no say.
  for (const Placement& other : site.placements) {
    if (other.recording.source != BitrateSource::Measured ||
        !sameCamera(other.plan.camera, placement.plan.camera)) {
      continue;
    }
    // The measurement is set against the estimate for that placement's own settings, so a
    // different codec, scene or frame rate there does not distort the factor. Measured 6 where 5
    // was estimated hands 6 / 5 = 1.2 to rescaled.
    const double estimatedThere = estimateBitrate(encodingOf(other)).typical;
    // Guards the division; without a positive estimate there, the one here stays uncorrected.
    if (estimatedThere > 0) {
      estimate = rescaled(estimate, other.bitrate / estimatedThere);
      rescaledByMeasure = true;
    }
    break;
  }
  return {estimate.typical, estimate, rescaledByMeasure};
}

std::string bitrateCellText(const Placement& placement, const PlacementFigures& figures) {
  // A typed bitrate reads as typed; an estimate to 0.1 Mbit/s, as near as it can say.
  const std::string value =
      figures.estimate ? fixed(figures.bitrate, 1) : numberText(placement.bitrate);
  std::string text =
      value + " Mbit/s " + std::string(bitrateSourceName(placement.recording.source));
  // Adds the range to an estimate, as " (3.6 to 7.2)", and says when a measured camera has
  // corrected it.
  if (figures.estimate) {
    text += " (" + fixed(figures.estimate->low, 1) + " to " + fixed(figures.estimate->high, 1) +
            (figures.rescaled ? ", after the measured camera)" : ")");
  }
  return text;
}

SiteSummary summaryOf(const Site& site, const std::vector<PlacementFigures>& figures) {
  SiteSummary summary;
  summary.cameras = site.placements.size();
  // Pairs figures and placements by index. With a shorter list the sums cover just what it holds,
  // while the number of cameras still counts all placements.
  for (std::size_t i = 0; i < site.placements.size() && i < figures.size(); ++i) {
    summary.bitrate += figures[i].bitrate;
    summary.storageBytes += figures[i].storageBytes;
    // A placement without a task adds to bitrate and storage but to neither task count, so
    // withTask can be lower than the number of cameras.
    if (figures[i].task == TaskOutcome::NoTask) continue;
    ++summary.withTask;
    if (figures[i].task == TaskOutcome::Met) ++summary.meetingTask;
  }
  return summary;
}

std::string taskText(const Placement& placement, TaskOutcome outcome) {
  switch (outcome) {
    case TaskOutcome::NoTask: return {};
    case TaskOutcome::Met: return placement.plan.task.levelToMeet + ": met ✓";
    case TaskOutcome::NotMet: return placement.plan.task.levelToMeet + ": not met ✗";
  }
  return {};
}

std::string cameraWording(const PlanCamera& camera) {
  // The library model is asked first and wins even when a catalogue model is set too; lensWording
  // keeps the same order.
  if (!camera.libraryModel.empty()) return planCameraText(camera);
  if (camera.cameraModel.empty()) return "Own camera " + planCameraText(camera);
  return camera.cameraModel + (camera.corridor ? ", turned for a corridor" : "");
}

std::string lensWording(const PlanCamera& camera) {
  if (!camera.libraryModel.empty()) {
    if (!camera.libraryLens) return "No lens chosen";
    const FocalRange& lens = *camera.libraryLens;
    // A lens with one focal length reads as one number, a zoom as shortest–longest.
    return numberText(lens.shortest) +
           (hasOneFocalLength(lens) ? std::string(" mm") : "–" + numberText(lens.longest) + " mm");
  }
  if (camera.cameraModel.empty()) return "Own lens";
  if (!camera.lensModel.empty()) return camera.lensModel;
  // A catalogue camera with no lens named but with a known lens range has its lens built in.
  return lensRangeOf(camera) ? "Built-in" : "No lens chosen";
}

std::string recorderSummary(const Recorder& recorder, const SiteSummary& summary,
                            int retentionDays) {
  std::string text =
      std::to_string(recorder.disks) + " × " + numberText(recorder.diskTerabytes) + " TB";
  if (recorder.raid != RaidLevel::None) text += " in " + std::string(raidName(recorder.raid));
  const double usable = usableBytes(recorder);
  // Usable capacity is what may be filled: cut down, never promised above what it is.
  text += ", " + fixed(std::floor(usable / 1e10) / 100 + 0.0, 2) + " TB usable at " +
          numberText(recorder.fillLimit) + " %: ";
  // The summed storage covers the whole retention, so dividing by its days gives one day's
  // recording. A retention of zero days must not divide.
  const double bytesADay = retentionDays > 0 ? summary.storageBytes / retentionDays : 0;
  const std::optional<long long> days = daysKept(usable, bytesADay);
  const std::string asked = std::to_string(retentionDays);
  if (!days) {
    text += "nothing is recorded yet";
  } else {
    text += "keeps " + std::to_string(*days) + (*days == 1 ? " day" : " days") + " of the " +
            asked + " asked";
    if (*days < retentionDays) text += " (too little)";
  }
  text += "; " + std::to_string(summary.cameras) + " of " + std::to_string(recorder.channels) +
          " channels";
  if (summary.cameras > static_cast<std::size_t>(recorder.channels)) text += " (too few)";
  text += "; " + fixed(bitrateToCarry(summary.bitrate), 1) + " of " +
          numberText(recorder.bandwidth) + " Mbit/s incoming";
  // Compares the value bitrateToCarry gives, as printed before it, and not the raw sum, so that
  // the remark rests on the same figure the reader sees.
  if (bitrateToCarry(summary.bitrate) > recorder.bandwidth) text += " (too little)";
  return text;
}

Figure storageFigure(double bytes) {
  Figure figure;
  // The order is relied on: figureCell picks gigabytes by index 0 and tebibytes by index 1. The
  // text is made from the same digits, so the report and the spreadsheet cannot differ.
  figure.numbers = {fixedNumber(gigabytesToBuy(bytes), 1, "GB"),
                    fixedNumber(tebibytesToBuy(bytes), 2, "TiB")};
  figure.text = figure.numbers[0].digits + " GB, " + figure.numbers[1].digits + " TiB";
  return figure;
}

std::string bitrateText(double bitrate) {
  // Goes through bitrateToCarry like the recorder's line, so the total bitrate reads the same in
  // both places.
  return fixed(bitrateToCarry(bitrate), 1) + " Mbit/s";
}

}  // namespace tarvisk
