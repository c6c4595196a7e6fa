# The game suite drives the game library itself; the sign-in cases of the configuration
# request run against the real JVM test host, whose natives bind to the game's exports.
include(${CMAKE_CURRENT_SOURCE_DIR}/java/jvm_host.cmake)
target_link_libraries(${TEST_TARGET} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,plumcrest_game>")
plumcrest_use_jvm_host(${TEST_TARGET})
