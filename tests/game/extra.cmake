# The game suite drives the game library itself.
target_link_libraries(${TEST_TARGET} PRIVATE plumcrest_game)
