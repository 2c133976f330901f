#pragma once

// The sites the site benchmarks measure, made as a real site mixes its placements.

#include <string>

#include "site/Site.h"

namespace tarvisk::bench {

// Catalogue and own cameras, faces, plates and overviews near and far, some with a typed tilt,
// each with a task.
inline Site mixedSite(int placements) {
  Site site;
  site.name = "Benchmark site";
  for (int i = 0; i < placements; ++i) {
    Placement placement;
    placement.name = "Camera " + std::to_string(i + 1);
    if (i % 2 == 0) placement.plan.camera = {"KT-B610", "KT-VZ31/8S", 4.8, 3.6, 752};
    placement.plan.focalLength = 2.8 + (i % 5);
    placement.plan.cameraHeight = 3 + (i % 4);
    placement.plan.targetHeight = i % 3 == 0 ? 0.5 : 1.6;
    placement.plan.targetDistance = 2 + i % 25;
    if (i % 7 == 0) placement.plan.tilt = 20 + i % 15;
    placement.plan.task.levelToMeet = i % 3 == 0 ? "Characterise" : "Discern";
    site.placements.push_back(placement);
  }
  return site;
}

// The placement the planner's key edits: a catalogue camera and lens, a face at 4 m, no typed tilt.
inline constexpr int KeyedPlacement = 2;

}  // namespace tarvisk::bench
