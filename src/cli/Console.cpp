/*
 * Writes UTF-8 to standard output and error, flushing after every write so that lines and the
 * progress line appear at once and in order. Whether standard error is a terminal is decided once,
 * at construction.
 */
#include "cli/Console.h"

#include <QRegularExpression>

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#define KRANVEL_ISATTY(stream) _isatty(_fileno(stream))
#else
#include <unistd.h>
#define KRANVEL_ISATTY(stream) isatty(fileno(stream))
#endif

namespace kranvel {

namespace {

constexpr qint64 ProgressDelayMs = 1000;
constexpr qint64 ProgressRefreshMs = 100;

void write(std::FILE *stream, const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

Console::Console()
    : m_terminal(KRANVEL_ISATTY(stderr) != 0) {
}

QString Console::oneLine(const QString &text) {
    // Whitespace around each break goes too: "a \n  b" becomes "a b".
    static const QRegularExpression breaks(QStringLiteral("\\s*(\\r\\n|\\r|\\n)\\s*"));
    return text.trimmed().replace(breaks, QStringLiteral(" "));
}

void Console::out(const QString &line) {
    write(stdout, line + QLatin1Char('\n'));
}

void Console::error(const QString &text) {
    // The progress line is cleared first so that the message starts on a clean line.
    endProgress();
    write(stderr, oneLine(text) + QLatin1Char('\n'));
}

void Console::beginProgress() {
    m_sinceBegin.start();
    m_sinceShown.invalidate();
}

void Console::progress(const QString &text) {
    if (!m_terminal || !m_sinceBegin.isValid() || m_sinceBegin.elapsed() < ProgressDelayMs)
        return;
    if (text == m_progressText ||
        (m_sinceShown.isValid() && m_sinceShown.elapsed() < ProgressRefreshMs))
        return;
    m_sinceShown.start();
    // Spaces cover the tail of a longer previous text: 10 characters followed by 7 gives 3 spaces.
    const QString padding(qMax<qsizetype>(m_progressText.size() - text.size(), 0),
                          QLatin1Char(' '));
    write(stderr, QLatin1Char('\r') + text + padding);
    m_progressText = text;
    m_progressShown = true;
}

void Console::endProgress() {
    if (!m_progressShown)
        return;
    write(stderr,
          QLatin1Char('\r') + QString(m_progressText.size(), QLatin1Char(' ')) + QLatin1Char('\r'));
    m_progressShown = false;
    m_progressText.clear();
}

} // namespace kranvel
