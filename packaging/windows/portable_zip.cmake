# The portable zip for Windows users, made with every Windows build: one
# folder with zorvane.exe, the starter zone table as its settings file, the
# licence and a README, with Windows line ends. Included from the top-level
# list, so that the tests see the names set here.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ZORVANE_ZIP_FOLDER zorvane-${PROJECT_VERSION})
set(ZORVANE_ZIP ${CMAKE_BINARY_DIR}/${ZORVANE_ZIP_FOLDER}-windows-x86_64.zip)
set(ZORVANE_ZIP_MAKER ${PROJECT_SOURCE_DIR}/scripts/make_windows_zip.py)
# What the zip is made from, in the maker's order; its test makes it again from these.
set(ZORVANE_ZIP_INPUTS $<TARGET_FILE:zorvane> ${PROJECT_SOURCE_DIR}/data/zorvane.INI ${PROJECT_SOURCE_DIR}/LICENSE
    ${CMAKE_CURRENT_LIST_DIR}/README.txt)
add_custom_command(OUTPUT ${ZORVANE_ZIP}
  COMMAND ${Python3_EXECUTABLE} ${ZORVANE_ZIP_MAKER} ${ZORVANE_ZIP} ${ZORVANE_ZIP_FOLDER} ${ZORVANE_ZIP_INPUTS}
  DEPENDS zorvane ${ZORVANE_ZIP_INPUTS} ${ZORVANE_ZIP_MAKER}
  COMMENT "The portable zip ${ZORVANE_ZIP_FOLDER}-windows-x86_64.zip" VERBATIM)
add_custom_target(zorvane_zip ALL DEPENDS ${ZORVANE_ZIP})
