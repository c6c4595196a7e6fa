// A host build without any of the methods the library calls (no SDKs at all).
package com.android.googleplayservices;

public final class GameCenter {
    private GameCenter() {}
}
