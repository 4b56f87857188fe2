# Fonts built into the program. Each comes from an npm package fetched once, at configure time, into
# the build tree and checked against its pinned hash; nothing at run time depends on a user's folders.

# What a stamp holds for `files`: the package's hash and each file's; empty when a file is missing.
function(_quorvanel_font_record out sha512 files)
  set(record "${sha512}\n")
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

# Refuses a face that lacks one of `codepoints` (hex), when fontconfig's fc-query is at hand.
function(_quorvanel_font_check_coverage package font codepoints)
  find_program(QUORVANEL_FC_QUERY fc-query)
  if(NOT QUORVANEL_FC_QUERY)
    return()
  endif()
  execute_process(COMMAND "${QUORVANEL_FC_QUERY}" "--format=%{charset}" "${font}"
                  OUTPUT_VARIABLE charset RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "fc-query cannot read ${font}")
  endif()
  string(REGEX MATCHALL "[0-9a-f]+(-[0-9a-f]+)?" ranges "${charset}")
  foreach(needed IN LISTS codepoints)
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
      message(FATAL_ERROR "${package} lacks U+${needed}")
    endif()
  endforeach()
endfunction()

# quorvanel_fetch_npm_fonts(<name> PACKAGE <npm spec> SHA512 <hex> FILES <paths in the package>
#                           [COVERS <hex codepoints…> IN <path>] [TARBALL <file>] OUT_DIR <var> OUT_FILES <var>)
# Copies FILES (flattened) into <build>/fonts/<name>; a stamp there keeps a re-configure from
# fetching again while the files are as verified. TARBALL stands in for the download (a build
# without network); the hash is checked all the same.
function(quorvanel_fetch_npm_fonts name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PACKAGE;SHA512;IN;TARBALL;OUT_DIR;OUT_FILES" "FILES;COVERS")
  set(dir "${CMAKE_BINARY_DIR}/fonts/${name}")
  set(stamp "${dir}/.verified")
  set(files)
  foreach(path IN LISTS arg_FILES)
    get_filename_component(file "${path}" NAME)
    list(APPEND files "${dir}/${file}")
  endforeach()
  set(${arg_OUT_DIR} "${dir}" PARENT_SCOPE)
  set(${arg_OUT_FILES} "${files}" PARENT_SCOPE)

  if(EXISTS "${stamp}")
    file(READ "${stamp}" recorded)
    _quorvanel_font_record(present "${arg_SHA512}" "${files}")
    if(recorded STREQUAL present)
      return()
    endif()
  endif()

  set(work "${CMAKE_BINARY_DIR}/fonts/${name}-download")
  file(REMOVE_RECURSE "${work}" "${dir}")
  file(MAKE_DIRECTORY "${work}")
  if(arg_TARBALL)
    set(tarball "${arg_TARBALL}")
  else()
    find_program(QUORVANEL_NPM NAMES npm npm.cmd)
    if(NOT QUORVANEL_NPM)
      message(FATAL_ERROR "npm is needed once to fetch ${arg_PACKAGE}")
    endif()
    message(STATUS "Fetching ${arg_PACKAGE}")
    execute_process(COMMAND "${QUORVANEL_NPM}" pack --silent "${arg_PACKAGE}"
                    WORKING_DIRECTORY "${work}" RESULT_VARIABLE result OUTPUT_QUIET)
    file(GLOB tarball "${work}/*.tgz")
    list(LENGTH tarball count)
    if(NOT result EQUAL 0 OR NOT count EQUAL 1)
      message(FATAL_ERROR "npm pack ${arg_PACKAGE} failed")
    endif()
  endif()
  file(SHA512 "${tarball}" actual)
  if(NOT actual STREQUAL arg_SHA512)
    message(FATAL_ERROR "${tarball} is not ${arg_PACKAGE} as pinned: sha512 ${actual}")
  endif()

  file(ARCHIVE_EXTRACT INPUT "${tarball}" DESTINATION "${work}/unpacked")
  if(arg_COVERS)
    _quorvanel_font_check_coverage("${arg_PACKAGE}" "${work}/unpacked/package/${arg_IN}" "${arg_COVERS}")
  endif()
  file(MAKE_DIRECTORY "${dir}")
  foreach(path IN LISTS arg_FILES)
    get_filename_component(file "${path}" NAME)
    file(COPY_FILE "${work}/unpacked/package/${path}" "${dir}/${file}")
  endforeach()
  file(REMOVE_RECURSE "${work}")

  _quorvanel_font_record(record "${arg_SHA512}" "${files}")
  file(WRITE "${stamp}" "${record}")
  message(STATUS "${arg_PACKAGE} verified into ${dir}")
endfunction()

# Poppins, the display font. The full TTFs of this package hold the Turkish letters and the
# typographic apostrophe and ellipsis (ş ğ ı İ ’ …); subset builds of the family lack some of them,
# hence this exact source. Upright faces only: no text of ours is set in italics.
set(QUORVANEL_POPPINS_TARBALL "" CACHE FILEPATH
    "The Poppins package's tarball, for a build without network; otherwise `npm pack` fetches it")
set(QUORVANEL_ICONS_TARBALL "" CACHE FILEPATH
    "The icon fonts' package tarball, for a build without network; otherwise `npm pack` fetches it")

function(quorvanel_fetch_app_fonts out_poppins_dir out_poppins_files out_icons_dir out_icons_files)
  set(faces)
  foreach(face 100Thin 200ExtraLight 300Light 400Regular 500Medium 600SemiBold 700Bold 800ExtraBold 900Black)
    list(APPEND faces "${face}/Poppins_${face}.ttf")
  endforeach()
  # The registry's dist.integrity of the version, in hex:
  # sha512-LiX5oEryJqDt3UmWwr4oqf11hGMz/JEffkkNcZ3UtGwyoMFzXmBmTwcrAWrEttxypxmLNmPykDg+CY2VjKve9A==
  quorvanel_fetch_npm_fonts(poppins
    PACKAGE "@expo-google-fonts/poppins@0.4.1"
    SHA512 "2e25f9a04af226a0eddd4996c2be28a9fd75846333fc911f7e490d719dd4b46c32a0c1735e60664f072b016ac4b6dc72a7198b3663f290383e098d958cabdef4"
    FILES ${faces} LICENSE_FONT
    COVERS 15f 11f 131 130 2019 2026 IN 400Regular/Poppins_400Regular.ttf
    TARBALL "${QUORVANEL_POPPINS_TARBALL}"
    OUT_DIR poppins_dir OUT_FILES poppins_files)
  # The icon fonts, filled and outlined (Apache-2.0). The registry's dist.integrity, in hex:
  # sha512-kZOfc7xCC0rAT8Q3DQixYAeT+tBqZnxkseQtp2bxBxz7q5pMAC+wmit7vJn1g/l7wRU+HEPq23gER4iPjGs5Cg==
  quorvanel_fetch_npm_fonts(icons
    PACKAGE "material-icons@1.13.14"
    SHA512 "91939f73bc420b4ac04fc4370d08b1600793fad06a667c64b1e42da766f1071cfbab9a4c002fb09a2b7bbc99f583f97bc1153e1c43eadb780447888f8c6b390a"
    FILES iconfont/material-icons.woff iconfont/material-icons-outlined.woff LICENSE
    TARBALL "${QUORVANEL_ICONS_TARBALL}"
    OUT_DIR icons_dir OUT_FILES icons_files)
  set(${out_poppins_dir} "${poppins_dir}" PARENT_SCOPE)
  set(${out_poppins_files} "${poppins_files}" PARENT_SCOPE)
  set(${out_icons_dir} "${icons_dir}" PARENT_SCOPE)
  set(${out_icons_files} "${icons_files}" PARENT_SCOPE)
endfunction()
