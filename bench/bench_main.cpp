// The benchmark program. Besides Google Benchmark's table it prints, for every benchmark that
// has a plain twin ("PaintStroke/x" and "PaintStrokePlain/x"), how many times faster it runs,
// and for every frame with an SDL twin ("Frame/x", "FrameSdl/x") the ratio of their times.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, time] : times_) {
            const size_t slash = name.find('/');
            if (slash == std::string::npos) continue;
            const std::string plain = name.substr(0, slash) + "Plain" + name.substr(slash);
            auto twin = times_.find(plain);
            if (twin == times_.end() || time <= 0) continue;
            std::printf("%-28s %.1fx the plain transcription\n", name.c_str(), twin->second / time);
        }
        // Frames against SDL's software renderer drawing the same list: time / twin's time.
        for (const auto& [name, time] : times_) {
            const size_t slash = name.find('/');
            if (slash == std::string::npos || name.compare(0, slash, "FrameSdl") == 0) continue;
            const bool threads = name.size() > 8 && name.compare(name.size() - 8, 8, "/threads") == 0;
            const std::string rest = name.substr(slash, name.size() - slash - (threads ? 8 : 0));
            auto twin = times_.find("FrameSdl" + rest);
            if (twin == times_.end() || twin->second <= 0) continue;
            std::printf("%-36s %.2fx the time of %s\n", name.c_str(), time / twin->second, twin->first.c_str());
        }
    }

private:
    std::map<std::string, double> times_;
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
