#include "bench/Figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

constexpr int kRepetitions = 7;
constexpr int kGrowthRounds = 15;

struct FigureLine {
    std::string title;
    double limit;
    std::function<double()> measure;
};

std::vector<FigureLine> gFigures;
std::map<std::string, double> gBestSeconds;
/// The benchmarks that keep the times of their work themselves, under other names.
std::set<std::string> gSelfTimed;

/// Keeps the best processor time of a timing: what else runs on the machine can only add to it.
void KeepBest(const std::string& iName, double iSeconds) {
    double& best = gBestSeconds.try_emplace(iName, iSeconds).first->second;
    best = std::min(best, iSeconds);
}

class BestTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& iRuns) override {
        for (const Run& run : iRuns) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type != Run::RT_Iteration || gSelfTimed.contains(name)) continue;
            KeepBest(name, run.cpu_accumulated_time / run.iterations);
        }
    }
};

/// The processor time of the process so far, which is what the benchmark library counts too.
double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

double SecondsOf(const Work& iWork, int iRuns) {
    const double start = ProcessorSeconds();
    for (int run = 0; run < iRuns; ++run) iWork();
    return ProcessorSeconds() - start;
}

/// A line of /proc/self/status that is given in kilobytes.
double StatusBytes(const std::string& iField) {
    std::ifstream status("/proc/self/status");
    double kilobytes = NAN;
    for (std::string word; status >> word;) {
        if (word == iField) status >> kilobytes;
    }
    return 1024 * kilobytes;
}

/// Cairo regrows large blocks all the time. Were they given back to the system in between, page faults would triple its
/// time in some runs and not in others, and flatter the ratios.
void KeepFreedMemory() {
    constexpr int kGigabyte = 1 << 30;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, kGigabyte);
}

void PrintTables() {
    for (const auto& [name, seconds] : gBestSeconds) std::printf("%-68s %10.2f ms\n", name.c_str(), 1000 * seconds);
    std::printf("\n%-68s %10s %8s\n", "", "measured", "at most");
    for (const auto& [title, limit, measure] : gFigures) {
        const double value = measure();
        std::printf("%-68s %10.2f %8g%s\n", title.c_str(), value, limit, value > limit ? "  MISSED" : "");
    }
}

}  // namespace

void Time(const std::string& iName, std::function<Work()> iPrepare) {
    const auto run = [iPrepare](benchmark::State& ioState) {
        const Work work = iPrepare();
        for (auto _ : ioState) work();
    };
    benchmark::RegisterBenchmark(iName.c_str(), run)->MinTime(0.05)->Repetitions(kRepetitions);
}

double Seconds(const std::string& iName) { return gBestSeconds.contains(iName) ? gBestSeconds[iName] : NAN; }

double PeakBytes(const Work& iWork) {
    void* shared = mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    double& bytes = *new (shared) double(NAN);
    if (fork() == 0) {
        // Memory that earlier work has freed would otherwise be used again unseen.
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = StatusBytes("VmRSS:");
        iWork();
        bytes = StatusBytes("VmHWM:") - before;
        _exit(0);
    }
    wait(nullptr);
    const double result = bytes;
    munmap(shared, sizeof(double));
    return result;
}

void Figure(const std::string& iTitle, double iLimit, std::function<double()> iMeasure) {
    gFigures.push_back({iTitle, iLimit, std::move(iMeasure)});
}

void TimeRatio(const std::string& iTitle, double iLimit, const std::string& iTiming, const std::string& iYardstick) {
    Figure(iTitle, iLimit, [=] { return Seconds(iTiming) / Seconds(iYardstick); });
}

// The same instructions run up to twice as slowly for seconds at a time while other work shares the processor, and work
// that outgrows the caches suffers more than work that fits. Timed apart, the two sizes could take their best times
// from different spells. So a round times them side by side, iFactor runs of the small one against one of the large,
// two timings about as long; the rounds are spread over the bench like the other timings, and each size keeps its
// best. The work is prepared in the first round and run once untimed: that faults in the memory that later runs reuse,
// and loads what is loaded once.
void TimeGrowth(const std::string& iTitle, double iLimit, int iFactor, const Sized& iSmall, const Sized& iLarge) {
    struct Pair {
        Work small;
        Work large;
    };
    const auto pair = std::make_shared<std::optional<Pair>>();
    const auto round = [=](benchmark::State& ioState) {
        if (!*pair) {
            const Pair& prepared = pair->emplace(iSmall.prepare(), iLarge.prepare());
            prepared.small();
            prepared.large();
        }
        const auto& [small, large] = **pair;
        for (auto _ : ioState) {
            KeepBest(iSmall.name, SecondsOf(small, iFactor) / iFactor);
            KeepBest(iLarge.name, SecondsOf(large, 1));
        }
    };
    gSelfTimed.insert(iTitle);
    benchmark::RegisterBenchmark(iTitle.c_str(), round)->Iterations(1)->Repetitions(kGrowthRounds);
    TimeRatio(iTitle, iLimit, iLarge.name, iSmall.name);
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::KeepFreedMemory();
    bench::RegisterPrinting();
    bench::RegisterDrawing();
    bench::RegisterPictures();
    bench::RegisterSubsetting();

    bench::BestTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::PrintTables();
}
