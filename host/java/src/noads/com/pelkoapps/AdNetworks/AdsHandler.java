// AdsHandler of a host build without any ad SDK: only the services (inherited) and the
// service callbacks; every ad method is absent, so the library's ad bridges do nothing.
package com.pelkoapps.AdNetworks;

public final class AdsHandler extends AdsHandlerServices {
    private AdsHandler() {}

    public static native void signInStatus(int status);

    public static native void checkApplicationInstalled(int installedFlag);

    public static native void showNativeMessageBox(String title, String message);
}
