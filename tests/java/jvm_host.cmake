# The Java side of the JVM test host: the recording stand-ins of the host classes, a host
# build without any of their methods, and the class that runs test code inside another
# host's loader, each in its own jar. Test areas that start the JVM include this file
# from their extra.cmake and call plumcrest_use_jvm_host().
include_guard(GLOBAL)
include(UseJava)

foreach(part recording lacking inside)
    file(GLOB_RECURSE JVM_HOST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${part}/*.java)
    add_jar(plumcrest_test_host_${part}_jar SOURCES ${JVM_HOST_SOURCES}
        OUTPUT_NAME plumcrest-test-host-${part})
    get_target_property(JVM_HOST_${part}_JAR plumcrest_test_host_${part}_jar JAR_FILE)
endforeach()

# The fixture finds the jars (and the desktop host's, when built) through these
# definitions; the test executable exports its symbols so the host can bind each Java
# native to the symbol of the same JNI name.
target_compile_definitions(plumcrest_test_support PUBLIC
    PLUMCREST_TEST_HOST_JAR="${JVM_HOST_recording_JAR}"
    PLUMCREST_TEST_HOST_LACKING_JAR="${JVM_HOST_lacking_JAR}"
    PLUMCREST_TEST_HOST_INSIDE_JAR="${JVM_HOST_inside_JAR}")
if(PLUMCREST_HOST_JAR)
    target_compile_definitions(plumcrest_test_support PUBLIC
        PLUMCREST_DESKTOP_HOST_JAR="${PLUMCREST_HOST_JAR}"
        PLUMCREST_DESKTOP_HOST_NOADS_JAR="${PLUMCREST_HOST_NOADS_JAR}")
endif()

function(plumcrest_use_jvm_host target)
    add_dependencies(${target} plumcrest_test_host_recording_jar plumcrest_test_host_lacking_jar
        plumcrest_test_host_inside_jar)
    if(TARGET plumcrest_host_jar)
        add_dependencies(${target} plumcrest_host_jar plumcrest_host_noads_jar)
    endif()
    target_link_libraries(${target} PRIVATE ${JAVA_JVM_LIBRARY})
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
endfunction()
