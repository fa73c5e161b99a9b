#pragma once

namespace kranvel {

// Sends what libraries print on standard error (a spreadsheet writer prints its failures
// there) to nowhere while it exists, so that the tool's own one line says what went wrong.
class QuietErrorStream {
public:
    QuietErrorStream();
    ~QuietErrorStream();
    QuietErrorStream(const QuietErrorStream &) = delete;
    QuietErrorStream &operator=(const QuietErrorStream &) = delete;

private:
    int m_saved = -1; // the descriptor of the real standard error, or -1
};

} // namespace kranvel
