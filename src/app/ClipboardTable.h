#pragma once

#include <QString>

class QMimeData;

namespace kranvel {

// The clipboard content of a copied table: on Windows the "HTML Format" buffer alone; on
// other systems the same fragment as text/html, with the table as tab-separated text/plain
// beside it for targets that take only text.
QMimeData *tableMimeData(const QString &AStr, const QString &plainText);

// StrToClipboard: replaces the clipboard's content with the table.
void StrToClipboard(const QString &AStr, const QString &plainText);

} // namespace kranvel
