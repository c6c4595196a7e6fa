// The Leadbolt wrapper's one instance.
#include "ads/networks/LeadboltX.h"

LeadboltX* LeadboltX::sharedLeadboltX() {
    static LeadboltX instance;
    return &instance;
}
