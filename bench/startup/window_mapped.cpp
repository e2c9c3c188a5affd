// Times how long a program takes from its start to its first window on screen:
//
//   tarabead_window_mapped [--runs N] COMMAND_A [ARG...] [--vs COMMAND_B [ARG...]]
//
// Each run starts the command and waits for the X server to report a window of that process
// (_NET_WM_PID) mapped, then ends the process (SIGTERM). With --vs the two commands run in turn,
// A B A B ..., so that a machine whose speed drifts slows both alike; the report gives each
// run's milliseconds, the medians and the median of the ratios A/B taken pair by pair. Run it on
// its own X display with a window manager, as the desktop would show the windows.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    const auto cookie = xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The _NET_WM_PID of window, or 0.
pid_t WindowPid(xcb_connection_t* x, xcb_window_t window, xcb_atom_t pidAtom) {
    const auto cookie = xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(x, cookie, nullptr), &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return 0;
    return static_cast<pid_t>(*static_cast<std::uint32_t*>(xcb_get_property_value(reply.get())));
}

// Milliseconds from the start of command to its first mapped window; nothing on failure.
std::optional<double> TimeToWindow(xcb_connection_t* x, xcb_atom_t pidAtom,
                                   const std::vector<char*>& command) {
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, command[0], nullptr, nullptr, command.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", command[0]);
        return std::nullopt;
    }
    std::optional<double> elapsed;
    // Top-level windows are created as children of the root: watch each for its MapNotify.
    while (!elapsed) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(x),
                                                                         &std::free);
        if (!event) break;
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(x, created->window, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(x);
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            if (!mapped->override_redirect && WindowPid(x, mapped->window, pidAtom) == child)
                elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        int status = 0;
        if (!elapsed && ::waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "%s ended before showing a window\n", command[0]);
            return std::nullopt;
        }
    }
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    return elapsed;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    std::vector<char*> a, b;
    std::vector<char*>* filling = &a;
    for (int i = 1; i < argc; ++i) {
        if (filling == &a && a.empty() && std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--vs") == 0) {
            filling = &b;
        } else {
            filling->push_back(argv[i]);
        }
    }
    if (a.empty() || (filling == &b && b.empty())) {
        std::fprintf(stderr,
                     "usage: tarabead_window_mapped [--runs N] COMMAND [ARG...] "
                     "[--vs COMMAND [ARG...]]\n");
        return 2;
    }
    a.push_back(nullptr);
    if (!b.empty()) b.push_back(nullptr);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    const xcb_atom_t pidAtom = Atom(x, "_NET_WM_PID");

    std::vector<double> timesA, timesB, ratios;
    for (int run = 0; run < runs; ++run) {
        const auto ta = TimeToWindow(x, pidAtom, a);
        if (!ta) return 1;
        timesA.push_back(*ta);
        if (b.empty()) {
            std::printf("run %d: %.1f ms\n", run + 1, *ta);
            continue;
        }
        const auto tb = TimeToWindow(x, pidAtom, b);
        if (!tb) return 1;
        timesB.push_back(*tb);
        ratios.push_back(*ta / *tb);
        std::printf("run %d: A %.1f ms, B %.1f ms, A/B %.2f\n", run + 1, *ta, *tb, *ta / *tb);
        std::fflush(stdout);
    }
    std::printf("median: A %.1f ms", Median(timesA));
    if (!b.empty()) {
        std::printf(", B %.1f ms, A/B %.2f (min %.2f, max %.2f)", Median(timesB), Median(ratios),
                    *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()));
    }
    std::printf("\n");
    xcb_disconnect(x);
    return 0;
}
