#include "cli/InterruptWatch.h"

#include <csignal>

namespace kranvel {

namespace {

// A signal handler can only reach a flag of static storage.
volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
    interrupted = 1;
    std::signal(SIGINT, SIG_DFL);
}

} // namespace

InterruptWatch::InterruptWatch() {
    interrupted = 0;
    std::signal(SIGINT, onInterrupt);
}

InterruptWatch::~InterruptWatch() {
    std::signal(SIGINT, SIG_DFL);
}

bool InterruptWatch::requested() const {
    return interrupted != 0;
}

} // namespace kranvel
