// Records every static call the library makes into the stand-in host classes (class,
// method, JNI descriptor taken from the calling frame, arguments) and answers with the
// results a test has set. Tests read and reset it through JNI.
package org.plumcrest.testhost;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

public final class CallLog {
    private static final StackWalker WALKER =
            StackWalker.getInstance(StackWalker.Option.RETAIN_CLASS_REFERENCE);
    // Frames between the stand-in method and the walk: recordCaller and its public caller.
    private static final int FRAMES_ABOVE_STAND_IN = 2;

    private static final List<String[]> calls = new ArrayList<>();
    private static final Map<String, Object> results = new HashMap<>();
    private static final Set<String> throwing = new HashSet<>();

    private CallLog() {}

    public static synchronized void call(Object... arguments) {
        recordCaller(arguments);
    }

    public static synchronized int intCall(Object... arguments) {
        Object result = results.get(recordCaller(arguments));
        return result instanceof Integer ? (Integer) result : 0;
    }

    // A result set for the call's first argument wins over the method's own.
    public static synchronized boolean booleanCall(Object... arguments) {
        String method = recordCaller(arguments);
        Object result = null;
        if (arguments.length > 0) result = results.get(argumentKey(method, arguments[0]));
        if (result == null) result = results.get(method);
        return result instanceof Boolean ? (Boolean) result : false;
    }

    public static synchronized String stringCall(Object... arguments) {
        Object result = results.get(recordCaller(arguments));
        return result instanceof String ? (String) result : null;
    }

    // Returns the method name; the record is {class, method, descriptor, arguments...}.
    private static String recordCaller(Object[] arguments) {
        StackWalker.StackFrame standIn =
                WALKER.walk(frames -> frames.skip(FRAMES_ABOVE_STAND_IN).findFirst()).get();
        String[] record = new String[3 + arguments.length];
        record[0] = standIn.getDeclaringClass().getSimpleName();
        record[1] = standIn.getMethodName();
        record[2] = standIn.getDescriptor();
        for (int i = 0; i < arguments.length; i++) {
            record[3 + i] = arguments[i] == null ? null : String.valueOf(arguments[i]);
        }
        calls.add(record);
        if (throwing.contains(record[1])) {
            throw new IllegalStateException("stand-in " + record[1] + " set to throw");
        }
        return record[1];
    }

    public static synchronized int size() {
        return calls.size();
    }

    public static synchronized String[] describe(int index) {
        return calls.get(index);
    }

    public static synchronized void reset() {
        calls.clear();
        results.clear();
        throwing.clear();
    }

    // The method records its call and then throws, as a failing host SDK would.
    public static synchronized void setThrows(String method) {
        throwing.add(method);
    }

    public static synchronized void setIntResult(String method, int value) {
        results.put(method, value);
    }

    public static synchronized void setBooleanResult(String method, boolean value) {
        results.put(method, value);
    }

    public static synchronized void setBooleanResultFor(
            String method, String firstArgument, boolean value) {
        results.put(argumentKey(method, firstArgument), value);
    }

    private static String argumentKey(String method, Object firstArgument) {
        return method + "\u0000" + firstArgument;
    }

    // A null value makes the method return null.
    public static synchronized void setStringResult(String method, String value) {
        results.put(method, value);
    }
}
