// Opens web addresses in the desktop's browser. Only http and https addresses are opened,
// only with a display, and xdg-open gets the address as one argument: never a shell.
package org.plumcrest.host;

import java.io.IOException;
import java.util.List;
import java.util.Locale;

public final class Links {
    // Set by the launcher in headless runs, which must never open a browser.
    public static final String HEADLESS_PROPERTY = "plumcrest.headless";

    private Links() {}

    static boolean isWebAddress(String address) {
        if (address == null) return false;
        String lower = address.toLowerCase(Locale.ROOT);
        return lower.startsWith("http://") || lower.startsWith("https://");
    }

    static boolean hasDisplay() {
        if (Boolean.getBoolean(HEADLESS_PROPERTY)) return false;
        return isSet(System.getenv("DISPLAY")) || isSet(System.getenv("WAYLAND_DISPLAY"));
    }

    private static boolean isSet(String value) {
        return value != null && !value.isEmpty();
    }

    public static void open(String address) {
        if (!isWebAddress(address) || !hasDisplay()) return;
        try {
            new ProcessBuilder(List.of("xdg-open", address))
                    .redirectOutput(ProcessBuilder.Redirect.DISCARD)
                    .redirectError(ProcessBuilder.Redirect.DISCARD)
                    .start();
        } catch (IOException e) {
            System.err.println("host: xdg-open failed: " + e);
        }
    }
}
