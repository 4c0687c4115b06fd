// Runs the benchmarks, then prints how each of ours compares with its plain baseline.
//
// Pairing is by name: a benchmark named "<Group>/Ours/<rest>" is paired with the one named
// "<Group>/Baseline/<rest>" (the "Ours" and "Baseline" segments may also end the name; <Group>
// may itself contain slashes). Register both with `->Name("<Group>/Ours")` and
// `->Name("<Group>/Baseline")` plus the same arguments. The baseline names itself in the output
// through `state.SetLabel("...")`; without a label it reads "baseline". For each pair that ran,
// one line is printed at the end:
//     <Group>/<rest> vs <baseline label>/<rest>: ratio X.XX
// The ratio is ours' real time per iteration over the baseline's (averaged over repetitions):
// below 1 ours is faster.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/lang/Text.h"

namespace {

// One benchmark's measured runs.
struct Measured {
    double seconds = 0.0;
    int runs = 0;
    std::string label;

    double Mean() const { return seconds / runs; }
};

// A name split around its role segment: "<group>/<Ours|Baseline>/<rest>".
struct PairName {
    std::string role;
    std::string group;
    std::string rest;
};

bool SplitPairName(const std::string& name, PairName& out) {
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string segment = name.substr(start, end - start);
        if (start > 0 && (segment == "Ours" || segment == "Baseline")) {
            out.role = segment;
            out.group = name.substr(0, start - 1);
            out.rest = end < name.size() ? name.substr(end + 1) : std::string();
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::string Join(const std::string& head, const std::string& rest) { return rest.empty() ? head : head + "/" + rest; }

// The console output, plus the per-iteration times of every run for the ratio lines.
class PairingReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const std::string name = run.benchmark_name();
            auto [it, inserted] = measured_.try_emplace(name);
            if (inserted) order_.push_back(name);
            it->second.seconds += run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            it->second.runs += 1;
            it->second.label = run.report_label;
        }
    }

    void PrintRatios() {
        std::ostream& out = GetOutputStream();
        bool first = true;
        for (const std::string& name : order_) {
            PairName parts;
            if (!SplitPairName(name, parts) || parts.role != "Ours") continue;
            const auto baseline = measured_.find(Join(parts.group + "/Baseline", parts.rest));
            if (baseline == measured_.end()) continue;
            const Measured& ours = measured_.at(name);
            if (baseline->second.Mean() <= 0.0) continue;
            const double ratio = ours.Mean() / baseline->second.Mean();
            const std::string baselineLabel = baseline->second.label.empty() ? "baseline" : baseline->second.label;
            if (first) out << '\n';
            first = false;
            out << Join(parts.group, parts.rest) << " vs " << Join(baselineLabel, parts.rest)
                << ": ratio " << Engine::Text::Format(ratio, "F2") << '\n';
        }
        out.flush();
    }

private:
    std::map<std::string, Measured> measured_;
    std::vector<std::string> order_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    PairingReporter reporter(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_Color
                                                    : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
