# The screenshot tour, one run per device (the phone, the pad, the desktop
# window), so the three run beside the rest of the suite: every screen
# renders, and a run fails when a layout prints a warning or an error. They
# are the suite's longest tests, so they start first.
foreach(device phone pad desktop)
  set(tour_device ${device})
  if(device STREQUAL "phone")
    set(tour_device 844)
  endif()
  add_test(NAME app_screenshot_tour_${device}
    COMMAND gurnbox-app --device ${tour_device} --screenshots ${CMAKE_CURRENT_BINARY_DIR}/screenshot-tour-${device})
  set_tests_properties(app_screenshot_tour_${device} PROPERTIES
    ENVIRONMENT "${GURNBOX_TEST_ENVIRONMENT}" TIMEOUT 600 COST 1000)
endforeach()

# The app on a real X display (its own Xvfb) with a lived-in data folder and a
# video as the camera: repeated starts of the booth and the main window, the
# hand-over from a second start to the running app, and the booth driven by
# real key presses. Alone: ctest -R app_desktop_smoke --output-on-failure
add_test(NAME app_desktop_smoke
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_smoke.sh $<TARGET_FILE:gurnbox-app> $<TARGET_FILE:gurnbox>
          ${CMAKE_SOURCE_DIR}/resources)
set_tests_properties(app_desktop_smoke PROPERTIES
  ENVIRONMENT "${GURNBOX_TEST_ENVIRONMENT}" TIMEOUT 900 RUN_SERIAL TRUE)

# The window on a real X display with a window manager: its size and place
# survive a kill and a restart; F11 and Escape switch the booth in and out of
# full screen. Alone: ctest -R app_desktop_window --output-on-failure
add_test(NAME app_desktop_window
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/desktop_window.sh $<TARGET_FILE:gurnbox-app> ${CMAKE_SOURCE_DIR}/resources)
set_tests_properties(app_desktop_window PROPERTIES
  ENVIRONMENT "${GURNBOX_TEST_ENVIRONMENT}" TIMEOUT 600 RUN_SERIAL TRUE)

# The booth's "Follow faces" switch on a real X display: clicked off, still
# off after a restart, clicked on again.
add_test(NAME app_follow_faces_smoke
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/follow_faces_smoke.sh $<TARGET_FILE:gurnbox-app> ${CMAKE_SOURCE_DIR}/resources)
set_tests_properties(app_follow_faces_smoke PROPERTIES
  ENVIRONMENT "${GURNBOX_TEST_ENVIRONMENT}" TIMEOUT 300 RUN_SERIAL TRUE)
