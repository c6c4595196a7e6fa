// The desktop host's state: the launcher's settings, the game time the launcher ticks,
// the host log, and the queue of callbacks into the library. Callbacks run only inside
// tick(), on the launcher's main thread, as an Android host queues them onto the GL thread.
package org.plumcrest.host;

import java.util.ArrayList;
import java.util.List;

public final class DesktopHost {
    public enum AdsMode { FILL, FAIL, OFF }

    // Tunables of the desktop host.
    public static final double SIGN_IN_REPORT_DELAY_SECONDS = 0.5; // game time after configure
    public static final int NETWORK_PRESENT = 2;                   // the only "online" status
    public static final int NETWORK_ABSENT = 0;
    public static final int SIGN_IN_CONNECTED = 0;
    public static final int SIGN_IN_FAILED = 1;
    public static final String PLACEHOLDER_EMAIL = "player@example.invalid";
    public static final String PLACEHOLDER_TOKEN = "desktop-placeholder-token";

    private static final DesktopHost INSTANCE = new DesktopHost();

    private static final class Pending {
        final long dueTick;      // runs at this tick or later
        final double dueSeconds; // and once game time reaches this
        final Runnable callback;

        Pending(long dueTick, double dueSeconds, Runnable callback) {
            this.dueTick = dueTick;
            this.dueSeconds = dueSeconds;
            this.callback = callback;
        }
    }

    private final HostLog log = new HostLog();
    private final List<Pending> pending = new ArrayList<>();
    private String galleryDir = "";
    private boolean offline;
    private boolean signedIn;
    private AdsMode adsMode = AdsMode.FAIL;
    private double gameSeconds;
    private long tickCount;

    private DesktopHost() {}

    public static DesktopHost get() {
        return INSTANCE;
    }

    public synchronized void configure(String dataDir, String galleryDir, boolean offline,
            boolean signedIn, String adsMode) {
        this.galleryDir = galleryDir == null ? "" : galleryDir;
        this.offline = offline;
        this.signedIn = signedIn;
        this.adsMode = parseAdsMode(adsMode);
        log.open(dataDir);
        pending.clear();
        Gallery.warmUpInBackground();
        final int status = signedIn ? SIGN_IN_CONNECTED : SIGN_IN_FAILED;
        postAt(gameSeconds + SIGN_IN_REPORT_DELAY_SECONDS,
                () -> com.pelkoapps.AdNetworks.AdsHandler.signInStatus(status));
    }

    static AdsMode parseAdsMode(String text) {
        if ("fill".equals(text)) return AdsMode.FILL;
        if ("off".equals(text)) return AdsMode.OFF;
        return AdsMode.FAIL;
    }

    // Advances game time and runs every callback that is due, in the order they were
    // posted. Callbacks posted while these run wait for a later tick.
    public void tick(double gameSeconds) {
        List<Runnable> due = new ArrayList<>();
        synchronized (this) {
            this.gameSeconds = gameSeconds;
            tickCount++;
            for (int i = 0; i < pending.size();) {
                Pending entry = pending.get(i);
                if (entry.dueTick <= tickCount && entry.dueSeconds <= gameSeconds) {
                    due.add(entry.callback);
                    pending.remove(i);
                } else {
                    i++;
                }
            }
        }
        for (Runnable callback : due) {
            try {
                callback.run();
            } catch (RuntimeException | LinkageError e) {
                // An unbound native or a failing callback must not stop the others.
                System.err.println("host: a callback into the library failed: " + e);
            }
        }
    }

    // Delivered at the next tick: "one frame later".
    public synchronized void postNextFrame(Runnable callback) {
        pending.add(new Pending(tickCount + 1, Double.NEGATIVE_INFINITY, callback));
    }

    public synchronized void postAt(double dueSeconds, Runnable callback) {
        pending.add(new Pending(0, dueSeconds, callback));
    }

    public synchronized void call(String className, String method, Object... arguments) {
        log.call(gameSeconds, className, method, arguments);
    }

    public synchronized void query(String className, String method, Object result,
            Object... arguments) {
        log.query(gameSeconds, className, method, result, arguments);
    }

    public synchronized boolean isOffline() {
        return offline;
    }

    public synchronized boolean isSignedIn() {
        return signedIn;
    }

    public synchronized AdsMode adsMode() {
        return adsMode;
    }

    public synchronized String galleryDir() {
        return galleryDir;
    }

    public synchronized double gameSeconds() {
        return gameSeconds;
    }
}
