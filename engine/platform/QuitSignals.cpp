/*
 * A caught signal only sets a flag, which Received reads and nothing clears.
 */
#include "engine/platform/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace engine {
namespace {

volatile std::sig_atomic_t received = 0;

void OnSignal(int) {
    received = 1;
}

}  // namespace

void QuitSignals::Catch() {
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action once a signal is caught; SA_RESTART resumes many
    // interrupted system calls instead of failing with EINTR.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool QuitSignals::Received() {
    return received != 0;
}

}  // namespace engine
