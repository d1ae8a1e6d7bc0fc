# The translation catalogues: each resources/locale/<lang>.po is compiled at
# build time into <build>/locale/<lang>/LC_MESSAGES/vellumix.mo, beside the
# program, where it finds them first; installed they go to the system's
# catalogue folder under the prefix (share/locale), where it looks next.
include(GNUInstallDirs)
find_program(MSGFMT msgfmt REQUIRED)

file(GLOB VELLUMIX_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/locale/*.po)
set(VELLUMIX_MO_FILES)
foreach(po ${VELLUMIX_PO_FILES})
  get_filename_component(lang ${po} NAME_WE)
  set(mo ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES/vellumix.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES
    COMMAND ${MSGFMT} --check --output-file=${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${lang} translation catalogue"
    VERBATIM)
  list(APPEND VELLUMIX_MO_FILES ${mo})
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
endforeach()
add_custom_target(translations ALL DEPENDS ${VELLUMIX_MO_FILES})
