#pragma once

#include <QString>

namespace kranvel {

struct WordLayout;

// Writes the document as a .docx (WordprocessingML) file at path. False with the reason in
// error.
bool writeDocx(const WordLayout &document, const QString &path, QString *error);

} // namespace kranvel
