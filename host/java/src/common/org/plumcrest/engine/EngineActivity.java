// The engine's host activity on the desktop: the launcher's entry points (configure once,
// tick every frame), opening addresses, the Tapjoy connection, and the frame capture the
// library implements.
package org.plumcrest.engine;

import org.plumcrest.host.DesktopHost;
import org.plumcrest.host.Gallery;
import org.plumcrest.host.Links;

public final class EngineActivity {
    private static final String CLASS_NAME = "EngineActivity";

    private EngineActivity() {}

    // Implemented by the launcher: reads the frame just drawn and writes it to a PNG file
    // in the background; false when there was no frame to read.
    public static native boolean captureFrameToPng(String path);

    // Called by the launcher on its main thread once a captured frame's file is written
    // (saved) or could not be (then nothing is left at the path). A failure is logged like
    // the calls the library makes, so a photo lost to a full gallery shows in the host log;
    // a saved one is not, as its path holds the wall-clock time and a headless run's host
    // log must repeat exactly.
    public static void pictureSaved(String path, boolean saved) {
        if (!saved) DesktopHost.get().call(CLASS_NAME, "pictureSaved", path, false);
        Gallery.pictureSaved(path, saved);
    }

    // adsMode is "fill", "fail" or "off" (anything else counts as "fail"). The data folder
    // receives host.jsonl; the gallery folder the saved pictures.
    public static void configure(String dataDir, String galleryDir, boolean offline,
            boolean signedIn, String adsMode) {
        DesktopHost.get().configure(dataDir, galleryDir, offline, signedIn, adsMode);
    }

    // Called by the launcher once a frame on its main thread with the game's time; the
    // host's callbacks into the library run here.
    public static void tick(double gameSeconds) {
        DesktopHost.get().tick(gameSeconds);
    }

    public static void openURL(String address) {
        DesktopHost.get().call(CLASS_NAME, "openURL", address);
        Links.open(address);
    }

    public static void requestTapjoy(String first, String second) {
        DesktopHost.get().call(CLASS_NAME, "requestTapjoy", first, second);
    }
}
