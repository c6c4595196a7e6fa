// Runs test code inside a native frame of this class. Each isolated host loads its own
// copy of it, so class lookups from the library during that code resolve through that
// host's loader (the host without methods, the desktop host).
package org.plumcrest.testhost;

public final class InsideHost {
    private InsideHost() {}

    public static native void run();
}
