# The code's own shape: every C++ file as .clang-format writes it.
add_test(NAME tools_format COMMAND bash ${CMAKE_SOURCE_DIR}/tools/format.sh --check)

# The layers: every include and every link of our libraries runs down the
# table in tools/layers.txt, never up or across.
add_test(NAME tools_layers COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/check_layers.py ${CMAKE_SOURCE_DIR})
add_test(NAME tools_layers_check COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/check_layers_test.py)
