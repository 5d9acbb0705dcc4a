# Plays the demo headless twice, drawn by the GLES renderer and by SDL's OpenGL ES renderer, and compares
# their screenshots (CompareScreenshots.cpp).
foreach(renderer IN ITEMS gles sdl)
    set(folder ${OUTPUT}/${renderer})
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_RENDER_DRIVER=opengles2 SDL_VIDEODRIVER=offscreen
                            SDL_AUDIODRIVER=dummy
                            ${RUNNER} --headless --renderer ${renderer} --seed 1 --assets ${ASSETS}
                            --photo-dir photos --script ${SCRIPT}
                    WORKING_DIRECTORY ${folder} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the demo drawn by ${renderer} ended with ${status}: ${errors}")
    endif()
endforeach()
execute_process(COMMAND ${COMPARE} ${OUTPUT}/gles ${OUTPUT}/sdl RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the GLES renderer's screenshots differ from SDL's")
endif()
