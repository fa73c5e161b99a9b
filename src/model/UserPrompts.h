#pragma once

#include <QString>

namespace kranvel {

// How the information box presents a message.
enum class MessageKind {
    Info,    // a word of praise on the button
    Warning, // the error picture, a word of praise on the button (a day refused for its text)
    Error,   // the error picture and a plain acknowledgement (a failed operation)
    Fatal,   // the error picture and "Какая жаль", which ends the program
};

// Questions and messages of the core's actions; the window shows them as in-window boxes,
// tests answer them from a script.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // The yes/no box: true when the user answers "Да".
    virtual bool ask(const QString &question) = 0;

    // The information box; returns at once.
    virtual void inform(const QString &text, MessageKind kind = MessageKind::Info) = 0;
};

} // namespace kranvel
