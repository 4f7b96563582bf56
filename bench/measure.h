// Timing an action against its baseline in one run, interleaved, and the
// memory that one call adds.
#ifndef BENCH_MEASURE_H
#define BENCH_MEASURE_H

#include <cstddef>
#include <functional>
#include <string>

// One side of a contest: made ready untimed before each run, then timed.
struct Side {
    std::function<void()> prepare;  // may be empty
    std::function<void()> run;
};

struct Contest {
    Side action, baseline;
    int callsPerRun = 1;  // a run of many short calls; the medians are per call
};

struct Medians {
    double action, baseline;  // seconds
    double Ratio() const { return action / baseline; }
};

// Runs both sides `repetitions` times, alternating which of them goes first,
// and takes the median of each.
Medians TimeInterleaved(const Contest& contest, int repetitions);

std::string DurationText(double seconds);  // "12.3 ms", "380 ns"
std::string MegabytesText(double bytes);   // "89.5 MB"

// What the call adds to the process's peak working set: the peak after it
// less the working set before it.  Meant for a fresh process, whose peak so
// far is its working set.
std::size_t PeakWorkingSetAddedBy(const std::function<void()>& call);

#endif
