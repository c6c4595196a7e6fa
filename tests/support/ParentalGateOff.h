// For cases that check what a tap on a link opens, as at one tap: the parental gate stays
// off while this member lives (the gate in front of the links has its own cases).
#pragma once

#include "safety/ExitGuard.h"

struct ParentalGateOff {
    ParentalGateOff() { ExitGuard::setGateOn(false); }
    ~ParentalGateOff() { ExitGuard::setGateOn(true); }
    ParentalGateOff(const ParentalGateOff&) = delete;
    ParentalGateOff& operator=(const ParentalGateOff&) = delete;
};
