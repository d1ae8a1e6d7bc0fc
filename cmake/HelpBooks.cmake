# The help books: each language's pages under resources/help/<lang>/ are
# zipped at build time into <build>/docs/<lang>/vellumix.htb, where the
# program looks beside itself, and installed into the data folder, where
# the installed program finds them. The pages get line break marks in their
# Japanese text on the way (scripts/MarkLineBreaks.cpp): the viewer breaks
# lines only at white space.
include(GNUInstallDirs)

add_executable(mark-line-breaks scripts/MarkLineBreaks.cpp)
target_link_libraries(mark-line-breaks PRIVATE vellumix_core)

set(VELLUMIX_HELP_LANGUAGES en ja)
set(VELLUMIX_HELP_BOOKS)
foreach(lang ${VELLUMIX_HELP_LANGUAGES})
  set(source_dir ${CMAKE_SOURCE_DIR}/resources/help/${lang})
  set(page_dir ${CMAKE_BINARY_DIR}/help/${lang})
  set(book ${CMAKE_BINARY_DIR}/docs/${lang}/vellumix.htb)
  # Every file of the folder goes in, by its plain name: the project file,
  # the contents, the index and the pages.
  file(GLOB pages CONFIGURE_DEPENDS RELATIVE ${source_dir}
       ${source_dir}/*.hhp ${source_dir}/*.hhc ${source_dir}/*.hhk ${source_dir}/*.html ${source_dir}/*.png)
  list(SORT pages)
  set(page_outputs)
  foreach(page ${pages})
    if(page MATCHES "\\.html$")
      set(make_page $<TARGET_FILE:mark-line-breaks> ${source_dir}/${page} ${page_dir}/${page})
    else()
      set(make_page ${CMAKE_COMMAND} -E copy ${source_dir}/${page} ${page_dir}/${page})
    endif()
    add_custom_command(
      OUTPUT ${page_dir}/${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${page_dir}
      COMMAND ${make_page}
      DEPENDS ${source_dir}/${page} mark-line-breaks
      VERBATIM)
    list(APPEND page_outputs ${page_dir}/${page})
  endforeach()
  add_custom_command(
    OUTPUT ${book}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/docs/${lang}
    COMMAND ${CMAKE_COMMAND} -E remove -f ${book}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${book} --format=zip ${pages}
    WORKING_DIRECTORY ${page_dir}
    DEPENDS ${page_outputs}
    COMMENT "Building the ${lang} help book"
    VERBATIM)
  list(APPEND VELLUMIX_HELP_BOOKS ${book})
  install(FILES ${book} DESTINATION ${CMAKE_INSTALL_DATADIR}/vellumix/docs/${lang})
endforeach()
add_custom_target(help_books ALL DEPENDS ${VELLUMIX_HELP_BOOKS})
