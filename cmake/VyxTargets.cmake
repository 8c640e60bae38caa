# Helpers that give every target of the project the same flags, layout and test registration.

# Warnings on in the project's own code; errors with VYX_WERROR (tools/test.sh and the CI).
function(vyx_target_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # a * b + c stays two roundings on every processor: no fused multiply-add where the target has
  # one (AArch64, or x86-64 built with -march), so that computed values are the same everywhere.
  target_compile_options(${target} PRIVATE -ffp-contract=off)
  if(VYX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(VYX_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Precompiled headers. Nearly every file of a target includes the same standard, Qt and GoogleTest
# headers, and parsing them takes most of a file's compile time; a target with several files parses
# them once, into a precompiled header that the compiler reads before each of its files. Only
# external headers are precompiled (and the test printers, which never change), so editing a header
# of the project never rebuilds one. Every file still includes what it uses: a build configured with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON checks that each file compiles on its own.
set(VYX_PCH_CORE
  <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <limits> <memory> <numbers> <optional>
  <string> <utility> <vector>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QString> <QStringList> <QVariant>)
set(VYX_PCH_GUI <QColor> <QFont> <QImage> <QPainter> <QPainterPath> <QPixmap>)
set(VYX_PCH_WIDGETS <QAction> <QApplication> <QLabel> <QVBoxLayout> <QWidget>)
set(VYX_PCH_TESTS <gtest/gtest.h>)
# A target of fewer files gains less than its precompiled header costs (a test program's header
# takes about as long as five of its files save).
set(VYX_PCH_MIN_SOURCES 6)
# In a unity build the headers are parsed once per batch anyway, so the header saves little: about
# 0 to 2.5 s of processor time per batch of eight files, measured on the test programs and the app
# and cad libraries, against about 24 s to write it. Only a target of twelve batches or more would
# win, so unity-built targets get none below that.
set(VYX_PCH_MIN_UNITY_SOURCES 96)

# Unity builds. A target's files are compiled in batches: VYX_UNITY_BATCH_SIZE files are included
# into one generated file, which the compiler reads once. The headers, the inline functions and the
# templates that the files of a batch share are then compiled once instead of once per file. Names of the anonymous namespace and static
# functions therefore must differ between the files of a target. A build configured with
# -DCMAKE_UNITY_BUILD=OFF compiles every file alone (and -DCMAKE_UNITY_BUILD=ON makes every target
# of the build a unity build).
set(VYX_UNITY_BATCH_SIZE 8)
# A test program's batch spends most of its time parsing headers (GoogleTest, Qt, the program's
# own), so test programs take batches of sixteen: all test objects took 860 s of processor time in
# batches of eight, 643 s in batches of sixteen and 625 s as one batch per program; but then the
# largest batch takes about 100 s, the longest single step of the build, and is compiled whole
# again after an edit of any of its files.
set(VYX_TEST_UNITY_BATCH_SIZE 16)

# vyx_unity_build(<target> [BATCH_SIZE <n>]): batches of VYX_UNITY_BATCH_SIZE files unless given.
function(vyx_unity_build target)
  cmake_parse_arguments(ARG "" "BATCH_SIZE" "" ${ARGN})
  if(NOT DEFINED ARG_BATCH_SIZE)
    set(ARG_BATCH_SIZE ${VYX_UNITY_BATCH_SIZE})
  endif()
  set_property(TARGET ${target} PROPERTY UNITY_BUILD_BATCH_SIZE ${ARG_BATCH_SIZE})
  if(NOT DEFINED CMAKE_UNITY_BUILD)
    set_property(TARGET ${target} PROPERTY UNITY_BUILD ON)
  endif()
  # GCC leaves out this warning for the classes of the file it compiles, not for those of the files
  # a batch includes: a class of a .cpp file with a member of its anonymous namespace would warn.
  # The build of single files keeps it.
  target_compile_options(${target} PRIVATE $<$<BOOL:$<TARGET_PROPERTY:UNITY_BUILD>>:-Wno-subobject-linkage>)
endfunction()

# The Qt modules that a target links, directly or through the project's libraries.
function(vyx_qt_links out target)
  set(found)
  set(queue ${target})
  set(seen)
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "^Qt6::(.*)$")
      list(APPEND found ${CMAKE_MATCH_1})
    elseif(TARGET ${current})
      get_target_property(imported ${current} IMPORTED)
      if(NOT imported)
        get_target_property(links ${current} LINK_LIBRARIES)
        if(links)
          list(APPEND queue ${links})
        endif()
      endif()
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Gives a target of at least VYX_PCH_MIN_SOURCES files its precompiled header: the core headers, the
# GUI headers if it links QtGui, the widget headers if it links QtWidgets, and GoogleTest and QtTest
# for test programs; EXTRA headers of the project come last. Sets out to ON when the target got one.
function(vyx_precompile_headers target out)
  cmake_parse_arguments(ARG "TESTS" "" "EXTRA" ${ARGN})
  set(${out} OFF PARENT_SCOPE)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  set(minimum ${VYX_PCH_MIN_SOURCES})
  if(NOT DEFINED CMAKE_UNITY_BUILD OR CMAKE_UNITY_BUILD)
    set(minimum ${VYX_PCH_MIN_UNITY_SOURCES})
    if(ARG_TESTS)
      # as many batches as a library needs, of the test programs' larger batches
      math(EXPR minimum "${minimum} * ${VYX_TEST_UNITY_BATCH_SIZE} / ${VYX_UNITY_BATCH_SIZE}")
    endif()
  endif()
  if(count LESS minimum)
    return()
  endif()
  vyx_qt_links(qt ${target})
  set(headers ${VYX_PCH_CORE})
  if("Gui" IN_LIST qt OR "Widgets" IN_LIST qt)
    list(APPEND headers ${VYX_PCH_GUI})
  endif()
  if("Widgets" IN_LIST qt)
    list(APPEND headers ${VYX_PCH_WIDGETS})
  endif()
  if(ARG_TESTS)
    list(APPEND headers ${VYX_PCH_TESTS})
    if("Test" IN_LIST qt)
      list(APPEND headers <QTest>)
    endif()
  endif()
  target_precompile_headers(${target} PRIVATE ${headers} ${ARG_EXTRA})
  set(${out} ON PARENT_SCOPE)
endfunction()

# Every test sees the Qt printers, so failures show texts instead of bytes. GCC reads a precompiled
# header only when it comes first, so a test program with one gets the printers in it; one without
# includes them by -include.
function(vyx_test_printers target)
  set(printers ${PROJECT_SOURCE_DIR}/testsupport/qt_printers.h)
  vyx_precompile_headers(${target} precompiled TESTS EXTRA ${printers})
  if(NOT precompiled)
    target_compile_options(${target} PRIVATE -include ${printers})
  endif()
endfunction()

# Expands globs relative to the current folder into a sorted file list.
# Library globs leave out the tests, fuzz and bench folders.
function(vyx_glob out)
  cmake_parse_arguments(ARG "LIBRARY" "" "PATTERNS" ${ARGN})
  set(files)
  foreach(pattern IN LISTS ARG_PATTERNS)
    file(GLOB matched CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${pattern}")
    list(APPEND files ${matched})
  endforeach()
  if(ARG_LIBRARY)
    list(FILTER files EXCLUDE REGEX "/(tests|fuzz|bench)/")
  endif()
  list(REMOVE_DUPLICATES files)
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# vyx_library(<target> [STATIC|SHARED] SOURCES <globs...> LINK <targets...>)
# Sources are given as globs relative to the current folder so that several
# people can add files to one subsystem without touching this file.
function(vyx_library target)
  cmake_parse_arguments(ARG "STATIC;SHARED" "" "SOURCES;LINK" ${ARGN})
  set(kind STATIC)
  if(ARG_SHARED)
    set(kind SHARED)
  endif()
  vyx_glob(files LIBRARY PATTERNS ${ARG_SOURCES})
  add_library(${target} ${kind} ${files})
  vyx_target_flags(${target})
  target_link_libraries(${target} PUBLIC ${ARG_LINK})
  vyx_precompile_headers(${target} precompiled)
  vyx_unity_build(${target})
  set_property(GLOBAL APPEND PROPERTY VYX_LAYER_TARGETS ${target})
endfunction()

# vyx_tests(<name> LABEL <label> SOURCES <globs...> LINK <targets...> [DISPLAY])
# One test program per subsystem; every GoogleTest suite becomes a CTest test
# <label>.<suite> with the subsystem's label. DISPLAY runs the program under Xvfb
# with Mesa's software OpenGL.
function(vyx_tests name)
  if(NOT VYX_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "DISPLAY" "LABEL" "SOURCES;LINK" ${ARGN})
  vyx_glob(files PATTERNS ${ARG_SOURCES})
  # A library whose first tests are still to come has no test program yet.
  if(NOT files)
    return()
  endif()
  add_executable(${name} ${files})
  vyx_target_flags(${name})
  # The test programs' own code is built for compile speed (about a fifth less time per file): the
  # libraries they test keep the build type's optimisation, and on x86-64 (SSE2, no contraction)
  # the optimisation level does not change a computed value.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo>:-Og>)
  target_link_libraries(${name} PRIVATE ${ARG_LINK} Qt6::Core GTest::gtest GTest::gtest_main)
  # What a linked library loads at run time (its VYX_RUNTIME_TARGET: data, language and report
  # libraries) is built with the program, also when the program is built alone.
  foreach(lib IN LISTS ARG_LINK)
    if(TARGET ${lib})
      get_target_property(runtime ${lib} VYX_RUNTIME_TARGET)
      if(runtime)
        add_dependencies(${name} ${runtime})
      endif()
    endif()
  endforeach()
  # Test data is read from the source tree (testsupport/test_data.h).
  target_compile_definitions(${name} PRIVATE VYX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  vyx_test_printers(${name})
  vyx_unity_build(${name} BATCH_SIZE ${VYX_TEST_UNITY_BATCH_SIZE})
  set(props LABELS ${ARG_LABEL})
  set(launcher "")
  if(ARG_DISPLAY)
    # tools/with-xvfb.sh runs the test on the X server CTest gives it from the resource "displays"
    # (tools/test.sh offers a pool of servers, one test on each at a time), else on the one of
    # DISPLAY, or else on one of its own that chooses a free display.
    find_program(XVFB Xvfb REQUIRED)
    set(launcher ${PROJECT_SOURCE_DIR}/tools/with-xvfb.sh)
    # A modal dialog nobody answers fails its test at once (testsupport/modal_dialogs.h); the
    # time-out only ends a suite that hangs all the same.
    list(APPEND props ENVIRONMENT LIBGL_ALWAYS_SOFTWARE=1 TIMEOUT 600 RESOURCE_GROUPS displays:1)
  endif()
  vyx_test_suites(${name} "${ARG_LABEL}." "${launcher}" "${props}")
endfunction()

# One CTest test per test suite of a GoogleTest program, named <prefix><suite>: the suites are
# listed when CTest starts, once the program is newer than its list (cmake/VyxTestSuites.cmake).
# Every test program also passes whole, in one process (tools/test-whole.sh).
function(vyx_test_suites name prefix launcher properties)
  set(dir ${CMAKE_CURRENT_BINARY_DIR})
  set(list_file "${dir}/${name}_suites.cmake")
  set(include_file "${dir}/${name}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(VYX_EXECUTABLE [==[$<TARGET_FILE:${name}>]==])
if(EXISTS \"\${VYX_EXECUTABLE}\")
  if(NOT EXISTS [==[${list_file}]==] OR
     NOT [==[${list_file}]==] IS_NEWER_THAN \"\${VYX_EXECUTABLE}\" OR
     NOT [==[${list_file}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")
    set(VYX_LAUNCHER [==[${launcher}]==])
    set(VYX_WORKING_DIR [==[${dir}]==])
    set(VYX_PREFIX [==[${prefix}]==])
    set(VYX_PROPERTIES [==[${properties}]==])
    set(VYX_OUTPUT [==[${list_file}]==])
    include([==[${PROJECT_SOURCE_DIR}/cmake/VyxTestSuites.cmake]==])
  endif()
  include([==[${list_file}]==])
else()
  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# vyx_fuzz(<name> LABEL <label> SOURCE <file> LINK <targets...> SEEDS <folders and files...> [RUNS <n>])
# A fuzz target defines LLVMFuzzerTestOneInput. It is linked with a driver of
# our own that starts from the seeds (folders, usually fuzz/seeds/<name>, and
# single files such as the good inputs of tests/data) and mutates them with a
# fixed random seed; the tests run a short run (RUNS, default 20000), and the
# program takes --runs N for long runs. Build with -DVYX_SANITIZE=ON to run it
# under AddressSanitizer; tools/fuzz.sh runs the targets under libFuzzer. The
# seed list is written to <build>/fuzz/<name>.seeds for that script.
function(vyx_fuzz name)
  if(NOT VYX_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "LABEL;SOURCE;RUNS" "LINK;SEEDS" ${ARGN})
  if(NOT ARG_RUNS)
    set(ARG_RUNS 20000)
  endif()
  if(NOT ARG_SEEDS)
    message(FATAL_ERROR "vyx_fuzz(${name}): give its seed folder (SEEDS fuzz/seeds/${name})")
  endif()
  if(VYX_LIBFUZZER)
    add_executable(${name} ${ARG_SOURCE})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    # The driver is compiled once for every fuzz target.
    if(NOT TARGET vyx_fuzz_driver)
      add_library(vyx_fuzz_driver STATIC ${PROJECT_SOURCE_DIR}/testsupport/fuzz_driver.cpp)
      vyx_target_flags(vyx_fuzz_driver)
    endif()
    add_executable(${name} ${ARG_SOURCE})
    target_link_libraries(${name} PRIVATE vyx_fuzz_driver)
  endif()
  vyx_target_flags(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  set(args --runs ${ARG_RUNS})
  set(manifest "")
  foreach(seed IN LISTS ARG_SEEDS)
    get_filename_component(path "${seed}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    # A folder of the build tree (the shipped data) is written by the build itself.
    string(FIND "${path}" "${CMAKE_BINARY_DIR}/" in_build)
    if(IS_DIRECTORY "${path}" OR in_build EQUAL 0)
      list(APPEND args --seeds "${path}")
    elseif(EXISTS "${path}")
      list(APPEND args "${path}")
    else()
      message(FATAL_ERROR "vyx_fuzz(${name}): no seed folder or file ${seed}")
    endif()
    string(APPEND manifest "${path}\n")
  endforeach()
  file(WRITE "${CMAKE_BINARY_DIR}/fuzz/${name}.seeds" "${manifest}")
  set_property(GLOBAL APPEND PROPERTY VYX_FUZZ_TARGETS ${name})
  if(VYX_LIBFUZZER)
    return() # run by tools/fuzz.sh
  endif()
  add_test(NAME ${ARG_LABEL}.fuzz.${name} COMMAND ${name} ${args})
  set_tests_properties(${ARG_LABEL}.fuzz.${name} PROPERTIES LABELS "${ARG_LABEL};fuzz" TIMEOUT 300)
endfunction()

# Records the direct dependencies of every library so that a test can hold them to the layer table
# (cmake/CheckLayers.cmake); a second test holds the includes of every library to the same table, and
# a third the format of every source. Small generated fixtures show that the tests refuse what they
# must refuse.
function(vyx_add_layer_check)
  get_property(targets GLOBAL PROPERTY VYX_LAYER_TARGETS)
  set(content "")
  foreach(t IN LISTS targets)
    string(APPEND content "${t}: $<JOIN:$<TARGET_PROPERTY:${t},LINK_LIBRARIES>,;>\n")
  endforeach()
  file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/layer_links.txt" CONTENT "${content}")
  set(check ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
  add_test(NAME architecture.layers
    COMMAND ${CMAKE_COMMAND} -DLINKS=${CMAKE_BINARY_DIR}/layer_links.txt -P ${check})
  add_test(NAME architecture.includes
    COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${CMAKE_SOURCE_DIR} -P ${check})
  set_tests_properties(architecture.layers architecture.includes PROPERTIES LABELS architecture)

  # Fixtures the checks must refuse: <case> <file of a small tree> <its text> <expected message>.
  set(fixtures "${CMAKE_BINARY_DIR}/architecture_fixtures")
  set(include_cases
    "engineering_includes_cad|engineering/timber/fixture.cpp|#include \"cad/gl/fixture_scene.h\"|engineering/timber/fixture.cpp may not include cad/gl/fixture_scene.h"
    "model_includes_language_internals|model/fixture.cpp|#include \"languages/text_table.h\"|model/fixture.cpp may not include languages/text_table.h"
    "calc_includes_app|modules/onrafter/calc/fixture.h|#include \"app/fixture_form.h\"|modules/onrafter/calc/fixture.h may not include app/fixture_form.h"
    "module_includes_other_calc|modules/facade/fixture.h|#include \"modules/onrafter/calc/fixture.h\"|modules/facade/fixture.h may not include modules/onrafter/calc/fixture.h"
    "timber_includes_onrafter|engineering/timber/fixture.h|#include \"engineering/onrafter/fixture.h\"|engineering/timber stands before engineering/onrafter"
    "project_includes_positions|model/project/fixture.cpp|#include \"model/positions/fixture.h\"|model/project stands before model/positions"
    "relative_include|engineering/units/fixture.cpp|#include \"fixture.cpp\"|engineering/units/fixture.cpp: \"fixture.cpp\" is written relative")
  foreach(case IN LISTS include_cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 file)
    list(GET fields 2 text)
    list(GET fields 3 expected)
    file(REMOVE_RECURSE "${fixtures}/${name}")
    file(WRITE "${fixtures}/${name}/${file}" "// Fixture of the layer test.\n${text}\n")
    add_test(NAME architecture.refuses.${name}
      COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${fixtures}/${name} -P ${check})
    set_tests_properties(architecture.refuses.${name} PROPERTIES
      LABELS architecture PASS_REGULAR_EXPRESSION "${expected}")
  endforeach()
  set(link_cases
    "engineering_links_cad|engineering: Qt6::Core,cad|engineering may not link cad"
    "unknown_target|fixture_library: Qt6::Core|fixture_library: not in the layer table")
  foreach(case IN LISTS link_cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 line)
    list(GET fields 2 expected)
    string(REPLACE "," ";" line "${line}")
    file(WRITE "${fixtures}/${name}.txt" "${line}\n")
    add_test(NAME architecture.refuses.${name}
      COMMAND ${CMAKE_COMMAND} -DLINKS=${fixtures}/${name}.txt -P ${check})
    set_tests_properties(architecture.refuses.${name} PROPERTIES
      LABELS architecture PASS_REGULAR_EXPRESSION "${expected}")
  endforeach()

  # The rule of the module calculations on fixed link lists: a calculation library that links QtGui
  # or the frame is refused, a forms library may link its own calculation library.
  set(layer_fixtures ${CMAKE_SOURCE_DIR}/cmake/layer_fixtures)
  add_test(NAME architecture.layers_refuse_gui_in_calc
    COMMAND ${CMAKE_COMMAND} -DLINKS=${layer_fixtures}/calc_links_forbidden.txt -P ${check})
  add_test(NAME architecture.layers_allow_calc_links
    COMMAND ${CMAKE_COMMAND} -DLINKS=${layer_fixtures}/calc_links_allowed.txt -P ${check})
  set_tests_properties(architecture.layers_refuse_gui_in_calc PROPERTIES LABELS architecture
    PASS_REGULAR_EXPRESSION "module_facade_calc may not link Qt6::Gui.*module_onrafter_calc may not link app")
  set_tests_properties(architecture.layers_allow_calc_links PROPERTIES LABELS architecture)

  # Every file the program writes goes through core/fileio: a check of the sources, and fixtures of
  # what it refuses (a QSaveFile, a QFile opened to write, a stream) and of what it lets be (a
  # buffer, a file read).
  set(writers ${CMAKE_SOURCE_DIR}/cmake/CheckWriters.cmake)
  add_test(NAME architecture.writers COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${CMAKE_SOURCE_DIR} -P ${writers})
  set_tests_properties(architecture.writers PROPERTIES LABELS architecture)
  set(head "// Fixture of the writer test.\n")
  file(REMOVE_RECURSE "${fixtures}/writers")
  file(WRITE "${fixtures}/writers/save_file/model/fixture.cpp" "${head}void f() { QSaveFile file(name)\; }\n")
  file(WRITE "${fixtures}/writers/file/app/fixture.cpp"
    "${head}QFile out(name)\;\nvoid f() { out.open(QIODevice::WriteOnly | QIODevice::Truncate)\; }\n")
  file(WRITE "${fixtures}/writers/stream/engineering/fixture.cpp" "${head}std::ofstream out(name)\;\n")
  file(WRITE "${fixtures}/writers/buffer_and_read/app/fixture.cpp"
    "${head}QBuffer out\;\nQFile in(name)\;\nvoid f() { out.open(QIODevice::WriteOnly)\; in.open(QIODevice::ReadOnly)\; }\n")
  foreach(case IN ITEMS "save_file|model/fixture.cpp: QSaveFile" "file|app/fixture.cpp: +out.open"
                        "stream|engineering/fixture.cpp: ofstream" "buffer_and_read|")
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 expected)
    add_test(NAME architecture.writers_${name}
      COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${fixtures}/writers/${name} -P ${writers})
    set_tests_properties(architecture.writers_${name} PROPERTIES LABELS architecture)
    if(NOT expected STREQUAL "")
      set_tests_properties(architecture.writers_${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
    endif()
  endforeach()

  # tools/install-deps.sh installs clang-format; without it the configuration stops rather than
  # leave the format test out.
  find_program(CLANG_FORMAT clang-format REQUIRED)
  add_test(NAME architecture.format
    COMMAND ${CMAKE_COMMAND} -DCLANG_FORMAT=${CLANG_FORMAT} -DSOURCE_ROOT=${CMAKE_SOURCE_DIR}
      -P ${CMAKE_SOURCE_DIR}/cmake/CheckFormat.cmake)
  set_tests_properties(architecture.format PROPERTIES LABELS architecture)
endfunction()
