/*
 * Cycles stage_ through the two sleeps; each wrap back to stage 0 runs the console's refreshPass.
 */
#include "console/refresh_driver.h"

namespace console {

bool RefreshDriver::sleepDone() {
    stage_ = (stage_ + 1) % sleepsMillis.size();
    return stage_ != 0 || console_.refreshPass();
}

void RefreshDriver::run(Host& host) {
    do {
        host.sleepMillis(nextSleepMillis());
    } while (sleepDone());
}

}  // namespace console
