# The code's own shape: every C++ file as .clang-format writes it.
add_test(NAME tools_format COMMAND bash ${CMAKE_SOURCE_DIR}/tools/format.sh --check)
