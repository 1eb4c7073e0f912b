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

void RegisterDrawing();
void RegisterPictures();
void RegisterPrinting();
void RegisterSubsetting();

}  // namespace bench
