# The software GL driver loads LLVM when the first window opens, and LLVM's thread-locals then lie
# in a block on the heap. This compiler's leak checker guesses the bounds of such a block from the
# 16 bytes before it whenever it starts 16 bytes past a page, reads garbage there, and crashes at
# exit (depending only on where the heap happens to put it). A library loaded with the program
# keeps its thread-locals in the static block, which the checker reads right, so the driver's
# thread-local libraries are made a direct dependency of whatever links the driver.
find_file(LUMORA_GL_DRIVER swrast_dri.so PATH_SUFFIXES dri
          PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE} /usr/lib64 /usr/lib)
if(LUMORA_GL_DRIVER AND CMAKE_READELF)
  execute_process(COMMAND ${CMAKE_READELF} -d ${LUMORA_GL_DRIVER} OUTPUT_VARIABLE driver_dynamic)
  string(REGEX MATCHALL "\\[libLLVM[^]]*\\]" driver_llvm "${driver_dynamic}")
  foreach(name ${driver_llvm})
    string(REGEX REPLACE "^\\[(.*)\\]$" "\\1" name ${name})
    find_library(LUMORA_GL_DRIVER_${name} ${name})
    if(LUMORA_GL_DRIVER_${name})
      target_link_libraries(lumora_driver INTERFACE -Wl,--push-state,--no-as-needed
                                                    ${LUMORA_GL_DRIVER_${name}} -Wl,--pop-state)
    endif()
  endforeach()
endif()
