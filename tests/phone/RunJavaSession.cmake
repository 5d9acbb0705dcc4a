# Runs one Java host session with an empty photo folder, under the VM's JNI checks; fails when the
# session fails or the VM reports a misuse of JNI. With -DSOUND=FILE the library's sound is rendered
# into FILE (VELVIRA_AUDIO_CAPTURE) instead of a sound device.
# -DJAVA=... -DCLASS_PATH=... -DMAIN_CLASS=... -DLIBRARY=... -DASSETS=... -DPHOTOS=... -DSURFACE=... (the
# tests' EGL surface library) [-DSOUND=...]
file(REMOVE_RECURSE ${PHOTOS})
file(MAKE_DIRECTORY ${PHOTOS})
set(capture)
if(SOUND)
    file(REMOVE ${SOUND})
    set(capture ${CMAKE_COMMAND} -E env VELVIRA_AUDIO_CAPTURE=${SOUND})
endif()
execute_process(COMMAND ${capture} ${JAVA} -Xcheck:jni -cp ${CLASS_PATH} ${MAIN_CLASS} ${LIBRARY} ${ASSETS} ${PHOTOS}
                        ${SURFACE}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
message("${out}${err}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${MAIN_CLASS} failed (${status})")
endif()
if(err MATCHES "(WARNING|FATAL ERROR) in native method")
    message(FATAL_ERROR "the Java VM found a misuse of JNI in ${LIBRARY}")
endif()
