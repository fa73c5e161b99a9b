#pragma once

#include <QElapsedTimer>
#include <QString>

namespace kranvel {

// The tool's standard output and error, in UTF-8. Progress goes to the error stream only when
// it is a terminal, on one line that each update overwrites.
class Console {
public:
    Console();

    // One line of the result on standard output.
    void out(const QString &line);
    // One line on standard error; line breaks inside the text become spaces.
    void error(const QString &text);

    // Shows the progress text when standard error is a terminal and at least a second has
    // passed since the last beginProgress(), refreshed at most ten times a second.
    void beginProgress();
    void progress(const QString &text);
    // Clears the progress line, if one was shown.
    void endProgress();

    // The text on one line: each line break (CR LF, CR or LF) becomes one space.
    static QString oneLine(const QString &text);

private:
    bool m_terminal = false;
    bool m_progressShown = false;
    QString m_progressText;
    QElapsedTimer m_sinceBegin;
    QElapsedTimer m_sinceShown;
};

} // namespace kranvel
