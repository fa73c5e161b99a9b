#pragma once

#include "model/UserPrompts.h"

#include <QStringList>

namespace kranvel {

// The questions and messages of the core's actions in a program without a window: nobody is
// there to answer, so a question is declined and kept as a failure (the tool only runs
// actions that ask nothing); messages are kept for the command to print.
class CliPrompts : public UserPrompts {
public:
    bool ask(const QString &question) override;
    void inform(const QString &text, MessageKind kind = MessageKind::Info) override;

    // The first failure reported (a message of any kind but Info), or empty.
    QString firstError() const { return m_errors.value(0); }
    // The information messages, in order.
    const QStringList &notices() const { return m_notices; }
    void clearNotices() { m_notices.clear(); }

private:
    QStringList m_errors;
    QStringList m_notices;
};

} // namespace kranvel
