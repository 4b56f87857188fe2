# Poppins, the display font, is built into the program. It is fetched once, at configure time, into
# the build tree from its npm package and checked against the pinned hash. The full TTFs of this
# package hold the Turkish letters and the typographic apostrophe and ellipsis (ş ğ ı İ ’ …); subset
# builds of the family lack some of them, hence this exact source.

set(QUORVANEL_POPPINS_PACKAGE "@expo-google-fonts/poppins@0.4.1")
# The registry's dist.integrity of that version,
# sha512-LiX5oEryJqDt3UmWwr4oqf11hGMz/JEffkkNcZ3UtGwyoMFzXmBmTwcrAWrEttxypxmLNmPykDg+CY2VjKve9A==, in hex.
set(QUORVANEL_POPPINS_SHA512
    "2e25f9a04af226a0eddd4996c2be28a9fd75846333fc911f7e490d719dd4b46c32a0c1735e60664f072b016ac4b6dc72a7198b3663f290383e098d958cabdef4")
set(QUORVANEL_POPPINS_TARBALL "" CACHE FILEPATH
    "The package's tarball, for a build without network; otherwise `npm pack` fetches it")

# Upright faces only: no text of ours is set in italics.
set(_quorvanel_poppins_faces 100Thin 200ExtraLight 300Light 400Regular 500Medium 600SemiBold 700Bold 800ExtraBold
                             900Black)
# ş ğ ı İ ’ …
set(_quorvanel_poppins_needed 15f 11f 131 130 2019 2026)

# What the stamp holds for `files`: the package's hash and each file's; empty when a file is missing.
function(_quorvanel_poppins_record out files)
  set(record "${QUORVANEL_POPPINS_SHA512}\n")
  foreach(file IN LISTS files)
    if(NOT EXISTS "${file}")
      set(${out} "" PARENT_SCOPE)
      return()
    endif()
    file(SHA256 "${file}" hash)
    get_filename_component(name "${file}" NAME)
    string(APPEND record "${hash} ${name}\n")
  endforeach()
  set(${out} "${record}" PARENT_SCOPE)
endfunction()

# Refuses a regular face that lacks a letter our texts need (when fontconfig's fc-query is at hand).
function(_quorvanel_poppins_check_coverage ttf)
  find_program(QUORVANEL_FC_QUERY fc-query)
  if(NOT QUORVANEL_FC_QUERY)
    return()
  endif()
  execute_process(COMMAND "${QUORVANEL_FC_QUERY}" "--format=%{charset}" "${ttf}"
                  OUTPUT_VARIABLE charset RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "fc-query cannot read ${ttf}")
  endif()
  string(REGEX MATCHALL "[0-9a-f]+(-[0-9a-f]+)?" ranges "${charset}")
  foreach(needed IN LISTS _quorvanel_poppins_needed)
    math(EXPR code "0x${needed}")
    set(covered FALSE)
    foreach(range IN LISTS ranges)
      string(REGEX MATCH "^([0-9a-f]+)-?([0-9a-f]*)$" _ "${range}")
      set(high "${CMAKE_MATCH_2}")
      if(high STREQUAL "")
        set(high "${CMAKE_MATCH_1}")
      endif()
      math(EXPR low "0x${CMAKE_MATCH_1}")
      math(EXPR high "0x${high}")
      if(code GREATER_EQUAL low AND code LESS_EQUAL high)
        set(covered TRUE)
        break()
      endif()
    endforeach()
    if(NOT covered)
      message(FATAL_ERROR "${QUORVANEL_POPPINS_PACKAGE} lacks U+${needed}")
    endif()
  endforeach()
endfunction()

# Sets `out_dir` to the folder of the fonts and `out_files` to its files (the TTFs and their licence).
# A stamp in that folder keeps a re-configure from fetching again while the files are as verified.
function(quorvanel_fetch_poppins out_dir out_files)
  set(dir "${CMAKE_BINARY_DIR}/fonts/poppins")
  set(stamp "${dir}/.verified")
  set(files)
  foreach(face IN LISTS _quorvanel_poppins_faces)
    list(APPEND files "${dir}/Poppins_${face}.ttf")
  endforeach()
  list(APPEND files "${dir}/LICENSE_FONT")
  set(${out_dir} "${dir}" PARENT_SCOPE)
  set(${out_files} "${files}" PARENT_SCOPE)

  if(EXISTS "${stamp}")
    file(READ "${stamp}" recorded)
    _quorvanel_poppins_record(present "${files}")
    if(recorded STREQUAL present)
      return()
    endif()
  endif()

  set(work "${CMAKE_BINARY_DIR}/fonts/poppins-download")
  file(REMOVE_RECURSE "${work}" "${dir}")
  file(MAKE_DIRECTORY "${work}")
  if(QUORVANEL_POPPINS_TARBALL)
    set(tarball "${QUORVANEL_POPPINS_TARBALL}")
  else()
    find_program(QUORVANEL_NPM NAMES npm npm.cmd)
    if(NOT QUORVANEL_NPM)
      message(FATAL_ERROR "npm is needed once to fetch ${QUORVANEL_POPPINS_PACKAGE} "
                          "(or set QUORVANEL_POPPINS_TARBALL to its tarball)")
    endif()
    message(STATUS "Fetching ${QUORVANEL_POPPINS_PACKAGE}")
    execute_process(COMMAND "${QUORVANEL_NPM}" pack --silent "${QUORVANEL_POPPINS_PACKAGE}"
                    WORKING_DIRECTORY "${work}" RESULT_VARIABLE result OUTPUT_QUIET)
    file(GLOB tarball "${work}/*.tgz")
    list(LENGTH tarball count)
    if(NOT result EQUAL 0 OR NOT count EQUAL 1)
      message(FATAL_ERROR "npm pack ${QUORVANEL_POPPINS_PACKAGE} failed")
    endif()
  endif()
  file(SHA512 "${tarball}" actual)
  if(NOT actual STREQUAL QUORVANEL_POPPINS_SHA512)
    message(FATAL_ERROR "${tarball} is not ${QUORVANEL_POPPINS_PACKAGE} as pinned: sha512 ${actual}")
  endif()

  file(ARCHIVE_EXTRACT INPUT "${tarball}" DESTINATION "${work}/unpacked")
  _quorvanel_poppins_check_coverage("${work}/unpacked/package/400Regular/Poppins_400Regular.ttf")
  file(MAKE_DIRECTORY "${dir}")
  foreach(face IN LISTS _quorvanel_poppins_faces)
    file(COPY_FILE "${work}/unpacked/package/${face}/Poppins_${face}.ttf" "${dir}/Poppins_${face}.ttf")
  endforeach()
  file(COPY_FILE "${work}/unpacked/package/LICENSE_FONT" "${dir}/LICENSE_FONT")
  file(REMOVE_RECURSE "${work}")

  _quorvanel_poppins_record(record "${files}")
  file(WRITE "${stamp}" "${record}")
  message(STATUS "${QUORVANEL_POPPINS_PACKAGE} verified into ${dir}")
endfunction()
