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

    // A loader that sees only the given jar (and the JDK), for the host without methods.
    public static ClassLoader isolatedLoader(String jarPath) throws Exception {
        java.net.URL[] urls = {new java.io.File(jarPath).toURI().toURL()};
        return new java.net.URLClassLoader(urls, ClassLoader.getPlatformClassLoader());
    }

    public static Class<?> load(ClassLoader loader, String binaryName) throws Exception {
        return Class.forName(binaryName, true, loader);
    }
}
