# The typefaces of framework/editor/Fonts.h. Each is a library of its own, so a plug-in carries only those it uses.
#
# Windows finds an embedded face by the first full name in its file, and silently takes another face unless that is
# also one of its Windows names. It is for these four; check before changing one.
set(KIVO_FONTS_DIR /usr/share/fonts CACHE PATH "Where Debian's font packages keep their files")

function(kivo_embed_font target face file)
    if(NOT EXISTS ${KIVO_FONTS_DIR}/${file})
        message(FATAL_ERROR "${file} is not in KIVO_FONTS_DIR (${KIVO_FONTS_DIR})")
    endif()
    kivo_add_resources(${face}_face kivo::fonts::${face}_face ${KIVO_FONTS_DIR}/${file})
    target_link_libraries(${target} PUBLIC ${face}_face)
endfunction()

function(kivo_embed_fonts target)
    kivo_embed_font(${target} geometric opentype/league-spartan/LeagueSpartan-Medium.otf)
    kivo_embed_font(${target} rounded truetype/quicksand/Quicksand-Medium.ttf)
    kivo_embed_font(${target} label opentype/inter/Inter-Medium.otf)
    kivo_embed_font(${target} segment truetype/dseg/DSEG14Classic-Regular.ttf)
endfunction()
