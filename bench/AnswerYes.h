#pragma once

#include "model/UserPrompts.h"

namespace kranvel::bench {

// Answers every question "Да" and drops every message, so a measured action runs whole.
class AnswerYes : public UserPrompts {
public:
    bool ask(const QString &) override { return true; }
    void inform(const QString &, MessageKind) override {}
};

} // namespace kranvel::bench
