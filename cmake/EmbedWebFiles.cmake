# Writes OUTPUT, a C++ source holding the files named in FILES (relative to
# DIR) as byte arrays, looked up by WebFile(name) (server/web_files.hpp).
# Run as a script at build time: cmake -DDIR=... -DOUTPUT=... -DFILES=a,b -P
string(REPLACE "," ";" FILES "${FILES}")
file(WRITE ${OUTPUT}.tmp "// Generated from web/ at build time; do not edit.\n"
     "#include \"server/web_files.hpp\"\n\nnamespace tide {\nnamespace {\n")
set(index 0)
set(table "")
foreach(name ${FILES})
  file(READ ${DIR}/${name} bytes HEX)
  string(LENGTH "${bytes}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
  file(APPEND ${OUTPUT}.tmp "constexpr char file${index}[] = {${bytes} 0};\n")
  string(APPEND table "    {\"${name}\", std::string_view(file${index}, ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(APPEND ${OUTPUT}.tmp "struct Entry {\n  std::string_view name;\n  std::string_view bytes;\n};\n"
     "constexpr Entry entries[] = {\n${table}};\n}  // namespace\n\n"
     "std::optional<std::string_view> WebFile(std::string_view name) {\n"
     "  for (const Entry& entry : entries) {\n    if (entry.name == name) return entry.bytes;\n  }\n"
     "  return std::nullopt;\n}\n\n}  // namespace tide\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
