# The bridges run against the real JVM test host; every game object is linked in whole
# so each native callback is exported under its JNI name for the host to bind.
include(${CMAKE_CURRENT_SOURCE_DIR}/java/jvm_host.cmake)
if(TARGET plumcrest_game)
    target_link_libraries(${TEST_TARGET} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,plumcrest_game>")
endif()
plumcrest_use_jvm_host(${TEST_TARGET})
