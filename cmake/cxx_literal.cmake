# Sets NAME_LITERAL to the value of NAME as a C++ string literal, every byte written as an escape,
# so that a setting may hold any character (a quote, a backslash, $ or {) and arrive as it is.
function(grelvane_cxx_literal name)
  string(HEX "${${name}}" hex)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  set(${name}_LITERAL "\"${escaped}\"" PARENT_SCOPE)
endfunction()
