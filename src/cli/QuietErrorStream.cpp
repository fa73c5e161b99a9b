/*
 * Points descriptor 2 at the null device while the object lives. The constructor keeps a duplicate
 * of the real descriptor in m_saved, and the destructor puts it back. When opening the null
 * device, duplicating or redirecting fails, m_saved stays -1, and neither side changes anything.
 */
#include "cli/QuietErrorStream.h"

#include <QtGlobal>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#define KRANVEL_DUP _dup
#define KRANVEL_DUP2 _dup2
#define KRANVEL_CLOSE _close
#define KRANVEL_OPEN_NULL() _open("NUL", _O_WRONLY)
#else
#include <fcntl.h>
#include <unistd.h>
#define KRANVEL_DUP dup
#define KRANVEL_DUP2 dup2
#define KRANVEL_CLOSE close
#define KRANVEL_OPEN_NULL() open("/dev/null", O_WRONLY)
#endif

namespace kranvel {

namespace {

constexpr int ErrorDescriptor = 2;

} // namespace

QuietErrorStream::QuietErrorStream() {
    // Flushing first sends text already buffered to the real standard error; the destructor's
    // flush sends text buffered meanwhile to the null device.
    std::fflush(stderr);
    const int nowhere = KRANVEL_OPEN_NULL();
    if (nowhere < 0)
        return;
    m_saved = KRANVEL_DUP(ErrorDescriptor);
    if (m_saved >= 0 && KRANVEL_DUP2(nowhere, ErrorDescriptor) < 0) {
        KRANVEL_CLOSE(m_saved);
        m_saved = -1;
    }
    KRANVEL_CLOSE(nowhere);
}

QuietErrorStream::~QuietErrorStream() {
    if (m_saved < 0)
        return;
    std::fflush(stderr);
    KRANVEL_DUP2(m_saved, ErrorDescriptor);
    KRANVEL_CLOSE(m_saved);
}

} // namespace kranvel
