cmake_minimum_required(VERSION 3.25)
# The program's icon is the group icon resource (type 14) named MAINICON,
# the name the window class and the About window load it by.
execute_process(COMMAND ${WRESTOOL} -l --type=14 ${EXE} OUTPUT_VARIABLE listed RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT listed MATCHES "--name='MAINICON'")
  message(FATAL_ERROR "no group icon named MAINICON in ${EXE}:\n${listed}")
endif()
