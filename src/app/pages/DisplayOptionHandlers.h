#pragma once

#include "editing/EntryOutcome.h"
#include "model/Session.h"

#include <QObject>

namespace kranvel {

class ToolPanel;

// The group "Показывать": the idle markers ("окна") and the three highlight options.
class DisplayOptionHandlers : public QObject {
    Q_OBJECT
public:
    DisplayOptionHandlers(Session &session, ToolPanel *tools);

Q_SIGNALS:
    // An option changed the grid; the page shows it and applies the outcome.
    void handled(const kranvel::EntryOutcome &outcome);

private:
    void CheckBox4Change(bool ticked);
    void optionTicked(DisplayMode mode);

    Session &m_session;
};

} // namespace kranvel
