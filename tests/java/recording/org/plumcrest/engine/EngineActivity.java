// Recording stand-in of the engine's host activity: opening addresses, the Tapjoy
// connection, and the frame capture the library offers the host.
package org.plumcrest.engine;

import org.plumcrest.testhost.CallLog;

public final class EngineActivity {
    private EngineActivity() {}

    public static native boolean captureFrameToPng(String path);

    public static void openURL(String a) {
        CallLog.call(a);
    }

    public static void requestTapjoy(String a, String b) {
        CallLog.call(a, b);
    }

}
