include(GurnboxGlsl)
include(GurnboxBuildSpeed)

# gurnbox_module(<target> [UNITY] [DEPS <libs>...] [EXCLUDE <regex>])
# One library per folder: every .cpp below the current folder (new files are
# picked up at the next build), public headers included from the project root,
# and its shader files embedded (gurnbox_glsl). It uses the shared
# precompiled header; UNITY compiles its files in batches of eight (for
# folders of many small files; their file-local names must then differ).
function(gurnbox_module target)
  cmake_parse_arguments(ARG "UNITY" "EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    gurnbox_glsl(${target})
    gurnbox_precompile(${target})
    if(ARG_UNITY AND GURNBOX_UNITY)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
