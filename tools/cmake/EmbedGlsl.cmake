# cmake -DINPUT=<file.glsl> -DOUTPUT=<header> -DNAME=<identifier> -DSOURCE=<path shown> -P EmbedGlsl.cmake
# Writes a header that holds the shader file byte for byte as glsl::NAME
# (see GurnboxGlsl.cmake).
file(READ "${INPUT}" text)
string(FIND "${text}" ")glsl\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${SOURCE}: the text )glsl\" ends the embedded string early; write it otherwise")
endif()
file(WRITE "${OUTPUT}.part"
  "// Generated from ${SOURCE} at build time: edit that file.\n"
  "#pragma once\n"
  "#include <string_view>\n"
  "\n"
  "namespace gurnbox::glsl {\n"
  "inline constexpr std::string_view ${NAME} = R\"glsl(${text})glsl\";\n"
  "} // namespace gurnbox::glsl\n")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
