#!/usr/bin/env bash
# Builds the benchmarks in Release, runs the model and widget benchmarks, then times Tarvisk's
# start-up against the toolkit's empty window in alternating pairs (PAIRS of them, 61 unless set):
# on Qt's offscreen platform to the first painted frame, and the shipped program on an X server
# (Xvfb) to the first frame drawn into its window; callgrind counts the instructions of each to
# its first paint on both. Prints one table of the results against the targets.
#   bash bench/run.sh      PAIRS=121 bash bench/run.sh      BENCH_BUILD_DIR=/tmp/b bash bench/run.sh
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BENCH_BUILD_DIR:-$repo/build/bench}"
pairs="${PAIRS:-61}"

source "$repo/tools/packages.sh"
# Beyond the build: Google Benchmark, an X server to time the first frame on, the X client
# library of the frame watcher, and callgrind.
ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev xvfb xauth python3-xlib valgrind

cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVISK_BUILD_BENCH=ON \
  -DTARVISK_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel 6 --target tarvisk tarvisk_bench_model tarvisk_bench_widgets \
  tarvisk_bench_report tarvisk_bench_floors tarvisk_bench_windows tarvisk_first_paint \
  tarvisk_empty_window tarvisk_measure_startup tarvisk_bench_coverage tarvisk_bench_drawing \
  tarvisk_bench_drawn_coverage >/dev/null

export QT_QPA_PLATFORM=offscreen
# Qt only warns without it; a private one keeps the output to the results.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

bin="$build/bench"
results="$build/results"
mkdir -p "$results"
# Five repetitions each; the table takes their median.
for suite in model widgets report; do
  "$bin/tarvisk_bench_$suite" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/$suite.json" --benchmark_out_format=json
done
# Each action against its floor, in alternating pairs, then its instructions under callgrind.
"$bin/tarvisk_bench_floors" "$pairs" >"$results/floors.txt" 2>/dev/null
floor_counts="$(mktemp -d)"
valgrind --tool=callgrind --callgrind-out-file="$floor_counts/callgrind.out" \
  "$bin/tarvisk_bench_floors" --instructions >/dev/null 2>&1
# Each dump is named "tarvisk CASE ACTIONS" or "floor CASE ACTIONS"; one line per case:
#   floor_instructions CASE TARVISK_PER_ACTION FLOOR_PER_ACTION
awk '/^desc: Trigger: Client Request:/ { who = $5; name = $6; actions = $7 }
     /^summary:/ { per[name, who] = $2 / actions; names[name] = 1 }
     END { for (n in names) printf "floor_instructions %s %d %d\n", n, per[n, "tarvisk"], per[n, "floor"] }' \
  "$floor_counts"/callgrind.out.* >"$results/floor_instructions.txt"
rm -rf "$floor_counts"
"$bin/tarvisk_bench_windows" >"$results/windows.txt" 2>/dev/null
# The coverage of a floor of 100 cameras, then the instructions of 20 drags of one of them.
"$bin/tarvisk_bench_coverage" >"$results/coverage.txt"
coverage_counts="$(mktemp -d)"
valgrind --tool=callgrind --callgrind-out-file="$coverage_counts/callgrind.out" \
  "$bin/tarvisk_bench_coverage" --instructions >/dev/null 2>&1
awk '/^desc: Trigger: Client Request: coverage/ { actions = $7; pending = 1 }
     /^summary:/ && pending { printf "coverage_instructions drag %d\n", $2 / actions; pending = 0 }' \
  "$coverage_counts"/callgrind.out.* >>"$results/coverage.txt"
rm -rf "$coverage_counts"
# The drawing of a 100-placement site: a drag through the repaint, the site and its plan opened;
# then the instructions of 20 drag steps, counted from the drag on.
"$bin/tarvisk_bench_drawing" >"$results/drawing.txt" 2>/dev/null
drawing_counts="$(mktemp -d)"
valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$drawing_counts/callgrind.out" \
  "$bin/tarvisk_bench_drawing" --instructions >/dev/null 2>&1
awk '/^desc: Trigger: Client Request: drawing/ { actions = $7; pending = 1 }
     /^summary:/ && pending { printf "drawing_instructions drag %d\n", $2 / actions; pending = 0 }' \
  "$drawing_counts"/callgrind.out.* >>"$results/drawing.txt"
rm -rf "$drawing_counts"
# The coverage's floor drawn in the site window: a camera dragged until the drawing is repainted.
"$bin/tarvisk_bench_drawn_coverage" 2>/dev/null >>"$results/coverage.txt"
drawn_counts="$(mktemp -d)"
valgrind --tool=callgrind --callgrind-out-file="$drawn_counts/callgrind.out" \
  "$bin/tarvisk_bench_drawn_coverage" --instructions >/dev/null 2>&1
awk '/^desc: Trigger: Client Request: coverage/ { name = $6; actions = $7; pending = 1 }
     /^summary:/ && pending { printf "coverage_instructions %s %d\n", name, $2 / actions; pending = 0 }' \
  "$drawn_counts"/callgrind.out.* >>"$results/coverage.txt"
rm -rf "$drawn_counts"
"$bin/tarvisk_measure_startup" "$pairs" "$bin/tarvisk_first_paint" "$bin/tarvisk_empty_window" \
  >"$results/startup.txt"

on_xvfb() {
  xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$@"
}
# The shipped program, which knows nothing of being timed, against the empty window.
on_xvfb /usr/bin/python3 "$repo/bench/startup/first_frame.py" "$pairs" "$build/app/tarvisk" \
  "$bin/tarvisk_empty_window" >"$results/x11.txt"

# Instructions from the start of the process to the moment its first paint is done, for the
# program named first, started through the command that follows it.
instructions() {
  local program=$1 out
  shift
  out="$(mktemp -d)"
  "$@" valgrind --tool=callgrind --dump-before='*QuitAtFirstPaint::report*' \
    --callgrind-out-file="$out/callgrind.out" "$bin/$program" >/dev/null 2>&1
  awk '/^summary:/ { print $2 }' "$out/callgrind.out.1"
  rm -rf "$out"
}
{
  echo "instructions_offscreen $(instructions tarvisk_first_paint env)" \
    "$(instructions tarvisk_empty_window env)"
  echo "instructions_x11 $(instructions tarvisk_first_paint on_xvfb)" \
    "$(instructions tarvisk_empty_window on_xvfb)"
} >"$results/instructions.txt"

# Median of each benchmark in µs, "error" where it could not take its intended path; the median
# of its memory counter, where it has one, as NAME/rss_growth_MiB.
medians() {
  awk '
    /"name":/ { name = $2; gsub(/[",]/, "", name); error = 0; rss = "" }
    /"error_occurred": true/ { error = 1 }
    /"real_time":/ { time = $2; gsub(/,/, "", time) }
    /"rss_growth_MiB":/ { rss = $2; gsub(/,/, "", rss) }
    /"time_unit":/ { unit = $2; gsub(/[",]/, "", unit); pending = 1 }
    # The counters follow the time unit; the entry ends with its brace.
    /^ *},?$/ && pending {
      pending = 0
      scale = unit == "ns" ? 0.001 : unit == "ms" ? 1000 : unit == "s" ? 1e6 : 1
      if (error) { print name, "error"; next }
      if (name ~ /_median$/) {
        sub(/_median$/, "", name); printf "%s %.3f\n", name, time * scale
        if (rss != "") printf "%s/rss_growth_MiB %s\n", name, rss
      }
    }' "$1"
}
medians "$results/model.json" >"$results/model.txt"
medians "$results/widgets.json" >"$results/widgets.txt"
medians "$results/report.json" >"$results/report.txt"

awk -v pairs="$pairs" '
  $1 == "floor" { floorUs[$2, 1] = $3; floorUs[$2, 2] = $4; floorUs[$2, 3] = $5; floorUs[$2, 4] = $6
                  floorUs[$2, 5] = $7; next }
  $1 == "floor_instructions" { floorCount[$2, 1] = $3; floorCount[$2, 2] = $4; next }
  $1 == "open_ms" { opening[$2, 1] = $3; opening[$2, 2] = $4; next }
  $1 == "resident_mib" { resident[$2] = $3; next }
  $1 == "coverage" { coverage[$2, 1] = $3; coverage[$2, 2] = $4; next }
  $1 == "coverage_instructions" { coverageCount[$2] = $3; next }
  $1 == "drawing" { drawing[$2, 1] = $3; drawing[$2, 2] = $4; next }
  $1 == "drawing_instructions" { drawingCount[$2] = $3; next }
  $1 == "coverage_floor" { coverageFloor = sprintf("%d cameras, %d wall segments, %d zones", $3, $5, $9); next }
  FILENAME !~ /model|widgets|report/ { v[$1, 1] = $2; v[$1, 2] = $3; v[$1, 3] = $4; next }
  { us[$1] = $2 }
  function row(what, value, target, met) { printf "| %s | %s | %s | %s |\n", what, value, target, met }
  function verdict(ok) { return ok ? "yes" : "no" }
  function timed(name, limit, what,   t) {
    t = us[name]
    if (t == "" || t == "error") { row(what, "error", "< " limit " µs", "no"); return }
    row(what, sprintf("%.2f µs", t), "< " limit " µs", verdict(t + 0 < limit))
  }
  function timedMs(name, limit, what,   t) {
    t = us[name]
    if (t == "" || t == "error") { row(what, "error", "< " limit " ms", "no"); return }
    row(what, sprintf("%.2f ms", t / 1000), "< " limit " ms", verdict(t / 1000 < limit))
  }
  function ms(name) { return sprintf("%.1f / %.1f ms", v[name, 1], v[name, 2]) }
  function ratio(name) { return sprintf("%.2f (%.2f to %.2f)", v[name, 1], v[name, 2], v[name, 3]) }
  # One action against its floor: the times and instructions per action, and their ratios.
  function floorRows(name, what, limit,   t, c, target) {
    target = limit == "" ? "" : "≤ " limit
    if (floorUs[name, 1] == "") { row(what ": time, Tarvisk / floor", "error", target, limit == "" ? "" : "no"); return }
    row(what ": time, Tarvisk / floor, medians of " pairs " pairs; ratio in each pair: median (range)",
        sprintf("%.1f / %.1f µs: %.2f (%.2f to %.2f)", floorUs[name, 1], floorUs[name, 2],
                floorUs[name, 3], floorUs[name, 4], floorUs[name, 5]),
        target, limit == "" ? "" : verdict(floorUs[name, 3] <= limit))
    c = floorCount[name, 2] > 0 ? floorCount[name, 1] / floorCount[name, 2] : 0
    row(what ": instructions (callgrind), Tarvisk / floor",
        sprintf("%.0f / %.0f K: %.2f", floorCount[name, 1] / 1e3, floorCount[name, 2] / 1e3, c),
        target, limit == "" ? "" : verdict(c > 0 && c <= limit))
  }
  # A window opened from the calculator to its first frame: the first time, then the median of
  # the openings after it was closed.
  function opened(name, what) {
    if (opening[name, 1] == "" || opening[name, 1] == "error") { row("opening the " what " to its first frame", "error", "< 50 ms", "no"); return }
    row("opening the " what " to its first frame: first / again (median)",
        sprintf("%.1f / %.1f ms", opening[name, 1], opening[name, 2]), "< 50 ms",
        verdict(opening[name, 1] < 50 && opening[name, 2] < 50))
  }
  # A coverage action: its median and 95th percentile against their limits in ms.
  function coverageRow(name, what, medianLimit, p95Limit,   m, p) {
    m = coverage[name, 1]; p = coverage[name, 2]
    if (m == "") { row(what, "error", "", "no"); return }
    if (p95Limit == "") {
      row(what ", median / 95th percentile", sprintf("%.2f / %.2f ms", m, p), "< " medianLimit " ms",
          verdict(m + 0 < medianLimit))
      return
    }
    row(what ", median / 95th percentile", sprintf("%.2f / %.2f ms", m, p),
        "≤ " medianLimit " / ≤ " p95Limit " ms", verdict(m + 0 <= medianLimit && p + 0 <= p95Limit))
  }
  # A drawing action: its median and 95th percentile, against a limit for each where given.
  function drawingRow(name, what, medianLimit, p95Limit,   m, p, target, met) {
    m = drawing[name, 1]; p = drawing[name, 2]
    if (m == "" || m == "error") { row(what, "error", "", "no"); return }
    target = ""; met = ""
    if (medianLimit != "") { target = "≤ " medianLimit; met = verdict(m + 0 <= medianLimit) }
    if (p95Limit != "") {
      target = target " / ≤ " p95Limit; met = verdict(m + 0 <= medianLimit && p + 0 <= p95Limit)
    }
    if (target != "") target = target " ms"
    row(what ", median / 95th percentile", sprintf("%.2f / %.2f ms", m, p), target, met)
  }
  function count(name) {
    return sprintf("%.1f / %.1f M: %.2f", v[name, 1] / 1e6, v[name, 2] / 1e6, v[name, 1] / v[name, 2])
  }
  END {
    rssT = v["peak_rss_kib", 1] / 1024; rssE = v["peak_rss_kib", 2] / 1024
    grown = rssT - rssE
    # 10 MB are 10^7 bytes.
    mbLimit = 1e7 / 1048576

    print "| measure | measured | target | met |"
    print "|---|---|---|---|"
    row("first frame on Xvfb, shipped tarvisk / empty window, medians of " pairs " pairs",
        ms("x11_first_frame_ms"), "", "")
    row("first frame on Xvfb, ratio in each pair: median (range)", ratio("x11_first_frame_ratio"),
        "≤ 1.15", verdict(v["x11_first_frame_ratio", 1] <= 1.15))
    row("first paint offscreen, Tarvisk / empty window, medians of " pairs " pairs",
        ms("first_paint_ms"), "", "")
    row("first paint offscreen, ratio in each pair: median (range)", ratio("first_paint_ratio"),
        "≤ 1.15", verdict(v["first_paint_ratio", 1] <= 1.15))
    row("instructions to the first paint on X11 (callgrind), Tarvisk / empty window: ratio",
        count("instructions_x11"), "", "")
    row("instructions to the first paint offscreen (callgrind), Tarvisk / empty window: ratio",
        count("instructions_offscreen"), "", "")
    row("processor time of the whole run offscreen, ratio in each pair: median (range)",
        ratio("cpu_ratio"), "", "")
    row("peak RSS, Tarvisk", sprintf("%.1f MiB", rssT), "", "")
    row("peak RSS, empty window", sprintf("%.1f MiB", rssE), "", "")
    row("peak RSS, difference", sprintf("%+.1f MiB", grown), "≤ +10 MB (9.5 MiB)",
        verdict(grown <= mbLimit))
    split("FraAngle_Txt_ang_L Frame2_TxtWandL_W Frame1_Txt_L_f Fraillumination_Txtillumination_M0", keys, " ")
    for (i = 1; i <= 4; ++i) timed("BM_Keystroke/" keys[i], 5, "keystroke, model, " keys[i])
    for (i = 1; i <= 4; ++i)
      timed("BM_WidgetKeystroke/" keys[i], 100, "keystroke, widgets and repaint, " keys[i])
    timed("BM_WidgetCameraSelection/FixedLens_KT_N510", 300,
          "fixed-lens selection KT-N510, widgets, after a 1/4-type camera")
    timed("BM_WidgetCameraSelection/FixedLens_KT_N510_SameSensorType", 300,
          "fixed-lens selection KT-N510, widgets, after a 1/3-type camera")
    paste = us["BM_WidgetLargePaste"]
    if (paste == "" || paste == "error") row("paste of 32 MB into Txt_ang_f, widgets", "error", "< 100 ms", "no")
    else row("paste of 32 MB into Txt_ang_f, widgets", sprintf("%.2f ms", paste / 1000), "< 100 ms",
             verdict(paste / 1000 < 100))
    pasteRss = us["BM_WidgetLargePaste/rss_growth_MiB"]
    if (pasteRss != "")
      row("resident memory after those pastes", sprintf("%+.2f MiB", pasteRss),
          "within 5 MB (4.8 MiB)", verdict(pasteRss <= 5e6 / 1048576 && pasteRss >= -5e6 / 1048576))
    row("built-in-lens selection KT-D610, widgets", sprintf("%.2f µs", us["BM_WidgetCameraSelection/BuiltInLens_KT_D610"]), "", "")
    row("camera handler KT-N510, model", sprintf("%.2f µs", us["BM_CameraHandler/FixedLens_KT_N510"]), "", "")
    row("camera handler KT-D610, model", sprintf("%.2f µs", us["BM_CameraHandler/BuiltInLens_KT_D610"]), "", "")
    row("FrmMain created and loaded, model", sprintf("%.2f µs", us["BM_StartUp"]), "", "")
    timed("BM_PlannerKeystroke", 20, "mounting planner keystroke, model")
    timed("BM_PlannerKeystrokeAndRepaint", 2000,
          "mounting planner keystroke, widgets and side-view repaint")
    report = us["BM_ReportExport100"]
    if (report == "" || report == "error") row("site report of 100 placements as a PDF", "error", "< 5 s", "no")
    else row("site report of 100 placements as a PDF", sprintf("%.0f ms", report / 1000), "< 5 s",
             verdict(report < 5e6))
    timedMs("BM_SiteOpen500", 100, "site of 500 placements opened from the text of its file, with every figure, model")
    row("site of 500 placements: the text of its file read alone, model", sprintf("%.2f ms", us["BM_SiteRead500"] / 1000), "", "")
    timedMs("BM_SiteRecompute500", 100, "site of 500 placements recalculated through the planner, model")
    timedMs("BM_SiteSave500", 100, "site of 500 placements saved as the text of its file, model")
    timedMs("BM_LibraryImport5000", 1000, "5,000 cameras imported from a maker's CSV table and the library's file written, model")
    timedMs("BM_ChooserStretch5000", 1000, "which camera meets a level over a stretch, 5,000 library cameras and the catalogue, model")
    row("planner keystroke on a placement of a 500-placement site, model",
        sprintf("%.2f µs", us["BM_SitePlannerKeystroke"]), "", "")
    timed("BM_SitePlannerKeystrokeAndRepaint", 2000,
          "planner keystroke on a placement of a 500-placement site, widgets and repaint, site window open")
    for (i = 1; i <= 4; ++i) floorRows("key_" keys[i], "keystroke " keys[i], "")
    floorRows("selection_BuiltInLens_KT_D610", "built-in-lens selection KT-D610", "")
    floorRows("selection_FixedLens_KT_N510", "fixed-lens selection KT-N510, after a 1/4-type camera", "")
    floorRows("selection_FixedLens_KT_N510_SameSensorType",
              "fixed-lens selection KT-N510, after a 1/3-type camera", "")
    floorRows("planner_key_TxtCameraHeight", "mounting planner keystroke", 1.2)
    opened("help", "help window (F1)")
    opened("site", "site plan, empty (its command)")
    opened("planner", "mounting planner (its command)")
    row("resident memory after the start, offscreen", sprintf("%.1f MiB", resident["after_start"]), "", "")
    row("resident memory with the help open", sprintf("%.1f MiB", resident["with_help"]), "", "")
    row("resident memory with the site plan open (the help closed)",
        sprintf("%.1f MiB", resident["with_site"]), "", "")
    row("resident memory with the planner open (the help and the site plan closed)",
        sprintf("%.1f MiB", resident["with_planner"]), "", "")
    coverageRow("drag", "a camera dragged on a floor of " coverageFloor ": its footprint cut by the walls and the coverage of every zone, model", 16, 25)
    row("instructions of that drag (callgrind), per step", sprintf("%.0f K", coverageCount["drag"] / 1e3), "", "")
    coverageRow("first_drag_step", "the first step of a drag on another camera, the unions of the others made again, model", 16, 25)
    coverageRow("open", "the coverage of that floor from nothing (every camera and zone), model", 100, "")
    coverageRow("level_map", "the level map of that floor, 800 × 400 cells of 0.25 m, model", 100, "")
    drawingRow("drag", "a camera of 100 dragged on the drawing at 1:200 (100 × 60 m, 20 MP plan picture), from the pointer's move through the view's repaint, widgets", 16, 25)
    row("instructions of that drag step (callgrind), per step", sprintf("%.0f K", drawingCount["drag"] / 1e3), "", "")
    drawingRow("open_site_shown", "that site opened from its file in the site window, to the frame with its table and cameras", "", "")
    drawingRow("open_plan_shown", "that site opened, to the frame with its 20 MP plan picture", 1000, "")
    coverageRow("drawing_drag_step_repainted", "a camera of that floor dragged on the drawing by the mouse, its footprint stopping at the walls, zone labels and list, until repainted", 16, 25)
    row("instructions of that drag (callgrind), per step", sprintf("%.0f K", coverageCount["drawing_drag"] / 1e3), "", "")
    coverageRow("drawing_drag_step_level_map", "the same drag with the level map shown, until repainted", 16, 25)
    coverageRow("drawing_level_map_whole_floor", "the level map of the whole floor drawn from nothing on the drawing", 100, "")
    flat = resident["after_10000_planner_keys"] - resident["after_1000_planner_keys"]
    row("resident memory after 1,000 / 10,000 planner keys",
        sprintf("%.1f / %.1f MiB: %+.2f", resident["after_1000_planner_keys"],
                resident["after_10000_planner_keys"], flat), "flat", verdict(flat < 0.5))
  }' "$results/startup.txt" "$results/x11.txt" "$results/instructions.txt" "$results/floors.txt" \
  "$results/floor_instructions.txt" "$results/windows.txt" "$results/model.txt" \
  "$results/widgets.txt" "$results/report.txt" "$results/coverage.txt" "$results/drawing.txt"
