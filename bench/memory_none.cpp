// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Systems whose memory figures the benchmarks do not read: none to show.
#include "memory.h"

namespace bench {

double peakResidentMiB(long long) { return -1; }

double residentMiB() { return -1; }

double heapInUseMiB() { return -1; }

}  // namespace bench
