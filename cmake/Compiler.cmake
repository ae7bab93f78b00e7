# Language, code generation and warnings.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The two math flags change no result. They let sqrt be one instruction and loops with comparisons be vectorised.
add_compile_options(-ffunction-sections -fdata-sections -fno-math-errno -fno-trapping-math)
add_link_options(-Wl,--gc-sections)

option(KIVO_WARNINGS_AS_ERRORS "Fail the build on a warning in our own code" ON)

find_program(KIVO_CCACHE ccache)
if(KIVO_CCACHE)
    # With a base folder, checkouts in different places share their cache entries.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${KIVO_CCACHE})
endif()

# Marks a target as our own code: includes start at the root, and warnings are on.
function(kivo_configure_target target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${KIVO_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()

# kivo_add_library(<target> <folder> [EXCLUDE <file name>]): a static library of every source below the folder.
function(kivo_add_library target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" EXCLUDE "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "/${arg_EXCLUDE}$")
    endif()
    add_library(${target} STATIC ${sources})
    kivo_configure_target(${target})
endfunction()
