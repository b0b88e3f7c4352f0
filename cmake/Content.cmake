# Generated content: every target output lands in ${VP_GEN_ASSETS_DIR}.
#   assets/art/<atlas>/**/*.svg   -> art_png/<atlas>/... -> Atlases/<atlas>.png + .json
#   assets/art/backgrounds/*.svg  -> Textures/<name>.png  (not packed: repeating textures)
#   assets/art/textures/*.svg     -> Textures/<name>.png  (same rule)
#   assets/sounds/fx/*.sfx        -> Sounds/<name>.wav
#   assets/sounds/music/*.mus     -> Music/<name>.wav
#   assets/Languages/<i>/Flag.svg -> Languages/<i>/Flag.png
#   DejaVu Sans (regular, bold)   -> Fonts/
# One SVG user unit is one pixel (rsvg-convert at its default 96 dpi, no zoom).
set(VP_ART_DIR ${VP_ASSETS_DIR}/art)
set(VP_ART_PNG_DIR ${CMAKE_BINARY_DIR}/art_png)
set(VP_UNPACKED_ART_FOLDERS backgrounds textures)
set(vp_content_outputs)

function(vp_rasterise svg png)
  get_filename_component(dir ${png} DIRECTORY)
  file(RELATIVE_PATH rel ${CMAKE_BINARY_DIR} ${png})
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${RSVG_CONVERT} --format=png --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Rasterising ${rel}"
    VERBATIM)
endfunction()

file(GLOB vp_art_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${VP_ART_DIR}/*)
foreach(folder ${vp_art_folders})
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  get_filename_component(atlas ${folder} NAME)
  file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${folder}/*.svg)
  if(NOT svgs)
    continue()
  endif()
  list(SORT svgs)
  if(atlas IN_LIST VP_UNPACKED_ART_FOLDERS)
    foreach(svg ${svgs})
      get_filename_component(name ${svg} NAME_WE)
      set(png ${VP_GEN_ASSETS_DIR}/Textures/${name}.png)
      vp_rasterise(${svg} ${png})
      list(APPEND vp_content_outputs ${png})
    endforeach()
    continue()
  endif()
  set(names)
  set(pngs)
  foreach(svg ${svgs})
    file(RELATIVE_PATH rel ${folder} ${svg})
    string(REGEX REPLACE "\\.svg$" "" name ${rel})
    set(png ${VP_ART_PNG_DIR}/${atlas}/${name}.png)
    vp_rasterise(${svg} ${png})
    list(APPEND names ${name})
    list(APPEND pngs ${png})
  endforeach()
  set(out_png ${VP_GEN_ASSETS_DIR}/Atlases/${atlas}.png)
  set(out_json ${VP_GEN_ASSETS_DIR}/Atlases/${atlas}.json)
  add_custom_command(OUTPUT ${out_png} ${out_json}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VP_GEN_ASSETS_DIR}/Atlases
    COMMAND atlas_packer --svg-root ${folder} --png-root ${VP_ART_PNG_DIR}/${atlas}
            --out-png ${out_png} --out-json ${out_json} ${names}
    DEPENDS atlas_packer ${pngs} ${svgs}
    COMMENT "Packing atlas ${atlas}"
    VERBATIM)
  list(APPEND vp_content_outputs ${out_png} ${out_json})
endforeach()

# Each language's flag (Languages/<i>/Flag.svg) next to its texts, as Languages/<i>/Flag.png.
file(GLOB vp_flags CONFIGURE_DEPENDS ${VP_ASSETS_DIR}/Languages/*/Flag.svg)
foreach(svg ${vp_flags})
  file(RELATIVE_PATH rel ${VP_ASSETS_DIR} ${svg})
  string(REGEX REPLACE "\\.svg$" ".png" rel ${rel})
  vp_rasterise(${svg} ${VP_GEN_ASSETS_DIR}/${rel})
  list(APPEND vp_content_outputs ${VP_GEN_ASSETS_DIR}/${rel})
endforeach()

# Sounds and music from their text sources.
foreach(kind fx music)
  if(kind STREQUAL "fx")
    set(ext sfx)
    set(dest Sounds)
  else()
    set(ext mus)
    set(dest Music)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${VP_ASSETS_DIR}/sounds/${kind}/*.${ext})
  list(SORT srcs)
  foreach(src ${srcs})
    get_filename_component(name ${src} NAME_WE)
    set(wav ${VP_GEN_ASSETS_DIR}/${dest}/${name}.wav)
    add_custom_command(OUTPUT ${wav}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VP_GEN_ASSETS_DIR}/${dest}
      COMMAND sound_synth ${src} ${wav}
      DEPENDS sound_synth ${src}
      COMMENT "Synthesising ${dest}/${name}.wav"
      VERBATIM)
    list(APPEND vp_content_outputs ${wav})
  endforeach()
endforeach()

# Fonts: DejaVu Sans covers Latin with Vietnamese diacritics.
set(VP_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder holding DejaVuSans.ttf (fonts-dejavu-core)")
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${VP_FONT_DIR}/${font})
    message(FATAL_ERROR "${VP_FONT_DIR}/${font} is missing: install fonts-dejavu-core (scripts/setup.sh)")
  endif()
  set(out ${VP_GEN_ASSETS_DIR}/Fonts/${font})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VP_GEN_ASSETS_DIR}/Fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VP_FONT_DIR}/${font} ${out}
    DEPENDS ${VP_FONT_DIR}/${font}
    COMMENT "Copying Fonts/${font}"
    VERBATIM)
  list(APPEND vp_content_outputs ${out})
endforeach()

add_custom_target(vp_content ALL DEPENDS ${vp_content_outputs})
