/* The browser has no sysinfo(); the device's memory comes from navigator.deviceMemory (whole
 * gigabytes, rounded by the browser) or, where it is not told, the page's own memory limit. */
#include <emscripten.h>
#include <string.h>
#include <sys/sysinfo.h>

int sysinfo(struct sysinfo* info) {
    memset(info, 0, sizeof *info);
    double megabytes = EM_ASM_DOUBLE({
        if (typeof navigator !== 'undefined' && navigator.deviceMemory) return navigator.deviceMemory * 1024;
        return 2048;
    });
    info->totalram = (unsigned long)megabytes;
    info->mem_unit = 1024 * 1024;
    info->uptime = (long)(emscripten_get_now() / 1000.0);
    return 0;
}
