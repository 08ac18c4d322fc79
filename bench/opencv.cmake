# OpenCV: the peer the distortion benchmarks compare against. Only the
# benchmark program links it; `make bench` installs it (tools/setup.sh --bench).
find_package(OpenCV QUIET COMPONENTS core imgproc)
if(OpenCV_FOUND)
  target_include_directories(gurnbox_bench PRIVATE ${OpenCV_INCLUDE_DIRS})
  target_link_libraries(gurnbox_bench PRIVATE ${OpenCV_LIBS})
  target_compile_definitions(gurnbox_bench PRIVATE GURNBOX_BENCH_OPENCV=1)
else()
  message(STATUS "OpenCV not found: the distortion benchmarks run without their OpenCV peer")
endif()
