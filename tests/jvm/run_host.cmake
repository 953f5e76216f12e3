# Runs the Java test host of one VARIANT (JAVA, LIBRARY_DIR, CLASSES, ASSETS, DATA; PRELOAD names
# the sanitizer runtime a sanitized library needs loaded first) and fails unless it exits 0, its
# output holds every pattern of EXPECT (a |-list) and no sanitizer report.
set(command ${JAVA} -Xcheck:jni -Djava.library.path=${LIBRARY_DIR} -cp ${CLASSES} org.tessaluna.HostTest
            ${VARIANT} ${ASSETS} ${DATA})
if(PRELOAD)
  # The JVM's own signals (SEGV for its null checks) and leaks are not the library's.
  set(command ${CMAKE_COMMAND} -E env LD_PRELOAD=${PRELOAD}
      ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=0
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ${command})
endif()
# Every run starts from no saved state, as the checks of the salon's locks assume.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the Java host exited with ${status}")
endif()
if("${err}" MATCHES "ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer")
  message(FATAL_ERROR "a sanitizer reported an error")
endif()
string(REPLACE "|" ";" expected "${EXPECT}")
foreach(pattern ${expected})
  string(FIND "${out}${err}" "${pattern}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output lacks: ${pattern}")
  endif()
endforeach()
