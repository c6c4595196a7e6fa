// PlayHaven interstitials in the Java host; only the placement crosses at start.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void PH_InitalizeJNI(const std::string& token, const std::string& secret,
                     const std::string& placement);
void PM_ShowInterstialJNI(const std::string& placement);

class PlayHavenX {
public:
    static void PH_Initalize(const std::string& token, const std::string& secret,
                             const std::string& placement) {
        return PH_InitalizeJNI(token, secret, placement);
    }
    static void PM_ShowInterstial(const std::string& placement) {
        return PM_ShowInterstialJNI(placement);
    }
};
