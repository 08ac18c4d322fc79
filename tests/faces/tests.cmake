# The faces' tests link the faces layer (dlib) on top of the common support.
file(GLOB face_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Test.cpp)
foreach(source ${face_tests})
  get_filename_component(name ${source} NAME_WE)
  target_link_libraries(test_faces_${name} PRIVATE gurnbox_faces)
endforeach()
