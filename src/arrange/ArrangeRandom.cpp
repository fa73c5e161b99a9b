#include "arrange/ArrangeRandom.h"

#include <chrono>

namespace kranvel {

ArrangeRandom::ArrangeRandom(quint32 seed)
    : m_engine(seed) {
}

quint32 ArrangeRandom::clockSeed() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return quint32(quint64(ticks) ^ (quint64(ticks) >> 32));
}

int ArrangeRandom::uniform(int n) {
    Q_ASSERT(n > 0);
    // Rejection keeps every value equally likely without relying on a library distribution.
    const quint32 bound = quint32(n);
    const quint32 threshold = quint32(0u - bound) % bound;
    for (;;) {
        const quint32 r = quint32(m_engine());
        if (r >= threshold)
            return int(r % bound);
    }
}

} // namespace kranvel
