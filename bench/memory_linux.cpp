// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' memory figures on Linux: /proc and glibc's mallinfo2.
#include "memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace bench {

namespace {

// A "Name:   1234 kB" line of /proc/PID/status, in MiB.
double statusMiB(const std::string &process, const std::string &field) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, field.size(), field) == 0)
            return std::stod(line.substr(field.size())) / 1024.0;
    return -1;
}

}  // namespace

double peakResidentMiB(long long pid) { return statusMiB(std::to_string(pid), "VmHWM:"); }

double residentMiB() { return statusMiB("self", "VmRSS:"); }

double heapInUseMiB() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace bench
