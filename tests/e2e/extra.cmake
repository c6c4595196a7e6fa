# The e2e area links the launcher's parsers for its unit tests and runs the built
# launcher for the end-to-end ones, whose path it receives as a compile definition.
target_link_libraries(${TEST_TARGET} PRIVATE plumcrest_launcher_parts)
if(TARGET plumcrest_launcher)
    add_dependencies(${TEST_TARGET} plumcrest_launcher)
    target_compile_definitions(${TEST_TARGET} PRIVATE
        PLUMCREST_LAUNCHER_PATH="$<TARGET_FILE:plumcrest_launcher>")
endif()
# The launch-sequence tests start the library in-process through its entry points.
target_link_libraries(${TEST_TARGET} PRIVATE plumcrest_game)
