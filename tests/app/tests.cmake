# The screenshot tour on both devices: every screen renders, and the run
# fails when a layout prints a warning or an error.
add_test(NAME app_screenshot_tour
  COMMAND gurnbox-app --screenshots ${CMAKE_CURRENT_BINARY_DIR}/screenshot-tour)
set_tests_properties(app_screenshot_tour PROPERTIES
  ENVIRONMENT "${GURNBOX_TEST_ENVIRONMENT}" TIMEOUT 600)
