# Fails when a source of the frame changes memory protection or patches machine code: Qt's
# translators carry the widget texts, nothing rewrites a running routine.
# cmake -DAPP_DIR=<app folder> -P check_no_code_patching.cmake
file(GLOB_RECURSE sources "${APP_DIR}/*.cpp" "${APP_DIR}/*.h")
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "mprotect|VirtualProtect|FlushInstructionCache|PROT_EXEC|__builtin___clear_cache")
  if(lines)
    string(APPEND found "  ${source}\n")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "Code that changes memory protection or patches code:\n${found}")
endif()
