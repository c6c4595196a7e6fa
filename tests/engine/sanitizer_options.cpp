// Leak-sanitizer settings of the engine suite, read only in a sanitizer build.
// Mesa's GL driver, which the frame tests load, leaks at exit and is unloaded before the
// leak check runs, so its reports carry no module name to suppress them by. Address and
// undefined-behaviour checks stay on; the other suites keep the leak check.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}
