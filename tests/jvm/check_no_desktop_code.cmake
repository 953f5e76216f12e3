# Fails when LIBRARY holds desktop code: anything of the desktop program's namespace, the script
# parser, the helper programs it starts, SDL. Reads every symbol (`nm -C`, local ones included),
# so it holds for hidden symbols too.
execute_process(COMMAND nm -C ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR listing STREQUAL "")
  message(FATAL_ERROR "nm could not read the symbols of ${LIBRARY} (stripped?)")
endif()
string(REGEX MATCHALL "[^\n]*(desktop::|parseScript\\(|ChildPrograms|SDL_)[^\n]*" found "${listing}")
if(found)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR "the phone library holds desktop code:\n  ${found}")
endif()
