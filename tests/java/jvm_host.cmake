# The Java side of the JVM test host: the recording stand-ins of the host classes and a
# host build without any of their methods, each in its own jar. Test areas that start
# the JVM include this file from their extra.cmake and call plumcrest_use_jvm_host().
include_guard(GLOBAL)
include(UseJava)

file(GLOB_RECURSE JVM_HOST_RECORDING_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/recording/*.java)
file(GLOB_RECURSE JVM_HOST_LACKING_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/lacking/*.java)
add_jar(plumcrest_test_host_jar SOURCES ${JVM_HOST_RECORDING_SOURCES}
    OUTPUT_NAME plumcrest-test-host)
add_jar(plumcrest_test_host_lacking_jar SOURCES ${JVM_HOST_LACKING_SOURCES}
    OUTPUT_NAME plumcrest-test-host-lacking)
get_target_property(JVM_HOST_RECORDING_JAR plumcrest_test_host_jar JAR_FILE)
get_target_property(JVM_HOST_LACKING_JAR plumcrest_test_host_lacking_jar JAR_FILE)

# The fixture finds the jars through these definitions; the test executable exports its
# symbols so the host can bind each Java native to the symbol of the same JNI name.
target_compile_definitions(plumcrest_test_support PUBLIC
    PLUMCREST_TEST_HOST_JAR="${JVM_HOST_RECORDING_JAR}"
    PLUMCREST_TEST_HOST_LACKING_JAR="${JVM_HOST_LACKING_JAR}")

function(plumcrest_use_jvm_host target)
    add_dependencies(${target} plumcrest_test_host_jar plumcrest_test_host_lacking_jar)
    target_link_libraries(${target} PRIVATE ${JAVA_JVM_LIBRARY})
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
endfunction()
