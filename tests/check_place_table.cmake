# The build puts the starter table beside the built clock only where no
# settings file is: a user's file, or a link in its place, is never touched.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/table.INI" "[TimeZoneTable]\nTotal=0\n")
file(WRITE "${WORK}/mine.INI" "[Settings]\nTop=1\n")
file(CREATE_LINK "${WORK}/elsewhere.INI" "${WORK}/link.INI" SYMBOLIC)

foreach(target IN ITEMS fresh.INI mine.INI link.INI)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${WORK}/table.INI -DTARGET=${WORK}/${target} -P ${PLACE}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "placing beside ${target} failed")
  endif()
endforeach()

file(READ "${WORK}/fresh.INI" fresh)
file(READ "${WORK}/mine.INI" mine)
if(NOT fresh STREQUAL "[TimeZoneTable]\nTotal=0\n")
  message(FATAL_ERROR "no table where no settings file was")
endif()
if(NOT mine STREQUAL "[Settings]\nTop=1\n")
  message(FATAL_ERROR "a settings file was overwritten")
endif()
if(EXISTS "${WORK}/elsewhere.INI")
  message(FATAL_ERROR "a table was written through a link")
endif()
