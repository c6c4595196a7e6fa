// Sharing and the newsletter sign-up through the Java host.
// Each operation forwards to its bridge function, which calls the host with one static
// call; a host without the method leaves it without effect (false, for queries).
#pragma once

#include <string>

void viralShareJNI(const std::string& first, const std::string& second, const std::string& third);
void viralNewsletterJNI();

class ViralX {
public:
    static void viralShare(const std::string& first, const std::string& second,
                           const std::string& third) {
        return viralShareJNI(first, second, third);
    }
    static void viralNewsletter() { return viralNewsletterJNI(); }
};
