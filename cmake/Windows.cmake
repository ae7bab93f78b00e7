# What a build for Windows needs beyond one for Linux.
enable_language(RC)

# Only the system's own DLLs are imported, and entry points keep their plain names.
add_link_options(-static -Wl,--kill-at)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The same arithmetic as in 64 bits. SSE2 wants 16-byte alignment, which GCC takes for granted, whereas 32-bit
    # Windows aligns the stack to 4 bytes and the heap to 8.
    add_compile_options(-msse2 -mfpmath=sse -mstackrealign $<$<COMPILE_LANGUAGE:CXX>:-faligned-new=8>)
endif()

# Debian has zlib for MinGW, but libpng only as source.
set(KIVO_LIBPNG_DIR "" CACHE PATH "libpng 1.6's sources; if empty, Debian's are fetched")
set(libpng ${KIVO_LIBPNG_DIR})
if(NOT libpng)
    set(libpng ${PROJECT_SOURCE_DIR}/build/downloads/libpng)
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch libpng COMMAND_ERROR_IS_FATAL ANY)
endif()

configure_file(${libpng}/scripts/pnglibconf.h.prebuilt libpng/pnglibconf.h COPYONLY)
file(GLOB libpng_sources ${libpng}/png*.c)
list(FILTER libpng_sources EXCLUDE REGEX "/pngtest\\.c$")
add_library(png STATIC ${libpng_sources})
target_include_directories(png SYSTEM PUBLIC ${libpng} ${PROJECT_BINARY_DIR}/libpng)
target_link_libraries(png PUBLIC z)
