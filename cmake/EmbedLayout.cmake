# Writes the stored layout IN into a C++ source OUT as NAMESPACE::layoutText.
file(READ ${IN} text)
file(WRITE ${OUT} "#include <string_view>\nnamespace ${NAMESPACE} {\n"
     "extern const std::string_view layoutText;\n"
     "const std::string_view layoutText = R\"layout(${text})layout\";\n}\n")
