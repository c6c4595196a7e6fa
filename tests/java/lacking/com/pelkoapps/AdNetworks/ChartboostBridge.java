// A host build without any of the methods the library calls (no SDKs at all).
package com.pelkoapps.AdNetworks;

public final class ChartboostBridge {
    private ChartboostBridge() {}
}
