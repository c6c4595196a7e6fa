// Lists the native methods a class declares as "name descriptor" lines, so the test host
// can bind each one to the library symbol the JVM itself would look up.
package org.plumcrest.testhost;

import java.lang.invoke.MethodType;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

public final class NativeMethods {
    private NativeMethods() {}

    public static String[] describe(Class<?> type) {
        List<String> natives = new ArrayList<>();
        for (Method method : type.getDeclaredMethods()) {
            if (!Modifier.isNative(method.getModifiers())) continue;
            MethodType methodType =
                    MethodType.methodType(method.getReturnType(), method.getParameterTypes());
            natives.add(method.getName() + " " + methodType.toMethodDescriptorString());
        }
        return natives.toArray(new String[0]);
    }

    // A loader that sees only the given jars (separated by the path separator) and the
    // JDK: a second host beside the recording one.
    public static ClassLoader isolatedLoader(String jarPaths) throws Exception {
        String[] paths = jarPaths.split(java.io.File.pathSeparator);
        java.net.URL[] urls = new java.net.URL[paths.length];
        for (int i = 0; i < paths.length; i++) {
            urls[i] = new java.io.File(paths[i]).toURI().toURL();
        }
        return new java.net.URLClassLoader(urls, ClassLoader.getPlatformClassLoader());
    }

    public static Class<?> load(ClassLoader loader, String binaryName) throws Exception {
        return Class.forName(binaryName, true, loader);
    }
}
