# Runs one Java host session with an empty photo folder, under the VM's JNI checks; fails when the
# session fails or the VM reports a misuse of JNI. The session is also given a zip archive holding the
# asset pack at assets/pack, as an application's package holds it (pictures stored, the rest deflated),
# and each line it prints as "expect-log: TEXT" must be in the library's log. With -DSOUND=FILE the
# library's sound is rendered into FILE (VELVIRA_AUDIO_CAPTURE) instead of a sound device.
# -DJAVA=... -DCLASS_PATH=... -DMAIN_CLASS=... -DLIBRARY=... -DASSETS=... -DPHOTOS=... -DPACKAGE=... -DZIP=...
# -DSURFACE=... (the tests' EGL surface library) [-DSOUND=...]
file(REMOVE_RECURSE ${PHOTOS} ${PACKAGE} ${PACKAGE}.d)
file(MAKE_DIRECTORY ${PHOTOS} ${PACKAGE}.d/assets)
file(CREATE_LINK ${ASSETS} ${PACKAGE}.d/assets/pack SYMBOLIC)
execute_process(COMMAND ${ZIP} -q -r -n .png ${PACKAGE} assets WORKING_DIRECTORY ${PACKAGE}.d
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot pack ${ASSETS} into ${PACKAGE}")
endif()
set(capture)
if(SOUND)
    file(REMOVE ${SOUND})
    set(capture ${CMAKE_COMMAND} -E env VELVIRA_AUDIO_CAPTURE=${SOUND})
endif()
# A host that loads the library by name (System.loadLibrary) finds it in its folder.
get_filename_component(library_folder ${LIBRARY} DIRECTORY)
execute_process(COMMAND ${capture} ${JAVA} -Xcheck:jni -Djava.library.path=${library_folder} -cp ${CLASS_PATH} ${MAIN_CLASS} ${LIBRARY} ${ASSETS} ${PHOTOS} ${PACKAGE}
                        ${SURFACE}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
message("${out}${err}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${MAIN_CLASS} failed (${status})")
endif()
if(err MATCHES "(WARNING|FATAL ERROR) in native method")
    message(FATAL_ERROR "the Java VM found a misuse of JNI in ${LIBRARY}")
endif()
string(REGEX MATCHALL "expect-log: [^\n]*" expected "${out}")
foreach(line IN LISTS expected)
    string(REPLACE "expect-log: " "" text "${line}")
    string(FIND "${err}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the library's log lacks \"${text}\"")
    endif()
endforeach()
