# torvex_layer(<target> <folder>): a static library for the sources of one layer. Its include
# root holds only a link to its own folder; the include roots of the layers below come with the
# libraries it links, so a layer finds the headers of those layers and of no other.
function(torvex_layer target folder)
  add_library(${target} STATIC)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
