# All pictures of the game are drawn by tools/artgen at build time, at every density, and compiled
# in as resources.
# brenmoor_add_artwork(<target>) builds the generator, runs it whenever its sources change and
# adds the pictures to <target> under :/pictures, :/icons and :/cursors.

function(brenmoor_artwork_files out_var)
  # The picture store's pictures are the ones its list names; the program reads the same list.
  set(list_file ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../resources/art/store-pictures.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
  file(STRINGS ${list_file} store_names)
  list(TRANSFORM store_names PREPEND pictures/ OUTPUT_VARIABLE names)
  list(APPEND names
    pictures/about/ImageNameR pictures/about/ImageNameE
    pictures/about/ImNamR pictures/about/ImNamE pictures/about/Image1
    icons/brenmoor cursors/ruka)
  # Every picture at each density that tools/artgen draws (its `densities`), named the way Qt's
  # loaders recognise a density: <name>.png, <name>@2x.png, ...
  set(files)
  foreach(density 1 2 3)
    set(suffix .png)
    if(NOT density EQUAL 1)
      set(suffix @${density}x.png)
    endif()
    list(TRANSFORM names APPEND ${suffix} OUTPUT_VARIABLE density_files)
    list(APPEND files ${density_files})
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

function(brenmoor_add_artwork target)
  if(NOT TARGET brenmoor_artgen)
    add_subdirectory(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/artgen ${CMAKE_BINARY_DIR}/tools/artgen)
  endif()

  set(out_dir ${CMAKE_BINARY_DIR}/artwork)
  brenmoor_artwork_files(files)
  list(TRANSFORM files PREPEND ${out_dir}/ OUTPUT_VARIABLE outputs)

  add_custom_command(
    OUTPUT ${outputs}
    COMMAND brenmoor_artgen ${out_dir}
    DEPENDS brenmoor_artgen
    COMMENT "Drawing the card, about-box, icon and cursor pictures"
    VERBATIM)
  add_custom_target(brenmoor_artwork DEPENDS ${outputs})

  # Static libraries would drop resources nobody references; a target-based qt_add_resources puts
  # them in object files that every executable linking <target> takes in whole.
  qt_add_resources(${target} brenmoor_artwork_resources
    PREFIX /
    BASE ${out_dir}
    FILES ${outputs}
    OUTPUT_TARGETS artwork_objects)
  add_dependencies(${target} brenmoor_artwork)
  foreach(object_target IN LISTS artwork_objects)
    add_dependencies(${object_target} brenmoor_artwork)
  endforeach()
endfunction()
