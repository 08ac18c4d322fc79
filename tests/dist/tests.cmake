# The installed product: an installed copy that runs outside the tree, the
# desktop entry and AppStream data as their validators see them, the manual
# pages, and the bash completion.
set(dist_build ${CMAKE_BINARY_DIR}/dist)
set(dist_completion ${CMAKE_SOURCE_DIR}/dist/completion/gurnbox.bash)

add_test(NAME dist_installed_copy COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/installed_copy.sh
  ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION} ${GURNBOX_APP_ID})
add_test(NAME dist_desktop_entry COMMAND desktop-file-validate ${dist_build}/${GURNBOX_APP_ID}.desktop)
add_test(NAME dist_metainfo COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/metainfo.sh
  ${dist_build}/${GURNBOX_APP_ID}.metainfo.xml ${CMAKE_SOURCE_DIR}/app/tour)
add_test(NAME dist_man_pages COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/man_pages.sh
  $<TARGET_FILE:gurnbox> ${dist_completion} ${dist_build}/man/gurnbox.1 ${dist_build}/man/gurnbox-app.1)
add_test(NAME dist_completion COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/completion.sh
  ${dist_completion} $<TARGET_FILE_DIR:gurnbox>)
set_tests_properties(dist_installed_copy dist_desktop_entry dist_metainfo dist_man_pages dist_completion
  PROPERTIES ENVIRONMENT "${GURNBOX_TEST_ENVIRONMENT}" TIMEOUT 600)
