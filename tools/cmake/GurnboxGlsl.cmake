# gurnbox_glsl(<target>)
# Embeds every shader file below the current folder into <target>: F.glsl
# becomes the generated header F.glsl.h (same path, below the build's
# generated/ folder) holding the file byte for byte as one
# `inline constexpr std::string_view` in namespace gurnbox::glsl.
#
# Names: a piece Homer.glsl is glsl::Homer; a complete shader says its stage,
# Quad.vert.glsl is glsl::QuadVertex and Passthrough.frag.glsl is
# glsl::PassthroughFragment. The stage suffix is also how the shader check
# compiles complete files on their own; pieces it checks as composed.
# A file that goes missing fails the build at the #include of its header.
set(GURNBOX_GLSL_ROOT ${CMAKE_BINARY_DIR}/generated)
set(GURNBOX_GLSL_EMBED ${CMAKE_CURRENT_LIST_DIR}/EmbedGlsl.cmake)

function(gurnbox_glsl target)
  file(GLOB_RECURSE shaders CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.glsl)
  if(NOT shaders)
    return()
  endif()
  set(headers)
  foreach(shader ${shaders})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${shader})
    get_filename_component(file_name ${shader} NAME)
    if(file_name MATCHES "^([A-Z][A-Za-z0-9]*)\\.vert\\.glsl$")
      set(name ${CMAKE_MATCH_1}Vertex)
    elseif(file_name MATCHES "^([A-Z][A-Za-z0-9]*)\\.frag\\.glsl$")
      set(name ${CMAKE_MATCH_1}Fragment)
    elseif(file_name MATCHES "^([A-Z][A-Za-z0-9]*)\\.glsl$")
      set(name ${CMAKE_MATCH_1})
    else()
      message(FATAL_ERROR "${relative}: a shader file is named Name.glsl, Name.vert.glsl or Name.frag.glsl")
    endif()
    # One namespace for every shader text: two files may not share a name.
    get_property(owner GLOBAL PROPERTY GURNBOX_GLSL_${name})
    if(owner AND NOT owner STREQUAL relative)
      message(FATAL_ERROR "${relative} and ${owner} would both be glsl::${name}")
    endif()
    set_property(GLOBAL PROPERTY GURNBOX_GLSL_${name} ${relative})
    set(header ${GURNBOX_GLSL_ROOT}/${relative}.h)
    add_custom_command(OUTPUT ${header}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${shader} -DOUTPUT=${header} -DNAME=${name} -DSOURCE=${relative}
              -P ${GURNBOX_GLSL_EMBED}
      DEPENDS ${shader} ${GURNBOX_GLSL_EMBED}
      COMMENT "Embedding ${relative}"
      VERBATIM)
    list(APPEND headers ${header})
  endforeach()
  target_sources(${target} PRIVATE ${headers})
  target_include_directories(${target} PUBLIC ${GURNBOX_GLSL_ROOT})
endfunction()
