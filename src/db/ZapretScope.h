#pragma once

#include "model/Session.h"

namespace kranvel {

// Sets zapret to 1 for its lifetime, so that settings controls changed meanwhile by the
// program do not write, and puts the previous value back afterwards.
class ZapretScope {
public:
    explicit ZapretScope(Session &session)
        : m_session(session)
        , m_previous(session.zapret) {
        m_session.zapret = 1;
    }
    ~ZapretScope() { m_session.zapret = m_previous; }
    ZapretScope(const ZapretScope &) = delete;
    ZapretScope &operator=(const ZapretScope &) = delete;

private:
    Session &m_session;
    int m_previous;
};

} // namespace kranvel
