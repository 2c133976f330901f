/*
 * Works out everything a plan shows: mounting figures, task figures, level rows, the side and top
 * views, and the status messages. `inputsOf` first turns the plan into optional values, where an
 * input the window could not read is empty, and each figure starts as "–" until its inputs allow
 * more. When the mounting's inputs are complete, `figureMounting` stores the mounting, view, rings
 * and side view in the result; the task figures and the filled level rows read them from there, so
 * it must run first. `topViewDescription` later puts the finished top view into words.
 */
#include "engine/PlanFigures.h"

#include <algorithm>

#include "calculators/NumberText.h"
#include "engine/InputBounds.h"
#include "engine/MountingFigures.h"
#include "engine/TaskFigures.h"
#include "optics/PlanProjection.h"
#include "planning/MotionBlur.h"
#include "planning/PixelDensity.h"
#include "planning/PlanningRounding.h"
#include "planning/TaskSolving.h"
#include "planning/ViewFootprint.h"

namespace tarvisk {

namespace {

// The plan's values as the figures take them: none for an input the window could not read.
struct Inputs {
  // `w` and `h` are the sensor's sides as mounted, so a corridor camera has them exchanged against
  // the plan's boxes.
  std::optional<double> w, h, pixels, f, cameraHeight, targetHeight, distance, tilt;
  bool typedTilt = false;
  std::optional<double> viewStart, personHeight, speed, shutter, frameRate, blurLimit, offset;
};

// Each value passes through `read`, which drops it when the context lists a fault for that input.
// The plan's own number is then ignored, so no figure rests on a value the window could not read.
Inputs inputsOf(const PlannerPlan& plan, const PlanContext& context) {
  auto unread = [&context](PlanInput input) {
    return std::any_of(context.unread.begin(), context.unread.end(),
                       [input](const InputFault& fault) { return fault.input == input; });
  };
  auto read = [&unread](PlanInput input, double value) {
    return unread(input) ? std::nullopt : std::optional<double>(value);
  };
  const TaskPlan& task = plan.task;
  Inputs in;
  // A camera turned for a corridor is figured as it is mounted.
  const PlanCamera camera = mountedCamera(plan.camera);
  const bool turned = plan.camera.corridor;
  // The faults are paired crosswise for a turned camera: an unread SensorHeight empties `w`, and
  // an unread SensorWidth empties `h`.
  in.w = read(turned ? PlanInput::SensorHeight : PlanInput::SensorWidth, camera.sensorWidth);
  in.h = read(turned ? PlanInput::SensorWidth : PlanInput::SensorHeight, camera.sensorHeight);
  in.pixels = read(PlanInput::Pixels, camera.pixels);
  in.f = read(PlanInput::FocalLength, plan.focalLength);
  in.cameraHeight = read(PlanInput::CameraHeight, plan.cameraHeight);
  in.targetHeight = read(PlanInput::TargetHeight, plan.targetHeight);
  in.distance = read(PlanInput::TargetDistance, plan.targetDistance);
  // An unread tilt counts as typed although there is no value. Without this the plan would pass
  // for one with no tilt given, and figures would appear for a tilt nobody chose.
  in.typedTilt = plan.tilt || unread(PlanInput::Tilt);
  // This asks whether a tilt is present, not whether it is nonzero, so a level camera at 0° keeps
  // its tilt.
  if (plan.tilt) in.tilt = read(PlanInput::Tilt, *plan.tilt);
  if (task.viewStart) in.viewStart = read(PlanInput::ViewStart, *task.viewStart);
  in.personHeight = read(PlanInput::PersonHeight, task.personHeight);
  // Converted here once, so the motion figures get the same unit whichever one the plan was typed
  // in.
  in.speed =
      read(PlanInput::Speed, task.speed * (task.speedInKilometresPerHour ? KilometresPerHour : 1));
  in.shutter = read(PlanInput::Shutter, task.shutter);
  in.frameRate = read(PlanInput::FrameRate, task.frameRate);
  in.blurLimit = read(PlanInput::BlurLimit, task.blurLimit);
  in.offset = read(PlanInput::Offset, task.offset);
  return in;
}

// The pointer leads into the edition's own list and is null when no level has that name, as may
// happen for a name from another edition.
const DensityLevel* levelToMeet(const DensityEdition& edition, const std::string& name) {
  const auto level = std::find_if(edition.levels.begin(), edition.levels.end(),
                                  [&name](const DensityLevel& l) { return l.name == name; });
  return level == edition.levels.end() ? nullptr : &*level;
}

void figureLevelRows(PlanFigures& out, const Inputs& in) {
  const DensityEdition& edition = *out.edition;
  out.levelsHeading = std::string(LevelsHeading) + ", " + std::string(edition.name);
  const std::size_t count = edition.levels.size();
  out.levels.reserve(count);
  for (std::size_t row = 0; row < count; ++row) {
    // Rows run opposite to the edition's order: with four levels, row 0 takes index 3 and row 3
    // takes index 0.
    const DensityLevel& level = edition.levels[count - 1 - row];
    LevelRow line{&level, levelHeading(level), wordsFigure(NoFigure), false, wordsFigure(NoFigure)};
    // Without a mounting the rows are still made, with their headings and "–" for the figures, so
    // the table keeps its shape.
    if (out.mounting) {
      const Mounting& m = *out.mounting;
      const MountingView& v = *out.view;
      const LevelStretch stretch = levelStretch(m, v, level.pixelsPerMetre);
      line.stretch = stretchFigure(v.atTarget, stretch);
      // A ceiling fisheye's level holds inside its ring.
      for (const LevelRing& ring : out.rings) {
        // Levels are matched by address, which works because the rings were made from this same
        // edition.
        if (ring.level == &level) line.stretch = ringFigure(ring);
      }
      line.runsToAnEnd = stretchRunsToAnEnd(v.atTarget, stretch);
      if (in.speed && in.frameRate && stretch.reach != LevelStretch::Reach::NotInView) {
        // The frames are counted over the unrounded stretch, not over the ends as shown.
        line.frames =
            framesFigure(framesThrough(stretch.end - stretch.start, *in.speed, *in.frameRate));
      }
    }
    out.levels.push_back(std::move(line));
  }
}

Figure& at(PlanFigures& out, TaskFigure figure) {
  // The enumerator's value is the index, so the array needs a place for each one. The overload
  // below does the same for the mounting figures.
  return out.task[static_cast<std::size_t>(figure)];
}

Figure& at(PlanFigures& out, MountingFigure figure) {
  return out.figures[static_cast<std::size_t>(figure)];
}

// Answers for the level the task asks for: whether it is met, the focal length it needs and how
// far it holds. Needs `out.mounting` and `out.view` to be set; an unknown level leaves the figures
// at "–".
void figureLevel(PlanFigures& out, const PlannerPlan& plan, const PlanContext& context) {
  const DensityLevel* level = levelToMeet(*out.edition, plan.task.levelToMeet);
  if (!level) return;
  const Mounting& m = *out.mounting;
  const MountingView& v = *out.view;
  out.solution.level = level;
  // A target out of view fails whatever its density. In view but without a density, the figure
  // stays at "–".
  if (!v.targetInView) {
    at(out, TaskFigure::LevelMet) = wordsFigure("Not met: the target is outside the view");
  } else if (v.density) {
    at(out, TaskFigure::LevelMet) = levelMetFigure(*level, *v.density);
  }
  if (const std::optional<double> needed =
          focalLengthNeeded(m.sensorWidth, m.pixels, v.depth, *level)) {
    // Rounded up because a shorter lens would fall below the level: 12.31 becomes 12.4. The figure
    // and the caption get the unrounded value and do their own rounding.
    out.solution.focalLengthNeeded = roundUpToTenth(*needed);
    at(out, TaskFigure::FocalLengthNeeded) = focalLengthNeededFigure(*needed, context.lens);
    out.useFocalLengthCaption = useFocalLengthCaption(*needed);
    // Offered only when the box would accept the value and it differs from the present focal
    // length, so the command never sets what is already there.
    out.canUseFocalLength = *out.solution.focalLengthNeeded >= FocalLengthBound.lowest &&
                            *out.solution.focalLengthNeeded <= FocalLengthBound.highest &&
                            *out.solution.focalLengthNeeded != m.focalLength;
  }
  const std::optional<double> farthest = farthestOnAxis(m, level->pixelsPerMetre);
  // Cut down, since the level is promised up to this distance: 18.57 becomes 18.5.
  if (farthest) out.solution.farthest = cutDownToTenth(*farthest);
  at(out, TaskFigure::Farthest) = farthestFigure(farthest);
}

void figureViewStart(PlanFigures& out, const Inputs& in) {
  if (!in.viewStart) return;
  const Mounting& m = *out.mounting;
  out.solution.viewStart = in.viewStart;
  // Rounded steeper, so the view starts at the distance asked or nearer.
  const double tilt = roundUpToTenth(tiltForNearEdge(m, out.view->verticalView, *in.viewStart));
  out.solution.startTilt = tilt;
  // The new tilt is tried on a copy, so the plan's own mounting and view stay as typed. The edges
  // are figured from the rounded tilt, the one that would be taken over.
  Mounting tilted = m;
  tilted.tilt = tilt;
  at(out, TaskFigure::StartTilt) = angleFigure(tilt);
  at(out, TaskFigure::ViewWithTilt) = viewWithTiltFigure(mountingView(tilted).atTarget);
  out.canTakeTilt = true;
}

// The blur and the longest shutter are promises about the target: none while it is out of view.
void figureMotion(PlanFigures& out, const Inputs& in) {
  out.solution.speed = in.speed;
  out.solution.blurLimit = in.blurLimit;
  // The speed is tested for being present, so a standing target at 0 still gets its figures.
  if (!out.view->targetInView || !out.view->density || !in.speed) return;
  const double density = *out.view->density;
  if (in.shutter) {
    // The shutter is held as the x of 1/x s, so 250 becomes 0.004 s. It must not be 0, which
    // ShutterBound excludes.
    at(out, TaskFigure::Blur) = blurFigure(blurPixels(*in.speed, 1 / *in.shutter, density));
  }
  if (in.blurLimit) {
    const std::optional<double> divisor = longestShutterDivisor(*in.speed, density, *in.blurLimit);
    // A larger divisor is a shorter exposure, so rounding up keeps the blur within the limit:
    // 120.3 becomes 121.
    if (divisor) out.solution.longestShutter = roundUpToWhole(*divisor);
    at(out, TaskFigure::LongestShutter) = longestShutterFigure(divisor);
  }
}

// Makes two outlines of the same view: one clipped to the side view's extent for the picture, and
// a footprint that keeps the true edges. Needs the side view and the rings already in `out`.
void figureTopView(PlanFigures& out, const Inputs& in, const std::optional<GroundStretch>& person) {
  const Mounting& m = *out.mounting;
  const MountingView& view = *out.view;
  const SideViewPlan& side = *out.sideView;
  TopViewPlan top{};
  top.nearEdge = std::min(view.atTarget.nearEdge, side.extent);
  // With an extent of 30 m, a far edge at 45 m is not in the picture and the outline ends at 30 m;
  // one at 20 m is, and the outline ends there.
  top.farEdgeInView = view.atTarget.farEdge && *view.atTarget.farEdge <= side.extent;
  top.farEdge = top.farEdgeInView ? *view.atTarget.farEdge : side.extent;
  top.nearHalfWidth = footprintHalfWidth(m, view, top.nearEdge);
  top.farHalfWidth = footprintHalfWidth(m, view, top.farEdge);
  // Each band is a copy, so clipping it leaves the side view's bands alone. With the far edge at
  // 30 m, a band from 20 to 40 m ends at 30, and one starting at 30 is dropped.
  for (DensityBand band : side.bands) {
    if (band.from >= top.farEdge) continue;
    band.to = std::min(band.to, top.farEdge);
    top.bands.push_back(band);
  }
  top.edition = out.edition;
  top.extent = side.extent;
  top.targetDistance = m.targetDistance;
  // An offset that could not be read places the target on the axis.
  top.offset = in.offset.value_or(0);
  top.targetInView = view.targetInView;
  top.headToFeet = person;
  // A rectilinear view is described by its half widths at the two edges; other projections also
  // need points along the side.
  if (m.projection.kind != ProjectionKind::Rectilinear) {
    top.side = footprintSide(m, view, top.nearEdge, top.farEdge, 0.001);
  }
  top.rings = out.rings;
  out.topView = std::move(top);

  // Here the edges are not clipped, and `farAlong` stays empty when the view has no far edge.
  ViewFootprint footprint{};
  footprint.nearAlong = view.atTarget.nearEdge;
  footprint.nearAside = footprintHalfWidth(m, view, view.atTarget.nearEdge);
  if (view.atTarget.farEdge) {
    footprint.farAlong = view.atTarget.farEdge;
    footprint.farAside = footprintHalfWidth(m, view, *view.atTarget.farEdge);
  }
  if (m.projection.kind != ProjectionKind::Rectilinear) {
    // The side needs some end to run to, so a view without a far edge is followed as far as
    // FarthestShownEdge.
    footprint.side = footprintSide(m, view, view.atTarget.nearEdge,
                                   view.atTarget.farEdge.value_or(FarthestShownEdge), 0.001);
  }
  footprint.rings = out.rings;
  out.footprint = footprint;
}

// The task's figures; what cannot be answered is left at "–".
std::vector<StatusMessage> figureTask(PlanFigures& out, const PlannerPlan& plan,
                                      const PlanContext& context, const Inputs& in) {
  // The messages are returned rather than added to the status, so the caller can put them after
  // those about the mounting.
  std::vector<StatusMessage> messages;
  figureLevel(out, plan, context);
  figureViewStart(out, in);
  std::optional<GroundStretch> person;
  if (in.personHeight) {
    person = headToFeet(*out.mounting, *out.view, *in.personHeight);
    at(out, TaskFigure::HeadToFeet) = headToFeetFigure(person);
  }
  figureMotion(out, in);
  const double halfWidth = out.view->widthCovered / 2;
  // No offset counts as inside, and so does a target exactly on the edge. `inside` is therefore
  // false only when there is an offset, which makes reading it below valid.
  const bool inside = !in.offset || *in.offset <= halfWidth;
  if (in.offset) at(out, TaskFigure::Offset) = offsetFigure(inside, halfWidth);
  if (!inside) {
    messages.push_back({StatusSeverity::NoTarget, besideViewMessage(*in.offset, halfWidth)});
  }
  figureTopView(out, in, person);
  return messages;
}

// What falls on the target is promised only while the target is in view.
void figureMounting(PlanFigures& out, const Mounting& mounting, const Inputs& in) {
  MountingView view = mountingView(mounting);
  // Narrowed before anything reads it: the density, level and pixel figures below, and later the
  // task figures through `out.view`, all depend on this answer including the sideways offset.
  view.targetInView = view.targetInView && (!in.offset || insideWidth(view, *in.offset));
  const DensityEdition& edition = *out.edition;
  at(out, MountingFigure::Angles) = anglesFigure(view.angleW, view.angleH);
  at(out, MountingFigure::Tilt) = angleFigure(view.tilt);
  at(out, MountingFigure::LookDown) = angleFigure(view.lookDown);
  at(out, MountingFigure::NearEdge) = nearEdgeFigure(view.atTarget);
  at(out, MountingFigure::FarEdge) = farEdgeFigure(view.atTarget);
  at(out, MountingFigure::NearEdgeGround) = nearEdgeFigure(view.atGround);
  at(out, MountingFigure::FarEdgeGround) = farEdgeFigure(view.atGround);
  at(out, MountingFigure::SlantDistance) = distanceFigure(view.slantDistance);
  at(out, MountingFigure::Depth) = distanceFigure(view.depth);
  // An empty density makes the density, level and pixel figures fall back to "–" together.
  const std::optional<double> density = view.targetInView ? view.density : std::optional<double>();
  if (view.targetInView) at(out, MountingFigure::WidthCovered) = distanceFigure(view.widthCovered);
  // A lens seeing half a turn across has no width at the target's depth, only its cap.
  if (view.targetInView && mounting.projection.kind != ProjectionKind::Rectilinear &&
      view.widthCovered / 2 >= FarthestShownEdge) {
    at(out, MountingFigure::WidthCovered) = wordsFigure(BeyondShownEdge);
  }
  at(out, MountingFigure::Density) = densityFigure(density);
  if (mounting.projection.kind != ProjectionKind::Rectilinear) {
    // Builds on the density figure set just above, so it must come after it.
    at(out, MountingFigure::Density) = withEdgeDensity(
        out.figures[static_cast<std::size_t>(MountingFigure::Density)], view.edgeDensity);
  }
  at(out, MountingFigure::Level) = levelFigure(edition, density);
  at(out, MountingFigure::FacePixels) = pixelsOnFigure(density, FaceWidth);
  at(out, MountingFigure::PlateEuPixels) = pixelsOnFigure(density, EuPlateWidth);
  at(out, MountingFigure::PlateUsPixels) = pixelsOnFigure(density, UsPlateWidth);
  out.mounting = mounting;
  out.view = view;
  // The rings must be stored before the side view is made, which takes its copy from `out.rings`.
  out.rings = ringsOf(mounting, view, edition);
  out.sideView = SideViewPlan{mounting,
                              view,
                              densityBands(mounting, view, edition),
                              &edition,
                              sideViewExtent(mounting, view),
                              out.rings};
}

}  // namespace

// The density is given even when the target is out of view; `targetInView` has to be asked
// separately.
std::optional<double> PlanFigures::densityAtTarget() const {
  if (!view) return std::nullopt;
  return view->density;
}

PlanFigures figuresOf(const PlannerPlan& plan, const PlanContext& context) {
  PlanFigures out;
  // Kept as a pointer, as are the levels taken from it, so the edition must outlive the figures.
  out.edition = &densityEdition(context.edition);
  out.figures.fill(wordsFigure(NoFigure));
  out.task.fill(wordsFigure(NoFigure));
  out.useFocalLengthCaption = std::string(UseFocalLengthCommand);
  const Inputs in = inputsOf(plan, context);

  StatusList& status = out.status;
  std::vector<const InputFault*> taskFaults;
  for (const InputFault& fault : context.unread) {
    // Relies on the order of PlanInput: the inputs from ViewStart on belong to the task, and those
    // before it to the mounting. A new input must be placed on the right side of ViewStart, or its
    // fault is reported in the wrong group.
    if (fault.input >= PlanInput::ViewStart) {
      taskFaults.push_back(&fault);
    } else {
      status.add(StatusSeverity::Input, fault.text);
    }
  }
  // A lens fitted to angles that no lens gives has no projection to figure with.
  const std::optional<LensProjection> projection = lensProjectionOf(plan.camera);
  if (!projection) status.add(StatusSeverity::Input, fitText(plan.camera));
  // The angles need only the sensor, focal length and projection, so they appear while other boxes
  // are still empty. For a complete plan `figureMounting` sets them again.
  if (in.w && in.h && in.f && projection) {
    const ViewAngles angles = anglesOfView(*in.w, *in.h, *in.f, *projection);
    at(out, MountingFigure::Angles) = anglesFigure(angles.angleW, angles.angleH);
    // A lens whose projection is known needs no caveat, however wide.
    if (projection->kind == ProjectionKind::Rectilinear) {
      status.add(StatusSeverity::Note, wideLensNote(angles.angleW));
    }
  }
  if (in.f && context.lens)
    status.add(StatusSeverity::Lens, focalRangeWarning(*context.lens, *in.f));
  // A target level with the camera is refused too, as the comparison includes equality.
  if (in.cameraHeight && in.targetHeight && *in.targetHeight >= *in.cameraHeight) {
    status.add(StatusSeverity::NoPlan, NotBelowCamera);
  }
  // The presence tests come first, so the heights are compared only when both exist. An empty tilt
  // is accepted only if none was typed; the mounting then goes on without one.
  const bool complete = in.w && in.h && in.pixels && in.f && in.cameraHeight && in.targetHeight &&
                        in.distance && (in.tilt || !in.typedTilt) &&
                        *in.targetHeight < *in.cameraHeight && projection;
  std::vector<StatusMessage> taskMessages;
  for (const InputFault* fault : taskFaults) {
    taskMessages.push_back({StatusSeverity::Input, std::string(fault->text)});
  }
  // A smaller divisor is a longer exposure: 1/20 s is 0.05 s, longer than the 0.04 s of a frame at
  // 25 fps. This adds a message but does not stop the plan from being figured.
  if (in.shutter && in.frameRate && *in.shutter < *in.frameRate) {
    taskMessages.push_back(
        {StatusSeverity::Input, shutterLongerThanFrameMessage(*in.shutter, *in.frameRate)});
  }
  if (complete) {
    const Mounting mounting{*in.w,
                            *in.h,
                            static_cast<int>(*in.pixels),
                            *in.f,
                            *in.cameraHeight,
                            *in.targetHeight,
                            *in.distance,
                            in.tilt,
                            *projection};
    // Must come before `figureTask` and `figureLevelRows`, which read the mounting and view it
    // stores.
    figureMounting(out, mounting, in);
    if (!out.view->targetInView) status.add(StatusSeverity::NoTarget, OutsideView);
    for (StatusMessage& message : figureTask(out, plan, context, in)) {
      taskMessages.push_back(std::move(message));
    }
  }
  // Runs for an incomplete plan too, which then gets its rows with "–".
  figureLevelRows(out, in);
  // Added last, so the messages about the mounting come first.
  for (const StatusMessage& message : taskMessages) status.add(message.severity, message.text);
  return out;
}

// Words the top view for a reader who cannot see it, with the figures' rounding: the near edge up,
// widths and the far edge down.
std::string topViewDescription(const PlanFigures& figures) {
  if (!figures.topView) return "Top view: no plan";
  const TopViewPlan& top = *figures.topView;
  std::string text = "Top view: the view at target height from " +
                     formatRoundUp(top.nearEdge, Pattern::OneDecimal) + " m, " +
                     formatCutDown(2 * top.nearHalfWidth, Pattern::OneDecimal) + " m wide, to ";
  // A far edge that is missing and one past the picture's extent read alike, since `farEdgeInView`
  // is false for both.
  text += top.farEdgeInView
              ? formatCutDown(top.farEdge, Pattern::OneDecimal) + " m, " +
                    formatCutDown(2 * top.farHalfWidth, Pattern::OneDecimal) + " m wide"
              : std::string("beyond the picture");
  text += "; the target " + formatPattern(top.targetDistance, Pattern::OneDecimal) + " m out and " +
          formatPattern(top.offset, Pattern::OneDecimal) + " m to the side, " +
          (top.targetInView ? "in view" : "outside the view");
  const Figure& person = figures[TaskFigure::HeadToFeet];
  // "–" marks a figure that was never answered, so the sentence is left out.
  if (person.text != NoFigure) text += "; seen head to feet " + person.text;
  for (std::size_t i = 0; i < top.rings.size(); ++i) {
    const LevelRing& ring = top.rings[i];
    // The first ring brings the introduction and later ones a comma. Taking `front()` needs
    // `ringFigure` to give a number for each ring.
    text += (i == 0 ? "; the levels in rings around the point below: " : ", ") +
            std::string(ring.level->name) + " within " + ringFigure(ring).numbers.front().digits +
            " m";
  }
  return text;
}

}  // namespace tarvisk
