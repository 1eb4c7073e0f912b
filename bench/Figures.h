#pragma once

#include <functional>
#include <string>

namespace bench {

using Work = std::function<void()>;

/// Registers a timing. iPrepare runs outside it and answers the work to time, of which the best of several runs counts.
void Time(const std::string& iName, std::function<Work()> iPrepare);

/// The seconds of a timing, once all have run; NaN when it was filtered out.
double Seconds(const std::string& iName);

/// The most bytes that iWork holds at once, measured in a process of its own.
double PeakBytes(const Work& iWork);

/// Adds a line to the closing table: what iMeasure answers once the timings have run, and the most it should be.
void Figure(const std::string& iTitle, double iLimit, std::function<double()> iMeasure);

/// A figure that is one timing divided by another.
void TimeRatio(const std::string& iTitle, double iLimit, const std::string& iTiming, const std::string& iYardstick);

/// Work of some size under a name: prepare runs outside the timing and answers the work to time.
struct Sized {
    std::string name;
    std::function<Work()> prepare;
};

/// A figure of how the time of some work grows when iLarge holds iFactor times as much as iSmall: the best time of
/// iLarge against that of iSmall. Each is prepared once; then they are timed side by side in rounds, iFactor runs of
/// iSmall against one of iLarge, so that both meet the machine in the same states. Their best times also go to the
/// table of timings.
void TimeGrowth(const std::string& iTitle, double iLimit, int iFactor, const Sized& iSmall, const Sized& iLarge);

void RegisterDrawing();
void RegisterPictures();
void RegisterPrinting();
void RegisterSubsetting();

}  // namespace bench
