// The translation unit that makes the shared precompiled headers
// (tools/cmake/GurnboxBuildSpeed.cmake); it holds no code of its own.
