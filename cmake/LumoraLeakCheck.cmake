# The environment of windowed runs in a sanitizer build (the smoke tests, scripts/run): leaks
# count as in every other test, except what the system's libraries keep until exit.
#
# SDL unloads the GL driver before the leak report is written, and frames of an unloaded library
# cannot be named, so the GL stack is preloaded: it then stays loaded to the end, what it keeps is
# still reachable, and cmake/lsan-third-party.supp can name the rest (D-Bus under X11). The
# sanitizer's runtime has to come first in that list. A library this machine lacks is left out.
# The list is given as LUMORA_GAME_PRELOAD, which the test scripts pass on to the game as
# LD_PRELOAD (the scripts themselves must not run under it); LUMORA_LEAK_PRELOAD is the same as
# LD_PRELOAD for a test that is the game's own program.
set(LUMORA_LEAK_CHECK_ENV
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan-third-party.supp:print_suppressions=0")
set(LUMORA_LEAK_PRELOAD "LD_PRELOAD=")
if(LUMORA_SANITIZE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
    OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(preload ${asan_runtime})
  foreach(name IN ITEMS libEGL.so.1 libEGL_mesa.so.0 libGLESv2.so.2 libGLX.so.0 libGLX_mesa.so.0
                        libGLdispatch.so.0 libglapi.so.0 libLLVM-15.so.1 dri/swrast_dri.so)
    find_file(lib_${name} ${name} PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE} /lib/${CMAKE_LIBRARY_ARCHITECTURE}
      NO_DEFAULT_PATH NO_CACHE)
    if(lib_${name})
      list(APPEND preload ${lib_${name}})
    endif()
  endforeach()
  list(JOIN preload ":" preload)
  list(APPEND LUMORA_LEAK_CHECK_ENV "LUMORA_GAME_PRELOAD=${preload}")
  set(LUMORA_LEAK_PRELOAD "LD_PRELOAD=${preload}")
endif()
# scripts/run reads the same settings.
list(JOIN LUMORA_LEAK_CHECK_ENV "\n" leak_env_lines)
file(WRITE ${CMAKE_BINARY_DIR}/leak-check.env "${leak_env_lines}\n")
