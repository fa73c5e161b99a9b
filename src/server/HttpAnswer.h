#pragma once

#include <QByteArray>
#include <QString>

namespace kranvel {

// What ZaprosHTTP gives for an answer that arrived with status: the body of a 200 answer
// decoded by the character set contentType declares (UTF-8 when it declares none or one
// that is unknown), a lone line feed counting as empty; an empty text for any other status.
QString httpAnswerText(int status, const QByteArray &contentType, const QByteArray &body);

} // namespace kranvel
