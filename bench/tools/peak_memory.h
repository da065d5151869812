#pragma once
// The process's memory from /proc/self/status in MiB (0 where unknown): VmHWM is the peak
// resident memory, VmRSS the resident memory now.
#include <cstdio>
#include <cstdlib>
#include <cstring>

inline double procStatusMiB(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0.0;
    char line[256];
    double kib = 0.0;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') kib = std::atof(line + length + 1);
    std::fclose(status);
    return kib / 1024.0;
}

inline double peakResidentMiB() { return procStatusMiB("VmHWM"); }
