# Sources are found by folder so that a new unit needs no build edit.
# A folder's own *.cpp files belong to the core; its ui/ subfolder holds the
# GUI units (windows, dialogs, controls), which only the GUI library compiles.
function(vellumix_glob_core out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(vellumix_glob_gui out)
  set(result)
  foreach(dir ${ARGN})
    if(dir STREQUAL "app")
      file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
    else()
      file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/ui/*.cpp)
    endif()
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
