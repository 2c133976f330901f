// Starts two programs that each quit at their first painted frame as a number of pairs, one right
// after the other, the first of each pair alternating between them. Prints for each program the
// median time from starting the process to that frame, the median processor time of the whole
// run and the median peak resident memory, and the median, lowest and highest of the pairs'
// ratios (first program to second):
//   first_paint_ms <first> <second>
//   first_paint_ratio <median> <lowest> <highest>
//   cpu_ms <first> <second>
//   cpu_ratio <median> <lowest> <highest>
//   peak_rss_kib <first> <second>
// Other load on a shared machine swings each program's own median by far more than the
// difference between them; within a pair both meet nearly the same load.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Run {
  double firstPaintMs;
  double cpuMs;
  long peakRssKib;
};

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The value after "first_paint_ns " in what the program printed.
std::optional<long long> firstPaintNs(const std::string& output) {
  constexpr std::string_view Key = "first_paint_ns ";
  const std::size_t at = output.find(Key);
  if (at == std::string::npos) return std::nullopt;
  long long value = 0;
  const char* begin = output.data() + at + Key.size();
  const auto [end, error] = std::from_chars(begin, output.data() + output.size(), value);
  if (error != std::errc() || end == begin) return std::nullopt;
  return value;
}

std::optional<Run> runOnce(const char* program) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  const long long started = monotonicNs();
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string output;
  char buffer[256];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    output.append(buffer, static_cast<std::size_t>(n));
  }
  close(pipeEnds[0]);

  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return std::nullopt;
  const std::optional<long long> painted = firstPaintNs(output);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !painted) return std::nullopt;
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return Run{static_cast<double>(*painted - started) / 1e6, ms(usage.ru_utime) + ms(usage.ru_stime),
             usage.ru_maxrss};
}

template <typename T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void printRatios(const char* name, const std::vector<double>& first,
                 const std::vector<double>& second) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < first.size(); ++i) ratios.push_back(first[i] / second[i]);
  const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
  std::printf("%s %.3f %.3f %.3f\n", name, median(ratios), *lowest, *highest);
}

}  // namespace

int main(int argc, char* argv[]) {
  int pairs = 0;
  if (argc != 4 ||
      std::from_chars(argv[1], argv[1] + std::string_view(argv[1]).size(), pairs).ec !=
          std::errc() ||
      pairs < 1) {
    std::fprintf(stderr, "usage: %s PAIRS FIRST_PROGRAM SECOND_PROGRAM\n", argv[0]);
    return 2;
  }
  const std::vector<const char*> programs{argv[2], argv[3]};
  std::vector<std::vector<double>> times(programs.size());
  std::vector<std::vector<double>> cpu(programs.size());
  std::vector<std::vector<long>> memory(programs.size());
  for (int i = 0; i < pairs; ++i) {
    for (std::size_t turn = 0; turn < programs.size(); ++turn) {
      const std::size_t p = (turn + static_cast<std::size_t>(i)) % programs.size();
      const std::optional<Run> run = runOnce(programs[p]);
      if (!run) {
        std::fprintf(stderr, "%s did not reach its first paint\n", programs[p]);
        return 1;
      }
      times[p].push_back(run->firstPaintMs);
      cpu[p].push_back(run->cpuMs);
      memory[p].push_back(run->peakRssKib);
    }
  }
  std::printf("first_paint_ms %.2f %.2f\n", median(times[0]), median(times[1]));
  printRatios("first_paint_ratio", times[0], times[1]);
  std::printf("cpu_ms %.2f %.2f\n", median(cpu[0]), median(cpu[1]));
  printRatios("cpu_ratio", cpu[0], cpu[1]);
  std::printf("peak_rss_kib %ld %ld\n", median(memory[0]), median(memory[1]));
  return 0;
}
