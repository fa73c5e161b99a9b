/*
 * Passes the tool panel's display controls on to the session. The idle checkbox calls Okna with 1
 * or 0, and each of the three highlight modes calls its own handler. Both paths emit handled so
 * the page redraws; the tool panel owns this object as its QObject parent.
 */
#include "app/pages/DisplayOptionHandlers.h"

#include "app/panels/ToolPanel.h"
#include "editing/DisplayOptions.h"
#include "editing/IdlePeriods.h"

namespace kranvel {

DisplayOptionHandlers::DisplayOptionHandlers(Session &session, ToolPanel *tools)
    : QObject(tools)
    , m_session(session) {
    connect(tools, &ToolPanel::idleOptionToggled, this, &DisplayOptionHandlers::CheckBox4Change);
    connect(tools, &ToolPanel::displayOptionTicked, this, &DisplayOptionHandlers::optionTicked);
}

void DisplayOptionHandlers::CheckBox4Change(bool ticked) {
    // Okna returns no outcome here, so an empty one is emitted just to make the page redraw.
    Okna(m_session, ticked ? 1 : 0);
    Q_EMIT handled({});
}

void DisplayOptionHandlers::optionTicked(DisplayMode mode) {
    switch (mode) {
    case DisplayMode::Clashes:
        Q_EMIT handled(sRadioButton2Change(m_session));
        break;
    case DisplayMode::None:
        Q_EMIT handled(sRadioButton3Change(m_session));
        break;
    case DisplayMode::SelectedTeacher:
        Q_EMIT handled(sRadioButton4Change(m_session));
        break;
    }
}

} // namespace kranvel
