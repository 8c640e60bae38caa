# Holds every library to its layer (see docs/architecture.md), by what it links and by what it includes.
#
#   cmake -DLINKS=<file> -P CheckLayers.cmake
#       LINKS: lines "<target>: <dep>;<dep>;..."; fails when a library links what its row does not allow.
#   cmake -DSOURCE_ROOT=<folder> -P CheckLayers.cmake
#       Reads every #include "..." of the library sources and headers under SOURCE_ROOT (tests, fuzz and
#       bench folders left out); fails when a file includes a header of a folder whose library its row
#       may not link, when an include is written relative to the file instead of from the repository
#       root, or when a subfolder of a library includes a subfolder that stands after it in its order.

# ---------------------------------------------------------------------------------------------------
# The layer table: one row per library, in layer order.
#
#   layer(<folder> TARGETS <targets...> MAY <targets and external libraries...>)
#
# A file belongs to the row with the longest folder that holds it; a row may also name a single header,
# a header-only interface that other rows may include (its TARGETS is then a name for MAY lists, not a
# CMake target). "<name>" in a folder stands for one folder name and carries into TARGETS and MAY of
# the same row ("modules/<name>/calc" owns "module_<name>_calc"). "*" matches any text. A target takes
# the first row whose TARGETS match it, so specific rows stand before general ones.
# Every library may save its files through core/fileio.
set(core Qt6::Core ZLIB::ZLIB JPEG::JPEG Threads::Threads fileio)
set(gui Qt6::Gui Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets Qt6::Svg OpenGL::*)
set(engine objectstore persistence cadgeometry engineering model)
# What the frame adds to the GUI: printing, the PDF preview and the statistics upload.
set(frame_qt Qt6::PrintSupport Qt6::Pdf Qt6::PdfWidgets Qt6::Network)

set(layer_rows "")
macro(layer folder)
  cmake_parse_arguments(row "" "" "TARGETS;MAY" ${ARGN})
  list(LENGTH layer_rows row_index)
  list(APPEND layer_rows ${row_index})
  set(layer_folder_${row_index} "${folder}")
  set(layer_targets_${row_index} "${row_TARGETS}")
  set(layer_may_${row_index} "${row_MAY}")
endmacro()

layer(core/fileio          TARGETS fileio        MAY Qt6::Core)
layer(core/objectstore      TARGETS objectstore objectstore_print MAY ${core})
layer(core/persistence      TARGETS persistence   MAY ${core} objectstore)
layer(cad/geometry          TARGETS cadgeometry   MAY ${core})
layer(cad                   TARGETS cad           MAY ${core} ${gui} cadgeometry objectstore)
layer(engineering           TARGETS engineering   MAY ${core} objectstore cadgeometry)
# The binary interface of the language libraries: constants and a function type, nothing to link.
layer(languages/lexpack.h   TARGETS lexpack_abi   MAY)
layer(languages             TARGETS Lexpack.*     MAY lexpack_abi)
# The C interface of the report library: the stream struct, result codes and exports, nothing to link.
layer(reportlib/kw_print.h  TARGETS kwprint_abi   MAY)
layer(model                 TARGETS model         MAY ${core} objectstore persistence engineering cadgeometry lexpack_abi kwprint_abi)
layer(calculation          TARGETS calculation   MAY ${core} ${engine})
layer(modules/<name>/calc   TARGETS module_<name>_calc MAY ${core} ${engine} calculation)
layer(reportlib/archive     TARGETS kwarchive     MAY ${core} Qt6::Gui)
layer(reportlib             TARGETS kw.print kwprint_core MAY ${core} Qt6::Gui kwarchive objectstore_print kwprint_core kwprint_abi)
# The formula typesetters: static libraries of the app layer that need nothing else of the frame.
layer(app/equation          TARGETS app_equation  MAY ${core} ${gui} PkgConfig::PCRE2)
layer(app/formula           TARGETS app_formula   MAY ${core} ${gui} app_equation)
# The frame's settings keys: constants only, shared by the frame, the statistics and the update client.
layer(app/platform/settings_keys.h TARGETS app_settings_keys MAY)
# The usage statistics: no user interface; the program's settings, files and open project, and the upload.
layer(app/stats             TARGETS app_stats     MAY ${core} Qt6::Network ${engine} app_settings_keys)
# The update client's configuration: its files, the start of an installed client, the statistics upload hook.
layer(app/update            TARGETS app_update    MAY ${core} Qt6::Network objectstore persistence app_settings_keys app_stats)
layer(app                   TARGETS app           MAY ${core} ${gui} ${frame_qt} PkgConfig::PCRE2 ${engine} cad calculation kwarchive lexpack_abi kwprint_abi app_equation app_formula app_settings_keys app_stats app_update)
# The frame of the reinforcement and general connection modules: what a module library may link,
# without any module's calculation; it stands before the general module row, which would take it
# for a module named "frame".
layer(modules/frame         TARGETS module_frame  MAY ${core} ${gui} ${frame_qt} PkgConfig::PCRE2 ${engine} cad calculation kwarchive lexpack_abi kwprint_abi app app_equation app_formula app_settings_keys app_stats app_update)
layer(modules/<name>        TARGETS module_<name> MAY ${core} ${gui} ${frame_qt} PkgConfig::PCRE2 ${engine} cad calculation kwarchive lexpack_abi kwprint_abi app app_equation app_formula app_settings_keys app_stats app_update module_frame module_<name>_calc)
layer(program               TARGETS VyxSkarvel    MAY ${core} ${gui} ${frame_qt} app module_*)
# The data generator is a build tool: it writes the files that engineering and model read.
layer(tools/datagen         TARGETS datagen       MAY ${core} objectstore engineering model)
# The texture painter is a build tool too: it writes the pictures of the drawings' materials.
layer(tools/texgen          TARGETS texgen        MAY ${core} Qt6::Gui)
# The catalogue document generator is a build tool too: it reads the catalogue sources through the
# data generator and prints the catalogues with the report archive's PDF writer.
layer(tools/docgen          TARGETS docgen        MAY ${core} Qt6::Gui objectstore engineering model datagen kwarchive)

# Order inside a library: a subfolder includes only itself and the subfolders before it. Files directly
# in the library's folder and subfolders not named here are free.
#
#   inner_order(<library folder> <subfolder>...)
macro(inner_order folder)
  list(APPEND inner_folders "${folder}")
  set(inner_order_${folder} ${ARGN})
endmacro()

# In cad the scene layer stands below everything, the dimensions and leaders below the view;
# document and entities use each other and stay free.
inner_order(cad gl annotations view)
inner_order(engineering units timber loads onrafter facade)
inner_order(model catalogue project positions)
# In app the platform layer stands lowest, then the widget kit, the editor bindings, the translation
# of Qt's own texts, the frame, the drawing base and the report side, which prepares the reports of
# the frame's modules; the files directly in app/ (the frame's units) stand above all of them.
inner_order(app platform widgets editors localisation frame graphics report)
# A module's drawings stand below its report writers, which draw with them, and both below its forms.
inner_order(modules/onrafter graphics report forms)
inner_order(modules/strengthening graphics report forms)
inner_order(modules/facade graphics report forms)
inner_order(modules/connection graphics report forms)
inner_order(modules/reinforcement graphics report forms)
# ---------------------------------------------------------------------------------------------------

# Turns a pattern of the table into a regular expression; "<name>" becomes a group of name_class.
function(pattern_regex pattern name_class out)
  string(REGEX REPLACE "([][.+?^$(){}|\\\\])" "\\\\\\1" rx "${pattern}")
  string(REPLACE "*" ".*" rx "${rx}")
  string(REPLACE "<name>" "(${name_class})" rx "${rx}")
  set(${out} "${rx}" PARENT_SCOPE)
endfunction()

# Finds the row of a target, and the folder name that "<name>" stands for.
function(row_of_target target out_row out_name)
  foreach(row IN LISTS layer_rows)
    foreach(pattern IN LISTS layer_targets_${row})
      pattern_regex("${pattern}" "[A-Za-z0-9]+" rx)
      if(target MATCHES "^${rx}$")
        set(${out_row} "${row}" PARENT_SCOPE)
        set(${out_name} "${CMAKE_MATCH_1}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${out_row} "" PARENT_SCOPE)
endfunction()

# Finds the row of a file or header path (from the repository root): the longest folder that holds it,
# a literal folder before one with "<name>".
function(row_of_path path out_row out_name)
  set(best "")
  set(best_score -1)
  set(best_name "")
  foreach(row IN LISTS layer_rows)
    set(folder "${layer_folder_${row}}")
    pattern_regex("${folder}" "[^/]+" rx)
    if(path MATCHES "^${rx}(/|$)")
      set(name "${CMAKE_MATCH_1}")
      string(REGEX MATCHALL "/" slashes "${folder}")
      list(LENGTH slashes score)
      math(EXPR score "${score} * 2")
      if(NOT folder MATCHES "<name>")
        math(EXPR score "${score} + 1")
      endif()
      if(score GREATER best_score)
        set(best "${row}")
        set(best_score ${score})
        set(best_name "${name}")
      endif()
    endif()
  endforeach()
  set(${out_row} "${best}" PARENT_SCOPE)
  set(${out_name} "${best_name}" PARENT_SCOPE)
endfunction()

# A row's TARGETS or MAY list with "<name>" filled in.
function(row_list kind row name out)
  set(result "")
  foreach(item IN LISTS layer_${kind}_${row})
    string(REPLACE "<name>" "${name}" item "${item}")
    list(APPEND result "${item}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# True when one of the names matches one of the patterns.
function(any_allowed names patterns out)
  foreach(pattern IN LISTS patterns)
    pattern_regex("${pattern}" "" rx)
    foreach(name IN LISTS names)
      if(name MATCHES "^${rx}$")
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

set(failures "")

if(DEFINED LINKS)
  file(STRINGS "${LINKS}" lines)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([^:]+): ?(.*)$")
      continue()
    endif()
    set(target "${CMAKE_MATCH_1}")
    set(deps "${CMAKE_MATCH_2}")
    row_of_target("${target}" row name)
    if(row STREQUAL "")
      string(APPEND failures "  ${target}: not in the layer table\n")
      continue()
    endif()
    row_list(may "${row}" "${name}" may)
    foreach(dep IN LISTS deps)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
      if(dep STREQUAL "")
        continue()
      endif()
      any_allowed("${dep}" "${may}" ok)
      if(NOT ok)
        string(APPEND failures "  ${target} may not link ${dep}\n")
      endif()
    endforeach()
  endforeach()
endif()

if(DEFINED SOURCE_ROOT)
  # Every top folder of the table, searched for sources and headers.
  set(tops "")
  foreach(row IN LISTS layer_rows)
    string(REGEX REPLACE "/.*" "" top "${layer_folder_${row}}")
    list(APPEND tops "${top}")
  endforeach()
  list(REMOVE_DUPLICATES tops)
  set(files "")
  foreach(top IN LISTS tops)
    file(GLOB_RECURSE found RELATIVE "${SOURCE_ROOT}"
      "${SOURCE_ROOT}/${top}/*.h" "${SOURCE_ROOT}/${top}/*.hpp"
      "${SOURCE_ROOT}/${top}/*.cpp" "${SOURCE_ROOT}/${top}/*.c")
    list(APPEND files ${found})
  endforeach()
  list(FILTER files EXCLUDE REGEX "(^|/)(tests|fuzz|bench|testsupport)/")
  list(SORT files)

  foreach(file IN LISTS files)
    row_of_path("${file}" row name)
    if(row STREQUAL "")
      continue()
    endif()
    row_list(targets "${row}" "${name}" own)
    row_list(may "${row}" "${name}" may)
    get_filename_component(dir "${file}" DIRECTORY)
    file(STRINGS "${SOURCE_ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        continue()
      endif()
      set(header "${CMAKE_MATCH_1}")
      if(NOT dir STREQUAL "" AND EXISTS "${SOURCE_ROOT}/${dir}/${header}")
        string(APPEND failures "  ${file}: \"${header}\" is written relative to the file; write it from the repository root\n")
        continue()
      endif()
      row_of_path("${header}" header_row header_name)
      if(header_row STREQUAL "")
        continue() # not a header of the project's libraries (generated, or from outside)
      endif()
      row_list(targets "${header_row}" "${header_name}" theirs)
      if(NOT theirs STREQUAL own)
        any_allowed("${theirs}" "${may}" ok)
        if(NOT ok)
          string(APPEND failures "  ${file} may not include ${header} (${own} may not link ${theirs})\n")
        endif()
        continue()
      endif()
      # The same library: its subfolders keep their order.
      foreach(library IN LISTS inner_folders)
        if(file MATCHES "^${library}/([^/]+)/" AND header MATCHES "^${library}/([^/]+)/")
          string(REGEX REPLACE "^${library}/([^/]+)/.*" "\\1" from "${file}")
          string(REGEX REPLACE "^${library}/([^/]+)/.*" "\\1" to "${header}")
          list(FIND inner_order_${library} "${from}" from_index)
          list(FIND inner_order_${library} "${to}" to_index)
          if(from_index GREATER -1 AND to_index GREATER from_index)
            string(APPEND failures "  ${file} may not include ${header} (${library}/${from} stands before ${library}/${to})\n")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
endif()

if(failures)
  message(FATAL_ERROR "Layer rule broken:\n${failures}")
endif()
message(STATUS "All libraries keep to their layers.")
