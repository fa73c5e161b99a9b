#pragma once

#include <QString>

namespace kranvel {

// The user's choices of the settings page, as the rest of the program reads them.
struct Settings {
    QString serverHost;                 // set_1/3
    int serverPort = 0;                 // set_1/4
    QString serverPortText;             // set_1/4 as the field shows it; empty when not given
    QString serverLogin;                // set_1/5
    bool useServer = false;             // set_1/7
    QString organizac;                  // set_3/3, the organisation named in a publication
    bool portrait = true;               // set_1/8
    bool classNamesInRow = true;        // set_1/9
    bool roomsFromTemplate = false;     // CheckBox1
    bool roomsToTemplateExport = false; // CheckBox5
    bool animateMoves = false;          // set_2/2
    bool secondShift = false;           // set_2/6, "Вторая смена"
    bool shiftsInOneTable = false;      // set_2/7
    bool keepWindowHeight = false;      // set_3/2
    int columnWidth = 55;               // set_3/4, 55..80 in steps of 5
    bool capitalClassLetters = false;   // set_3/5
    bool minimumIdle = false;           // set_3/6, "Минимум окон" of the arrangement
};

} // namespace kranvel
