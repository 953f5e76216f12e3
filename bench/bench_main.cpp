// The benchmark program. Besides Google Benchmark's table it prints ratio lines, each from the
// medians over the repetitions (--benchmark_repetitions) of two benchmarks of the same run:
//   "PaintStroke/x" against its plain twin "PaintStrokePlain/x" (how many times faster) and
//   against the least work giving its bytes ("PaintStrokeTight/x", "PaintStrokeMemcpy/x"),
//   a frame against SDL's renderer drawing the same list ("Frame/x" / "FrameSdl/x"),
//   a whole redraw against the tight loop drawing the same list ("FrameWhole/x" / "FrameTight/x",
//   with /sse2 against /sse2) and against a copy of the frame's bytes ("FrameMemcpy/<W>x<H>").
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()].push_back(run.GetAdjustedRealTime());
            // With --benchmark_report_aggregates_only the repetitions come as aggregates alone.
            else if (run.aggregate_name == "median") medians_[run.run_name.str()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& entry : times_) medians_.emplace(entry.first, median(entry.second));
        for (const auto& entry : medians_) {
            const std::string& name = entry.first;
            const size_t slash = name.find('/');
            if (slash == std::string::npos) continue;
            const std::string family = name.substr(0, slash), rest = name.substr(slash);
            if (const double twin = median(family + "Plain" + rest); twin > 0)
                std::printf("%-36s %.1fx the plain transcription\n", name.c_str(), twin / median(name));
            if (family == "PaintStroke") {
                ratio(name, "PaintStrokeTight" + rest);
                ratio(name, "PaintStrokeMemcpy" + rest);
            }
            if (family == "Frame" || family == "FrameWhole") {
                const bool threads = endsWith(rest, "/threads"), sse2 = endsWith(rest, "/sse2");
                const std::string at = rest.substr(0, rest.size() - (threads ? 8 : sse2 ? 5 : 0));
                ratio(name, "FrameSdl" + at);
                if (family == "FrameWhole" && !threads) {
                    ratio(name, "FrameTight" + rest);
                    ratio(name, "FrameMemcpy" + at.substr(at.rfind('/')));
                }
            }
        }
    }

private:
    static double median(std::vector<double> t) {
        std::sort(t.begin(), t.end());
        const size_t n = t.size();
        return n == 0 ? 0 : n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
    }
    double median(const std::string& name) const {
        auto it = medians_.find(name);
        return it == medians_.end() ? 0 : it->second;
    }

    void ratio(const std::string& name, const std::string& twin) const {
        const double mine = median(name), theirs = median(twin);
        if (mine > 0 && theirs > 0)
            std::printf("%-36s %.2fx the time of %s\n", name.c_str(), mine / theirs, twin.c_str());
    }

    std::map<std::string, std::vector<double>> times_;  // every repetition's time
    std::map<std::string, double> medians_;
};
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Colours only on a terminal, as the library's own main does by default.
    RatioReporter reporter(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
