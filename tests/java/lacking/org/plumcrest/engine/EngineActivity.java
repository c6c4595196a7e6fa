// A host build without any of the methods the library calls (no SDKs at all).
package org.plumcrest.engine;

public final class EngineActivity {
    private EngineActivity() {}
}
