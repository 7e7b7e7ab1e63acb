# The Windows build: cross-built with MinGW-w64 against Qt and the image
# libraries built for it (scripts/windows/). Qt has no Multimedia there: the
# sounds go through Windows' own player.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Test)

# The static image libraries, found where `make windows` unpacked them.
set(ZELVO_IMAGE_LIBS "" CACHE PATH "The image libraries built for MinGW (include/, lib/)")
if(NOT ZELVO_IMAGE_LIBS)
  message(FATAL_ERROR "Set ZELVO_IMAGE_LIBS to the unpacked image-libs-mingw folder")
endif()
foreach(pair "JPEG|jpeg" "TIFF|tiff" "GIF|gif")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 package)
  list(GET pair 1 lib)
  set(${package}_INCLUDE_DIR ${ZELVO_IMAGE_LIBS}/include CACHE PATH "")
  set(${package}_LIBRARY ${ZELVO_IMAGE_LIBS}/lib/lib${lib}.a CACHE FILEPATH "")
endforeach()
find_package(JPEG REQUIRED)
find_package(TIFF REQUIRED)
find_package(GIF REQUIRED)
# A static libtiff needs what it was built with: the jpeg above and zlib.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
set_property(TARGET TIFF::TIFF APPEND PROPERTY INTERFACE_LINK_LIBRARIES JPEG::JPEG ZLIB::ZLIB)

# The resources are painted by the generator built for this machine.
set(ZELVO_HOST_RESGEN "" CACHE FILEPATH "zelvo_resgen built for the build machine")
if(NOT EXISTS "${ZELVO_HOST_RESGEN}")
  message(FATAL_ERROR "Set ZELVO_HOST_RESGEN to a zelvo_resgen built for this machine")
endif()

# The generator's Windows copy is named in resources/ but never built: it
# runs on this machine. Its Qt Multimedia is a name with nothing behind it.
add_library(Qt6::Multimedia INTERFACE IMPORTED)

# What rcc packs is unpacked by this Qt, which has zlib but no zstd.
set(ZELVO_RCC_OPTIONS --compress-algo zlib)

# No sanitizers on MinGW, and the tests are the Windows ones (tests/windows).
set(ZELVO_SANITIZE OFF CACHE BOOL "" FORCE)
set(ZELVO_TESTS OFF CACHE BOOL "" FORCE)
option(ZELVO_WINDOWS_TESTS "Build the test programs for Windows" ON)

# One program with no console, its runtime taken from the DLLs beside it.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
enable_language(RC)
