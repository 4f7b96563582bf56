/*
 * Times two sides with the performance counter and reduces the samples of each to a median per
 * call. TimeInterleaved collects one sample per side in every repetition through TimeOnce.
 * Separately, PeakWorkingSetAddedBy compares memory counters around a single call, and two text
 * functions scale values for print.
 */
#include "measure.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Now()
{
    // Queried once, on the first call, and before the counter is read, so the query never falls
    // inside a timed span.
    static const double ticksPerSecond = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart);
    }();
    LARGE_INTEGER ticks;
    QueryPerformanceCounter(&ticks);
    return static_cast<double>(ticks.QuadPart) / ticksPerSecond;
}

double TimeOnce(const Side& side, int calls)
{
    if (side.prepare)
        side.prepare();
    const double start = Now();
    side.run();
    return (Now() - start) / calls;
}

// Sorts its own copy. Needs at least one value, so repetitions must be 1 or more. The values 4, 1,
// 3, 2 give middle index 2 and (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

PROCESS_MEMORY_COUNTERS MemoryCounters()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

std::string Formatted(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

Medians TimeInterleaved(const Contest& contest, int repetitions)
{
    std::vector<double> action, baseline;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        // Alternating the order cancels a drift of the machine's speed.
        if (repetition % 2 == 0) {
            action.push_back(TimeOnce(contest.action, contest.callsPerRun));
            baseline.push_back(TimeOnce(contest.baseline, contest.callsPerRun));
        } else {
            baseline.push_back(TimeOnce(contest.baseline, contest.callsPerRun));
            action.push_back(TimeOnce(contest.action, contest.callsPerRun));
        }
    }
    return {Median(action), Median(baseline)};
}

std::string DurationText(double seconds)
{
    // The unit is chosen before rounding, so 0.99999 prints as "1000.0 ms".
    if (seconds >= 1)
        return Formatted("%.2f s", seconds);
    if (seconds >= 1e-3)
        return Formatted("%.1f ms", seconds * 1e3);
    if (seconds >= 1e-6)
        return Formatted("%.1f us", seconds * 1e6);
    return Formatted("%.0f ns", seconds * 1e9);
}

std::string MegabytesText(double bytes)
{
    return Formatted("%.1f MB", bytes / 1e6);
}

std::size_t PeakWorkingSetAddedBy(const std::function<void()>& call)
{
    const std::size_t before = MemoryCounters().WorkingSetSize;
    call();
    const std::size_t peak = MemoryCounters().PeakWorkingSetSize;
    // The peak never falls, so a higher one from before the call counts too. The comparison keeps
    // the unsigned difference from wrapping.
    return peak > before ? peak - before : 0;
}
