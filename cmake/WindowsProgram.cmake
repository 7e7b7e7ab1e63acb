# zelvo.exe's icon and version block, the ready folder (the program, Qt's DLLs
# and plug-ins, the MinGW runtime) and the per-user installer made with NSIS.
set(windows_dir ${PROJECT_SOURCE_DIR}/packaging/windows)

# The icon from the same art as the desktop's icon theme, every size in one file.
find_program(MAGICK_CONVERT convert REQUIRED)
set(zelvo_icon ${CMAKE_BINARY_DIR}/zelvo.ico)
set(icon_pngs)
foreach(size ${ZELVO_ICON_SIZES})
  list(APPEND icon_pngs ${ZELVO_ICON_THEME_DIR}/${size}x${size}/apps/com.vantrope.zelvo.png)
endforeach()
add_custom_command(
  OUTPUT ${zelvo_icon}
  COMMAND ${MAGICK_CONVERT} ${icon_pngs} ${zelvo_icon}
  DEPENDS ${icon_pngs}
  COMMENT "Gathering the program's icon"
  VERBATIM)
add_custom_target(zelvo_icon DEPENDS ${zelvo_icon})
add_dependencies(zelvo zelvo_icon)
set(ZELVO_ICON ${zelvo_icon})
configure_file(${windows_dir}/zelvo.rc.in ${CMAKE_BINARY_DIR}/zelvo.rc @ONLY)
target_sources(zelvo PRIVATE ${CMAKE_BINARY_DIR}/zelvo.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/zelvo.rc PROPERTIES OBJECT_DEPENDS ${zelvo_icon})

# What runs beside the program: the MinGW runtime, where the compiler keeps it.
set(runtime_dlls)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "The MinGW runtime ${dll} is not where ${CMAKE_CXX_COMPILER} says")
  endif()
  list(APPEND runtime_dlls ${found})
endforeach()
set(ZELVO_RUNTIME_DIRS)
foreach(dll ${runtime_dlls})
  get_filename_component(dir ${dll} DIRECTORY)
  list(APPEND ZELVO_RUNTIME_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES ZELVO_RUNTIME_DIRS)

# Qt's own, found from its CMake package: the libraries and the plug-ins the
# game draws with (the window system, the style, the picture formats).
get_filename_component(qt_prefix ${Qt6_DIR}/../../.. ABSOLUTE)
set(qt_dlls)
foreach(module Core Gui Widgets)
  list(APPEND qt_dlls ${qt_prefix}/bin/Qt6${module}.dll)
endforeach()
set(qt_plugins platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qgif.dll
               imageformats/qico.dll imageformats/qjpeg.dll)

# The ready folder, and the lists of its files for the installer and the
# uninstaller, which removes only what was installed.
set(ready ${CMAKE_BINARY_DIR}/zelvo-${PROJECT_VERSION})
set(install_list ${CMAKE_BINARY_DIR}/installed-files.nsh)
set(remove_list ${CMAKE_BINARY_DIR}/removed-files.nsh)
set(copy_commands)
set(install_lines "")
set(remove_lines "")
set(folders)
foreach(file $<TARGET_FILE:zelvo> ${qt_dlls} ${runtime_dlls})
  list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${ready}/)
endforeach()
foreach(name zelvo.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll libgcc_s_seh-1.dll
             libwinpthread-1.dll)
  string(APPEND install_lines "File \"${ready}/${name}\"\n")
  string(APPEND remove_lines "Delete \"$INSTDIR\\${name}\"\n")
endforeach()
# Symbols are no use to a player: stripped, the folder is a third of the size.
set(strip_command COMMAND ${CMAKE_STRIP} --strip-unneeded ${ready}/zelvo.exe)
foreach(dll ${qt_dlls} ${runtime_dlls})
  get_filename_component(name ${dll} NAME)
  list(APPEND strip_command ${ready}/${name})
endforeach()
foreach(plugin ${qt_plugins})
  list(APPEND strip_command ${ready}/${plugin})
  get_filename_component(folder ${plugin} DIRECTORY)
  list(APPEND copy_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${ready}/${folder}
       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_prefix}/plugins/${plugin} ${ready}/${folder}/)
  string(REPLACE "/" "\\" windows_path ${plugin})
  string(APPEND install_lines "SetOutPath \"$INSTDIR\\${folder}\"\nFile \"${ready}/${plugin}\"\n")
  string(APPEND remove_lines "Delete \"$INSTDIR\\${windows_path}\"\n")
  list(APPEND folders ${folder})
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(folder ${folders})
  string(APPEND remove_lines "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${install_list} "${install_lines}SetOutPath \"$INSTDIR\"\n")
file(WRITE ${remove_list} "${remove_lines}")

add_custom_target(
  zelvo_ready_folder
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ready}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ready}
  ${copy_commands}
  ${strip_command}
  DEPENDS zelvo
  COMMENT "Making the ready folder ${ready}"
  VERBATIM)

find_program(MAKENSIS makensis)
if(MAKENSIS)
  set(installer ${CMAKE_BINARY_DIR}/zelvo-${PROJECT_VERSION}-setup.exe)
  add_custom_target(
    zelvo_installer
    COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DINSTALLER=${installer}
            -DICON=${zelvo_icon} -DINSTALLED_FILES=${install_list} -DREMOVED_FILES=${remove_list}
            ${windows_dir}/zelvo.nsi
    DEPENDS zelvo_ready_folder ${windows_dir}/zelvo.nsi
    COMMENT "Making the installer ${installer}"
    VERBATIM)
endif()

if(ZELVO_WINDOWS_TESTS)
  add_subdirectory(tests/windows)
endif()
