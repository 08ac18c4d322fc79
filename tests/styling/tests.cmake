# The document-store tests also run against a real PostgreSQL server: a ctest
# fixture starts a throw-away one on a unix socket before them and removes it
# afterwards. The socket folder is derived from the build folder so that two
# build folders on one machine do not share a server.
string(MD5 styling_build_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${styling_build_hash}" 0 10 styling_build_hash)
set(STYLING_PG_FOLDER "/tmp/gurnbox-pg-${styling_build_hash}")

add_test(NAME styling_postgres_start COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/postgres.sh start ${STYLING_PG_FOLDER})
add_test(NAME styling_postgres_stop COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/postgres.sh stop ${STYLING_PG_FOLDER})
set_tests_properties(styling_postgres_start PROPERTIES FIXTURES_SETUP styling_postgres TIMEOUT 120)
set_tests_properties(styling_postgres_stop PROPERTIES FIXTURES_CLEANUP styling_postgres)

target_compile_definitions(test_styling_QuotaTest PRIVATE
  GURNBOX_TEST_POSTGRES_URL="postgresql://postgres@/gurnbox?host=${STYLING_PG_FOLDER}")

# The quota tests are discovered when ctest runs, so their fixture is set by
# a script ctest includes after the discovery scripts, from the list of test
# names discovery leaves behind.
set(styling_fixture_script "${CMAKE_CURRENT_BINARY_DIR}/styling_postgres_fixture.cmake")
file(WRITE "${styling_fixture_script}" [=[
foreach(name IN LISTS test_styling_QuotaTest_TESTS)
  if(name MATCHES "/PostgreSQL( |$)")
    set_tests_properties("${name}" PROPERTIES FIXTURES_REQUIRED styling_postgres)
  endif()
endforeach()
]=])
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${styling_fixture_script}")
