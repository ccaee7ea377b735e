# The browser build (emscripten): its libraries are static builds that scripts/build-web makes
# from Debian's source packages, imported here under the names the desktop build finds them by.

set(QUELVARIS_WEB_PREFIX "" CACHE PATH "Folder of the browser build's libraries (scripts/build-web makes it)")
if(NOT IS_DIRECTORY "${QUELVARIS_WEB_PREFIX}/lib")
  message(FATAL_ERROR "QUELVARIS_WEB_PREFIX must name the library folder that scripts/build-web makes")
endif()

# Tasks hand over to the task that awaited them by a tail call, which WebAssembly makes only
# with its tail-call feature (browsers from 2023 on).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# Its libc++ has only the experimental coroutine header (coroutine_compat.hpp), which clang 14
# calls deprecated at every co_await.
add_compile_options(-Wno-deprecated-experimental-coroutine)

function(quelvaris_web_import target)
  cmake_parse_arguments(ARG "" "" "LIBRARIES;INCLUDES" ${ARGN})
  set(files)
  foreach(name IN LISTS ARG_LIBRARIES)
    set(file "${QUELVARIS_WEB_PREFIX}/lib/lib${name}.a")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${file} is missing: scripts/build-web builds it")
    endif()
    list(APPEND files "${file}")
  endforeach()
  set(includes)
  foreach(folder IN LISTS ARG_INCLUDES)
    list(APPEND includes "${QUELVARIS_WEB_PREFIX}/${folder}")
  endforeach()
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${files}"
    INTERFACE_INCLUDE_DIRECTORIES "${includes}")
endfunction()

# Libraries that use others come first: static libraries link in that order.
quelvaris_web_import(SDL2::SDL2 LIBRARIES SDL2 INCLUDES include include/SDL2)
quelvaris_web_import(PkgConfig::SDL2_TTF LIBRARIES SDL2_ttf harfbuzz freetype INCLUDES include/SDL2)
quelvaris_web_import(SDL2_image::SDL2_image LIBRARIES SDL2_image INCLUDES include/SDL2)
quelvaris_web_import(box2d::box2d LIBRARIES box2d INCLUDES include)
quelvaris_web_import(nlohmann_json::nlohmann_json INCLUDES include)
quelvaris_web_import(PkgConfig::UTF8PROC LIBRARIES utf8proc INCLUDES include)

# The page: html, js, wasm, and a data file with the translations and the fonts at the paths the
# desktop build reads them from.
function(quelvaris_web_page target)
  set(web ${CMAKE_SOURCE_DIR}/engine/platform/web)
  set(fonts
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
    /usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf)
  # SHELL: keeps the repeated option from being merged into one.
  set(preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
  foreach(font IN LISTS fonts)
    if(NOT EXISTS "${font}")
      message(FATAL_ERROR "${font} is missing: scripts/build-web installs Debian's font packages")
    endif()
    list(APPEND preload "SHELL:--preload-file ${font}@${font}")
  endforeach()
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -lidbfs.js
    # The browser test reads the game's state through its hook and the save folder through FS.
    "-sEXPORTED_FUNCTIONS=['_main','_quelvaris_test_state']"
    "-sEXPORTED_RUNTIME_METHODS=['ccall','FS']"
    # Without emscripten's own SDL port nothing else pulls in what SDL's audio calls; the names
    # start with $, which the build tools would expand, so they come from a file.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library_functions.json"
    # Debian's emscripten has no html minifier.
    -sMINIFY_HTML=0
    --shell-file "${web}/shell.html"
    --pre-js "${web}/persistent_storage.js"
    ${preload})
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${web}/shell.html" "${web}/persistent_storage.js" "${web}/library_functions.json" ${assets})
endfunction()
