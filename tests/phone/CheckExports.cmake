# Fails unless the library's dynamic symbol table defines exactly the globals of the exports map.
# -DNM=... -DLIBRARY=... -DEXPORTS_MAP=...
execute_process(COMMAND ${NM} -D --defined-only --format=posix ${LIBRARY}
                OUTPUT_VARIABLE table RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} cannot read ${LIBRARY}")
endif()
string(REGEX REPLACE "\n$" "" table "${table}")
string(REPLACE "\n" ";" lines "${table}")
set(exported)
foreach(line IN LISTS lines)
    string(REGEX MATCH "^[^ ]+" symbol "${line}")
    list(APPEND exported ${symbol})
endforeach()
list(SORT exported)

file(READ ${EXPORTS_MAP} map)
string(REGEX MATCH "global:([^}]*)local:" globals "${map}")
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*;" intended "${CMAKE_MATCH_1}")
string(REPLACE ";;" ";" intended "${intended}")
list(TRANSFORM intended REPLACE ";$" "")
list(SORT intended)

if(NOT exported STREQUAL intended)
    set(extra ${exported})
    list(REMOVE_ITEM extra ${intended})
    set(missing ${intended})
    list(REMOVE_ITEM missing ${exported})
    message(FATAL_ERROR "${LIBRARY} exports the wrong symbols.\n  not meant to be exported: ${extra}\n"
                        "  missing: ${missing}")
endif()
list(LENGTH exported count)
message(STATUS "${count} symbols exported, as intended: ${exported}")
