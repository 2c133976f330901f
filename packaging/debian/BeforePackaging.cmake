# Run by cpack on the staged files, before it builds the package from them.

# Without dpkg-shlibdeps the DEB generator quietly makes a package that depends on the fonts alone,
# which installs and cannot start; without `file` it cannot tell the program from the data.
foreach(tool IN ITEMS dpkg-shlibdeps file)
  find_program(tool_path_${tool} ${tool})
  if(NOT tool_path_${tool})
    message(FATAL_ERROR "The Debian package needs `${tool}` (apt-get install dpkg-dev file).")
  endif()
endforeach()

# The strip step leaves the compilers' version notes in .comment, which nothing reads at run time.
file(GLOB staged_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/lib/*/tarvisk/*.so")
foreach(program IN LISTS staged_programs)
  execute_process(COMMAND ${CPACK_TARVISK_OBJCOPY} --remove-section=.comment ${program}
                  RESULT_VARIABLE removed)
  if(NOT removed EQUAL 0)
    message(FATAL_ERROR "Could not remove the .comment section of ${program}")
  endif()
endforeach()
