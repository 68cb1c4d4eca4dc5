// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The memory figures of the benchmarks, read from the system.
#pragma once

namespace bench {

// Each is -1 where the system does not tell (memory_none.cpp); Linux reads
// /proc and glibc's malloc statistics (memory_linux.cpp).

// Peak resident memory of the running process `pid` (VmHWM), in MiB.
double peakResidentMiB(long long pid);

// Resident memory of this process (VmRSS), in MiB.
double residentMiB();

// What malloc holds for this process's live allocations, in MiB.
double heapInUseMiB();

}  // namespace bench
