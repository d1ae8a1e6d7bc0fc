# Fails when a unit breaks the layering of the sources. Run by the build
# (target layer_check) and, on a small tree of its own, by a test.
#   cmake -DROOT=<source tree> -P CheckLayers.cmake
#
# Rules:
# - the engines (hash/, apart from its ui/ folder) use the standard
#   library only;
# - a core unit (a folder's own *.h and *.cpp) includes no GUI header of
#   the toolkit and no GUI unit of ours (<folder>/ui/);
# - core folders include only themselves and the folders before them in
#   this order. One direction keeps every lower folder usable and testable
#   without the ones above it: the settings know every record they store,
#   the records and the model never reach up to the global settings.
cmake_policy(SET CMP0057 NEW)
set(core_order hash qol qoaui tools filelist checksum textout settings)
# The edges sit above every core folder: they may include any of them.
set(edge_dirs cli)
string(JOIN " < " order_text ${core_order})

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

set(bad "")
file(GLOB_RECURSE files ${ROOT}/hash/*.cpp ${ROOT}/hash/*.h)
# hash/ui holds the hash type control, a GUI unit like any other ui/ folder.
list(FILTER files EXCLUDE REGEX "/hash/ui/")
foreach(f ${files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]wx/")
  if(lines)
    list(APPEND bad "${f}: the engines use the standard library only")
  endif()
endforeach()

set(allowed "")
foreach(dir ${core_order} ${edge_dirs})
  list(APPEND allowed ${dir})
  file(GLOB files ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.h)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]wx/(${gui_alt})\\.h[>\"]")
    if(lines)
      list(APPEND bad "${f}: a GUI header in a core unit: ${lines}")
    endif()
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/ui/")
    if(lines)
      list(APPEND bad "${f}: a GUI unit in a core unit: ${lines}")
    endif()
    if(dir IN_LIST edge_dirs)
      continue()
    endif()
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z]+)/.*" "\\1" target "${line}")
      if(target IN_LIST core_order AND NOT target IN_LIST allowed)
        list(APPEND bad "${f}: ${dir}/ may not include ${target}/ (order: ${order_text})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(bad)
  string(JOIN "\n" msg ${bad})
  message(FATAL_ERROR "Layering broken:\n${msg}")
endif()
