# Writes OUT/NAME.wav, `murvello-lab decode` of each sound NAME in SOUNDS.
file(MAKE_DIRECTORY ${OUT})
file(GLOB sounds RELATIVE ${SOUNDS} ${SOUNDS}/made-*)
foreach(name ${sounds})
  execute_process(COMMAND ${LAB} decode ${SOUNDS}/${name} --out ${OUT}/${name}.wav
                  OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "murvello-lab decode ${name} failed")
  endif()
endforeach()
