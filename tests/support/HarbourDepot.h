#pragma once

#include "site/Site.h"

namespace tarvisk {

// The report's worked site: the planner's starting plan at the front door, to meet Perceive, and
// KT-B610 with KT-VZ31/8S at f 8 on the gate, to meet Characterise, at 2.048 Mbit/s.
inline Site harbourDepot() {
  Site site;
  site.name = "Harbour depot";
  Placement door;
  door.name = "Front door";
  door.plan.task.levelToMeet = "Perceive";
  Placement gate;
  gate.name = "Gate, north";
  gate.plan.camera = {"KT-B610", "KT-VZ31/8S", 4.8, 3.6, 752};
  gate.plan.focalLength = 8;
  gate.plan.task.levelToMeet = "Characterise";
  gate.bitrate = 2.048;
  site.placements = {door, gate};
  return site;
}

}  // namespace tarvisk
