/*
 * ask declines every question and records it as an error; inform keeps Info messages as notices
 * and all other kinds as errors.
 */
#include "cli/CliPrompts.h"

namespace kranvel {

bool CliPrompts::ask(const QString &question) {
    m_errors << QStringLiteral("Вопрос без ответа: ") + question;
    return false;
}

void CliPrompts::inform(const QString &text, MessageKind kind) {
    if (kind == MessageKind::Info)
        m_notices << text;
    else
        m_errors << text;
}

} // namespace kranvel
