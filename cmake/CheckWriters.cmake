# Holds every file the program writes to the one atomic save of core/fileio: fails when a source
# outside core/fileio opens a file for writing by itself.
#   cmake -DSOURCE_ROOT=<folder> -P CheckWriters.cmake
#
# A grep of the sources (comments left out): QSaveFile, QSettings, std::ofstream and std::fstream,
# fopen with a mode that writes, and a QFile (declared as such in the file) opened to write, append
# or truncate. The tests, fuzz targets, benchmarks and test support write their fixtures as they
# like; the generator of the language libraries is a host tool of the build that links the C++
# runtime only and replaces its output through a temporary file itself.

set(folders core cad engineering model languages reportlib app modules tools)
set(files "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found RELATIVE "${SOURCE_ROOT}"
    "${SOURCE_ROOT}/${folder}/*.h" "${SOURCE_ROOT}/${folder}/*.hpp"
    "${SOURCE_ROOT}/${folder}/*.cpp" "${SOURCE_ROOT}/${folder}/*.c")
  list(APPEND files ${found})
endforeach()
list(FILTER files EXCLUDE REGEX "(^|/)(tests|fuzz|bench|testsupport)/")
list(FILTER files EXCLUDE REGEX "^core/fileio/")
list(FILTER files EXCLUDE REGEX "^languages/generator/")
list(SORT files)

set(write_flags "(WriteOnly|ReadWrite|Append|Truncate|NewOnly)")
set(failures "")
foreach(file IN LISTS files)
  file(READ "${SOURCE_ROOT}/${file}" text)
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
  foreach(pattern IN ITEMS "QSaveFile" "QSettings" "ofstream" "std::fstream" "fopen\\([^)]*\"[wa]"
                           "QFile::${write_flags}" "QFile\\([^;]*\\)\\.open\\([^)]*${write_flags}")
    if(text MATCHES "${pattern}")
      string(APPEND failures "  ${file}: ${CMAKE_MATCH_0}\n")
    endif()
  endforeach()
  # A variable declared as a QFile in the file and opened to write.
  string(REGEX MATCHALL "QFile[ \t]*\\*?[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[({;=]" declared "${text}")
  foreach(declaration IN LISTS declared)
    string(REGEX REPLACE "QFile[ \t]*\\*?[ \t]+([A-Za-z_][A-Za-z0-9_]*).*" "\\1" name "${declaration}")
    if(text MATCHES "[^A-Za-z0-9_]${name}(\\.|->)open\\([^)]*${write_flags}")
      string(APPEND failures "  ${file}: ${CMAKE_MATCH_0}\n")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Files written outside core/fileio (save them with fileio::SaveFileAtomically):\n${failures}")
endif()
list(LENGTH files count)
message(STATUS "${count} files leave every write to core/fileio.")
