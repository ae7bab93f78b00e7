# JUCE, compiled once into kivo_juce from a patched copy in the build tree.
set(KIVO_JUCE_MODULES_DIR /usr/share/juce/modules CACHE PATH "JUCE 7.0.5's modules")
set(KIVO_JUCE_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake/JUCE-7.0.5 CACHE PATH "JUCE's CMake support files")
set(KIVO_JUCEAIDE /usr/lib/x86_64-linux-gnu/juce/juceaide CACHE FILEPATH "JUCE's build tool")
set(KIVO_FST_DIR /usr/include/pluginterfaces/fst CACHE PATH "The free VST2 headers")
set(KIVO_VST2_SDK_DIR "" CACHE PATH "An official VST2 SDK, to use in place of the free headers")

function(kivo_patch_file file old new)
    file(READ ${file} text)
    string(FIND "${text}" "${old}" position)
    if(position EQUAL -1)
        message(FATAL_ERROR "${file} no longer holds: ${old}")
    endif()
    string(REPLACE "${old}" "${new}" text "${text}")
    file(WRITE ${file} "${text}")
endfunction()

set(juce_modules ${PROJECT_BINARY_DIR}/modules)
set(free_vst2 ${PROJECT_BINARY_DIR}/vst2)

# The copies are made afresh whenever this file, and so perhaps a patch, has changed.
file(SHA256 ${CMAKE_CURRENT_LIST_FILE} patch_state)
string(APPEND patch_state " ${KIVO_JUCE_MODULES_DIR} ${KIVO_FST_DIR} ${KIVO_VST2_SDK_DIR}")
if(NOT patch_state STREQUAL KIVO_PATCH_STATE)
    file(REMOVE_RECURSE ${juce_modules} ${free_vst2})
    file(COPY ${KIVO_JUCE_MODULES_DIR}/ DESTINATION ${juce_modules})
    # The VST3 client would allocate on every block.
    kivo_patch_file(${juce_modules}/juce_audio_processors/format_types/juce_VST3Common.h
        "const auto mapping = map[busIndex]" "const auto& mapping = map[busIndex]")
    # With a dialog open, the VST2 client would keep a closed editor for later, and then destroy it while its own
    # message thread paints it. The delay only serves dialogs that block, and ours never do.
    kivo_patch_file(${juce_modules}/juce_audio_plugin_client/VST/juce_VST_Wrapper.cpp
        "deleteEditor (true);" "deleteEditor (false);")
    # 32-bit MinGW would not compile.
    kivo_patch_file(${juce_modules}/juce_core/native/juce_win32_ComSmartPtr.h "(JUCE_MINGW && JUCE_32BIT) || " "")
    # No picture is a JPEG, so the plug-ins need not depend on libjpeg.
    kivo_patch_file(${juce_modules}/juce_graphics/juce_graphics.cpp "#include \"image_formats/juce_JPEGLoader.cpp\"" "")
    kivo_patch_file(${juce_modules}/juce_graphics/images/juce_ImageFileFormat.cpp "JPEGImageFormat jpg;" "")
    kivo_patch_file(${juce_modules}/juce_graphics/images/juce_ImageFileFormat.cpp "= &jpg;" "= nullptr;")

    if(NOT KIVO_VST2_SDK_DIR)
        file(COPY ${KIVO_FST_DIR}/ DESTINATION ${free_vst2}/pluginterfaces/vst2.x)
        # JUCE's VST2 host would overrun the heap.
        kivo_patch_file(${free_vst2}/pluginterfaces/vst2.x/fst.h "speakers[];" "speakers[8];")
        # Its authors' notes to themselves would drown real warnings.
        kivo_patch_file(${free_vst2}/pluginterfaces/vst2.x/fst.h "# warning document" "// document")
    endif()
    set(KIVO_PATCH_STATE "${patch_state}" CACHE INTERNAL "What the patched copies were made from")
endif()

# JUCE's package file rejects 32-bit targets, so its two CMake files are included directly.
add_executable(juce::juceaide IMPORTED)
set_target_properties(juce::juceaide PROPERTIES IMPORTED_LOCATION ${KIVO_JUCEAIDE})
include(${KIVO_JUCE_CMAKE_DIR}/JUCEModuleSupport.cmake)
include(${KIVO_JUCE_CMAKE_DIR}/JUCEUtils.cmake)
foreach(name core events data_structures graphics gui_basics gui_extra
             audio_basics audio_formats audio_processors audio_plugin_client)
    juce_add_module(${juce_modules}/juce_${name} ALIAS_NAMESPACE juce)
endforeach()

if(KIVO_VST2_SDK_DIR)
    juce_set_vst2_sdk_path(${KIVO_VST2_SDK_DIR})
else()
    juce_set_vst2_sdk_path(${free_vst2})
endif()

add_library(kivo_juce STATIC)
target_link_libraries(kivo_juce
    PRIVATE juce::juce_audio_processors juce::juce_audio_formats
    PUBLIC juce_vst2_sdk png z)
target_compile_definitions(kivo_juce
    PUBLIC JUCE_USE_CURL=0 JUCE_WEB_BROWSER=0 JUCE_USE_FLAC=0 JUCE_USE_OGGVORBIS=0
           JUCE_DISPLAY_SPLASH_SCREEN=0 JUCE_VST3_CAN_REPLACE_VST2=0 JUCE_MODAL_LOOPS_PERMITTED=1
           JUCE_PLUGINHOST_VST3=1 JUCE_PLUGINHOST_VST=1 FST_DONT_DEPRECATE_UNKNOWN
    INTERFACE $<TARGET_PROPERTY:kivo_juce,COMPILE_DEFINITIONS>)
target_include_directories(kivo_juce SYSTEM INTERFACE $<TARGET_PROPERTY:kivo_juce,INCLUDE_DIRECTORIES>)
