# Installs the build into a fresh prefix and checks that the program finds everything there: the
# program, its language and report libraries and data, the desktop entry, the icon and the
# project-file type.
# cmake -DBUILD_DIR=<build> -DPREFIX=<prefix> [-DKEEP=ON] -P check_install.cmake
# KEEP leaves the installation in place (tools/check-start.sh starts the program from it).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()
set(missing "")
foreach(file
    bin/VyxSkarvel
    share/vyx/lib/Lexpack.de_de.so share/vyx/lib/Lexpack.en_gb.so
    share/vyx/lib/Lexpack.fr_fr.so share/vyx/lib/Lexpack.es_ES.so
    share/vyx/lib/kw.print.so
    share/vyx/data/Timber.db share/vyx/data/Screws.db share/vyx/data/eurocode_deu.db
    share/vyx/images/textures/holz_horizontal.jpg share/vyx/images/textures/stahl.png
    share/applications/vyxskarvel.desktop
    share/mime/packages/vyxskarvel.xml
    share/icons/hicolor/scalable/apps/vyxskarvel.svg)
  if(NOT EXISTS "${PREFIX}/${file}")
    string(APPEND missing "  ${file}\n")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Not installed:\n${missing}")
endif()
# The type of project files is valid shared-mime-info and maps *.vyx to it.
find_program(UPDATE_MIME update-mime-database REQUIRED)
execute_process(COMMAND ${UPDATE_MIME} "${PREFIX}/share/mime" RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR errors MATCHES "rror")
  message(FATAL_ERROR "update-mime-database refused the project-file type: ${errors}")
endif()
file(READ "${PREFIX}/share/mime/globs2" globs)
if(NOT globs MATCHES "application/x-vyxskarvel-project:\\*\\.vyx")
  message(FATAL_ERROR "*.vyx is not mapped to the project-file type:\n${globs}")
endif()
if(NOT KEEP)
  file(REMOVE_RECURSE "${PREFIX}")
endif()
message(STATUS "The installation holds the program, its data and its desktop integration.")
