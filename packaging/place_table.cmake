# cmake -DSOURCE=table -DTARGET=settings-file -P place_table.cmake
# Copies the starter table to TARGET only when nothing is there yet: a
# settings file the user has (or a link or folder in its place) is kept.
if(NOT EXISTS "${TARGET}" AND NOT IS_SYMLINK "${TARGET}")
  file(COPY_FILE "${SOURCE}" "${TARGET}")
endif()
