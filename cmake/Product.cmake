set(KIVO_ONLY_PRODUCTS "" CACHE STRING "The products to build; if empty, all")
set(KIVO_FORMATS VST3 VST CACHE STRING "The plug-in formats to build")

set(KIVO_PLUGINS_DIR ${PROJECT_BINARY_DIR}/plugins)
add_custom_target(plugins)

# kivo_add_resources(<target> <namespace> <file>...): byte arrays of the files, declared in <target>.h.
function(kivo_add_resources target namespace)
    juce_add_binary_data(${target} NAMESPACE ${namespace} HEADER_NAME ${target}.h SOURCES ${ARGN})
    # JUCE leaves out the dependency on the files themselves.
    add_custom_command(APPEND DEPENDS ${ARGN}
        OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_${target}/JuceLibraryCode/BinaryData1.cpp)
endfunction()

# Links one format of a product into KIVO_PLUGINS_DIR. A VST3 is one file on Windows, and a folder on Linux.
function(kivo_deliver name format)
    set(plugin ${name}_${format})
    set(folder ${KIVO_PLUGINS_DIR})
    if(NOT WIN32)
        target_link_options(${plugin} PRIVATE
            -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map -Wl,--no-undefined)
        if(format STREQUAL VST3)
            string(APPEND folder /${name}.vst3/Contents/${CMAKE_SYSTEM_PROCESSOR}-linux)
        endif()
    endif()

    target_link_options(${plugin} PRIVATE $<$<CONFIG:Release>:-s>)
    set_target_properties(${plugin} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${folder})
    add_dependencies(plugins ${plugin})
endfunction()

# kivo_add_product(<Name> CODE <four characters>), called from products/<name>/.
#
# The folder's sources become the library kivo_<name>, which the tests link too; the files in resources/<name>/
# become kivo::<name>::resources, declared in <name>_resources.h; and Plugin.cpp becomes the two plug-ins.
function(kivo_add_product name)
    if(KIVO_ONLY_PRODUCTS AND NOT name IN_LIST KIVO_ONLY_PRODUCTS)
        return()
    endif()

    cmake_parse_arguments(PARSE_ARGV 1 arg "" CODE "")
    string(TOLOWER ${name} id)
    set_property(GLOBAL APPEND PROPERTY KIVO_PRODUCTS ${name})

    kivo_add_library(kivo_${id} ${CMAKE_CURRENT_SOURCE_DIR} EXCLUDE Plugin.cpp)
    target_link_libraries(kivo_${id} PUBLIC kivo_framework)

    file(GLOB resources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/${id}/*)
    if(resources)
        kivo_add_resources(${id}_resources kivo::${id}::resources ${resources})
        target_link_libraries(kivo_${id} PUBLIC ${id}_resources)
    endif()

    juce_add_plugin(${name}
        PRODUCT_NAME ${name}
        COMPANY_NAME "KIVO Audio"
        BUNDLE_ID com.kivoaudio.${id}
        PLUGIN_MANUFACTURER_CODE K1vo
        PLUGIN_CODE ${arg_CODE}
        FORMATS ${KIVO_FORMATS}
        VST3_CATEGORIES Fx
        VST2_CATEGORY kPlugCategEffect)
    target_sources(${name} PRIVATE Plugin.cpp)
    target_link_libraries(${name} PUBLIC kivo_${id})

    foreach(format IN LISTS KIVO_FORMATS)
        kivo_deliver(${name} ${format})
    endforeach()
endfunction()
