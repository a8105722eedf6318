#pragma once

#include <vector>

namespace bench {

/// The processor time of this thread, which other work on the machine disturbs far less than the clock.
double ThreadSeconds();

/// The value that this share of them do not exceed.
double Percentile(std::vector<double> values, double share);

/// The most memory that the process has had resident since `ResetPeakMemory`, its code and libraries included.
double PeakMegabytes();
void ResetPeakMemory();

}  // namespace bench
