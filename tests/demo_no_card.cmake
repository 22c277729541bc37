# The demo on a device directory without a card, an empty one and one that is
# not there (a mistyped $ZOR_DEVICE_DIR): it fails and names the directory.
#   cmake -DDEMO=<demo> -DWORK=<scratch folder> -P demo_no_card.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/empty)
foreach(dir ${WORK}/empty ${WORK}/absent)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ZOR_DEVICE_DIR=${dir} ${DEMO}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(result EQUAL 0)
    message(FATAL_ERROR "the demo passed without a card in ${dir}:\n${out}${err}")
  endif()
  string(FIND "${err}" "demo: no card found in ${dir}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the demo did not name ${dir}:\n${out}${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
