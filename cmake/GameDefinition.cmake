# Writes a game's NAMESPACE::definition() into a C++ source OUT: the program PROGRAM of the
# game class CLASS (declared in HEADER, included as written), with the stored layout IN
# compiled in.
file(READ ${IN} text)
file(WRITE ${OUT} "// Written by add_game; change the layout or the add_game line, not this file.\n"
     "#include \"${NAMESPACE}/definition.h\"\n#include \"${HEADER}\"\n\n"
     "namespace ${NAMESPACE} {\n\nnamespace {\n"
     "const std::string_view layoutText = R\"layout(${text})layout\";\n}  // namespace\n\n"
     "const forms::GameDefinition& definition() {\n"
     "  static const auto game = forms::defineGame<${CLASS}>(\"${PROGRAM}\", layoutText, "
     "\"${NAMESPACE}\");\n"
     "  return game;\n}\n\n}  // namespace ${NAMESPACE}\n")
