#include "program/CommandLine.h"

#include <algorithm>
#include <array>

#include "help/ProgramInfo.h"

namespace tarvisk {

namespace {

// Qt's options that take the next argument as their value: QGuiApplication's, QApplication's and
// the X11 platform's. Qt reads each with one leading hyphen or two.
constexpr std::array<std::string_view, 16> QtOptionsWithValue{"platform",
                                                              "platformpluginpath",
                                                              "platformtheme",
                                                              "plugin",
                                                              "qwindowgeometry",
                                                              "geometry",
                                                              "qwindowtitle",
                                                              "title",
                                                              "qwindowicon",
                                                              "icon",
                                                              "session",
                                                              "display",
                                                              "name",
                                                              "visual",
                                                              "style",
                                                              "stylesheet"};
constexpr std::array<std::string_view, 6> QtFlags{"reverse", "testability", "sync",
                                                  "nograb",  "dograb",      "widgetcount"};
// Qt's options that carry their value after an equals sign.
constexpr std::array<std::string_view, 3> QtOptionsWithAttachedValue{
    "style=", "stylesheet=", "qmljsdebugger="};

// The option's name without its one or two leading hyphens.
std::string_view optionName(std::string_view argument) {
  argument.remove_prefix(1);
  if (argument.starts_with('-')) argument.remove_prefix(1);
  return argument;
}

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool startsWithOneOf(std::string_view name, const std::array<std::string_view, 3>& prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [name](std::string_view prefix) { return name.starts_with(prefix); });
}

CommandLine refusal(std::string error) {
  CommandLine line;
  line.action = CommandLine::Action::Refuse;
  line.error = std::move(error);
  return line;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine line;
  std::vector<std::string> files;
  bool exportsReport = false;
  bool exportsZones = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (optionsEnded || !argument.starts_with('-') || argument == "-") {
      files.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == "--help" || argument == "-h") {
      line.action = CommandLine::Action::ShowHelp;
      return line;
    }
    if (argument == "--version") {
      line.action = CommandLine::Action::ShowVersion;
      return line;
    }
    if (argument == "--export-report") {
      if (exportsReport) return refusal("--export-report is given twice");
      if (exportsZones) return refusal("--export-zones and --export-report are given together");
      if (i + 2 >= arguments.size()) {
        return refusal("--export-report needs a site file and the report file to write");
      }
      exportsReport = true;
      line.reportSite = arguments[++i];
      line.reportFile = arguments[++i];
      continue;
    }
    if (argument == "--export-zones") {
      if (exportsZones) return refusal("--export-zones is given twice");
      if (exportsReport) return refusal("--export-zones and --export-report are given together");
      if (i + 2 >= arguments.size()) {
        return refusal("--export-zones needs a site file and the CSV file to write");
      }
      exportsZones = true;
      line.reportSite = arguments[++i];
      line.reportFile = arguments[++i];
      continue;
    }
    const std::string_view name = optionName(argument);
    if (isOneOf(name, QtOptionsWithValue)) {
      // Qt takes the value, whatever it looks like.
      ++i;
      continue;
    }
    if (isOneOf(name, QtFlags) || startsWithOneOf(name, QtOptionsWithAttachedValue)) continue;
    return refusal("unknown option " + std::string(argument));
  }
  if (files.size() > 1) {
    return refusal("one site file at a time, but " + std::to_string(files.size()) + " are named");
  }
  if (exportsReport) {
    if (!files.empty()) return refusal("--export-report opens no site file beside it");
    line.action = CommandLine::Action::ExportReport;
    return line;
  }
  if (exportsZones) {
    if (!files.empty()) return refusal("--export-zones opens no site file beside it");
    line.action = CommandLine::Action::ExportZones;
    return line;
  }
  if (!files.empty()) line.siteFile = files.front();
  return line;
}

std::string usageText() {
  const std::string command(program::Command);
  return "Usage: " + command + " [FILE]\n" + "       " + command +
         " --export-report SITE REPORT\n" + "       " + command + " --export-zones SITE ZONES\n" +
         "       " + command + " --help | --version\n";
}

std::string helpText() {
  return usageText() + "\n" + std::string(program::Name) + ", a " + std::string(program::Summary) +
         ".\n" +
         "\n"
         "  FILE                          open the site plan FILE (.tarvisk) above the main\n"
         "                                window\n"
         "  --export-report SITE REPORT   write the report of the site plan SITE to the PDF\n"
         "                                file REPORT without opening a window\n"
         "  --export-zones SITE ZONES     write the zones of the site plan SITE and how much\n"
         "                                of each is seen at each level to the CSV file ZONES\n"
         "  -h, --help                    print this help and exit\n"
         "  --version                     print the version and exit\n"
         "\n"
         "The options of the Qt toolkit, such as -platform and -display, work as in any Qt\n"
         "program.\n";
}

}  // namespace tarvisk
