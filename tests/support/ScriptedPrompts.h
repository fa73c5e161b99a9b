#pragma once

#include "model/UserPrompts.h"

#include <QList>
#include <QStringList>

namespace kranvel::test {

// Answers questions from a script and records every question and message.
class ScriptedPrompts : public UserPrompts {
public:
    struct Message {
        QString text;
        MessageKind kind;
    };

    // Queues the answers of the next questions, in order.
    void answer(std::initializer_list<bool> answers);

    bool ask(const QString &question) override;
    void inform(const QString &text, MessageKind kind = MessageKind::Info) override;

    QStringList questions;
    QList<Message> messages;
    // Questions asked with no answer left in the script (answered "Нет").
    int unexpectedQuestions = 0;

    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().text; }
    QStringList messageTexts() const;
    void clear();

private:
    QList<bool> m_answers;
};

} // namespace kranvel::test
