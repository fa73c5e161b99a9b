/*
 * Scripted UserPrompts for tests: queued booleans answer questions in order, and all questions and
 * messages are kept.
 */
#include "support/ScriptedPrompts.h"

namespace kranvel::test {

void ScriptedPrompts::answer(std::initializer_list<bool> answers) {
    m_answers.append(QList<bool>(answers));
}

bool ScriptedPrompts::ask(const QString &question) {
    questions << question;
    // The question is still recorded. When no answer is left, it gets false and is counted as
    // unexpected.
    if (m_answers.isEmpty()) {
        ++unexpectedQuestions;
        return false;
    }
    return m_answers.takeFirst();
}

void ScriptedPrompts::inform(const QString &text, MessageKind kind) {
    messages << Message{text, kind};
}

QStringList ScriptedPrompts::messageTexts() const {
    QStringList texts;
    for (const Message &m : messages)
        texts << m.text;
    return texts;
}

void ScriptedPrompts::clear() {
    questions.clear();
    messages.clear();
    unexpectedQuestions = 0;
    // Queued answers are dropped too.
    m_answers.clear();
}

} // namespace kranvel::test
