# The web build: the same targets compiled by Debian's emscripten (emcmake cmake, scripts/web).
# Its cache is frozen and cannot download ports, so SDL, libpng, libjpeg, zlib, pugixml and Box2D
# do not exist here; the engine's seams take the header-only libraries (stb, rapidxml,
# nlohmann-json) and the page's JavaScript instead (engine/CMakeLists.txt, docs/web.md).
set(TESSALUNA_TESTS OFF CACHE BOOL "The tests are native programs" FORCE)
set(TESSALUNA_BENCH OFF CACHE BOOL "The benchmarks are native programs" FORCE)
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O3 -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-O3 -DNDEBUG")
# The renderer's vector spans use the wasm SIMD unit; every browser the game targets has it.
add_compile_options(-msimd128)
add_link_options(-msimd128)

# Debian's header-only libraries, seen through a folder of links: /usr/include itself also holds
# the host's C library headers, which are not emscripten's.
set(web_headers ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(library nlohmann stb rapidxml)
  if(NOT IS_DIRECTORY /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/setup-web (nlohmann-json3-dev, libstb-dev, librapidxml-dev)")
  endif()
  file(CREATE_LINK /usr/include/${library} ${web_headers}/${library} SYMBOLIC)
endforeach()
add_library(tessaluna_web_headers INTERFACE)
target_include_directories(tessaluna_web_headers SYSTEM INTERFACE ${web_headers})
add_library(nlohmann_json::nlohmann_json ALIAS tessaluna_web_headers)

# What the engine's seams link in the web build.
set(TESSALUNA_LIB_ZLIB)
set(TESSALUNA_LIB_PICTURES tessaluna_web_headers)
set(TESSALUNA_LIB_XML tessaluna_web_headers)
set(TESSALUNA_LIB_STB tessaluna_web_headers)
set(TESSALUNA_LIB_SDL)
set(TESSALUNA_LIB_PHYSICS)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)  # one static program, no shared library
# No SDL: the window is the page's canvas, the sound device its Web Audio.
set(TESSALUNA_SDL OFF CACHE BOOL "The web build has no SDL" FORCE)
# No threads either (that would need shared memory and cross-origin isolation in the page): the
# renderer's pool stays empty, pictures are decoded when they are taken.
add_library(Threads::Threads INTERFACE IMPORTED)
