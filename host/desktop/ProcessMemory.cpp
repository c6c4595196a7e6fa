/*
 * Scans the kernel's status text for this process until one field matches, and returns its number.
 */
#include "ProcessMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace launcher {

long anonymousResidentKilobytes() {
    constexpr const char* kField = "RssAnon:";
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    long kilobytes = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, kField, std::strlen(kField)) == 0) {
            // strtol skips the blanks after the colon and stops at the unit, so "RssAnon:  1234
            // kB" gives 1234.
            kilobytes = std::strtol(line + std::strlen(kField), nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kilobytes;
}

}  // namespace launcher
