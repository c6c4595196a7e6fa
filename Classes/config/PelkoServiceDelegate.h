// The listener of the remote configuration service. The service keeps it as a plain
// pointer and never retains it, so a listener must outlive the service.
#pragma once

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

class PelkoServiceDelegate {
public:
    // `items`: CrossPromo records sorted by ascending priority, possibly empty.
    // `superCrossPromo`: the answer's "crossPromoMode" (false when no answer gave it).
    virtual void onCrossPromoResponse(engine::Array* items, bool superCrossPromo) = 0;
    // Placement tag ("at_launch", "at_mid", "at_end") to an array of NetworkAdObj in the
    // server's order; null when no usable placement data exists (use the defaults).
    virtual void onAdMediationResponse(engine::Dictionary* placements) = 0;

protected:
    // Never deleted through this interface: the service does not own its listener.
    ~PelkoServiceDelegate() = default;
};
