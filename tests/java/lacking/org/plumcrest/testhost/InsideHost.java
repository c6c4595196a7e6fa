// Runs test code inside a native frame of this class, so that class lookups from the
// library resolve through this jar's loader: the host without methods.
package org.plumcrest.testhost;

public final class InsideHost {
    private InsideHost() {}

    public static native void run();
}
