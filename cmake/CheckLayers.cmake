# Fails when a core unit includes a GUI header of the toolkit, or when an
# engine unit includes the toolkit at all. Run by the build (target layer_check).
set(gui_headers
  frame window dialog panel sizer button choice combobox checkbox radiobut
  textctrl stattext statbox statline gauge listctrl listbox menu menuitem
  toolbar statusbr aui/aui aui/framemanager aui/auibar dcclient dc dcmemory
  bitmap image icon font colour brush pen settings display msgdlg filedlg dirdlg
  clipbrd dnd cursor app evtloop html/helpctrl help timer artprov notebook
  bookctrl splitter scrolwin toplevel nonownedwnd control ctrlsub combo
  odcombo spinctrl slider imaglist treectrl grid uiaction fontdlg colordlg
  generic/.*)
string(JOIN "|" gui_alt ${gui_headers})
set(core_dirs qol settings filelist checksum textout tools qoaui cli)
set(bad "")
foreach(dir hash)
  file(GLOB_RECURSE files ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.h)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]wx/")
    if(lines)
      list(APPEND bad "${f}: the engines use the standard library only")
    endif()
  endforeach()
endforeach()
foreach(dir ${core_dirs})
  file(GLOB files ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.h)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]wx/(${gui_alt})\\.h[>\"]")
    if(lines)
      list(APPEND bad "${f}: ${lines}")
    endif()
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/ui/")
    if(lines)
      list(APPEND bad "${f}: ${lines}")
    endif()
  endforeach()
endforeach()
if(bad)
  string(JOIN "\n" msg ${bad})
  message(FATAL_ERROR "GUI header in a core unit:\n${msg}")
endif()
