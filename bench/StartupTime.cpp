// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

// daybrook-startup: how long programs take from exec to their first mapped top-level window.
//
//   daybrook-startup [--runs N] [--settle-ms MS] [--title TEXT] NAME=COMMAND ...
//
// Runs on the X server of $DISPLAY (Xvfb: no window manager, so a top-level window is a child of
// the root window). Each run starts one program, waits for the first map of a top-level window
// that is not override-redirect (menus, tooltips) and, when --title came before the program,
// whose title holds TEXT (a program may show another window first, such as a desklet), then reads
// its resident memory once the event queue has settled, and ends it with SIGTERM. The programs take
// turns (run 1 of each, then run 2 of each, ...) so that load from other work on the machine falls
// on all of them alike; one unmeasured run of each warms the file cache first. Prints every run,
// then the medians and the ratios to the first program (the floor).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string name;
    std::vector<std::string> words;
    std::string title; // empty: any top-level window
    std::vector<double> startMs;
    std::vector<double> residentMb;
};

struct Run {
    double startMs = -1;
    double residentMb = -1;
};

std::vector<std::string> Words(const std::string& command)
{
    std::istringstream stream(command);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

double ResidentMb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return -1;
}

std::string WindowTitle(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return {};
    const std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                            static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return title;
}

bool IsWaitedMap(xcb_connection_t* connection, const xcb_generic_event_t* event,
                 const std::string& title)
{
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
        return false;
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
    if (map->override_redirect)
        return false;
    return title.empty() || WindowTitle(connection, map->window).find(title) != std::string::npos;
}

void EndChild(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(50000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

Run RunOnce(xcb_connection_t* connection, const Program& program, int settleMs)
{
    // Drop events of earlier runs.
    while (xcb_generic_event_t* stale = xcb_poll_for_event(connection))
        std::free(stale);

    std::vector<char*> argv;
    for (const std::string& word : program.words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    Run run;
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv.data());
        std::perror(argv[0]);
        _exit(127);
    }
    if (pid < 0)
        return run;

    const int fd = xcb_get_file_descriptor(connection);
    const Clock::time_point deadline = start + std::chrono::seconds(30);
    while (run.startMs < 0 && Clock::now() < deadline) {
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, 100);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (run.startMs < 0 && IsWaitedMap(connection, event, program.title))
                run.startMs = ms;
            std::free(event);
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before mapping a window\n", program.name.c_str());
            return run;
        }
    }
    if (run.startMs >= 0) {
        usleep(static_cast<useconds_t>(settleMs) * 1000);
        run.residentMb = ResidentMb(pid);
    }
    EndChild(pid);
    return run;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = 7;
    int settleMs = 1000;
    std::vector<Program> programs;
    std::string title;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (argument == "--settle-ms" && i + 1 < argc) {
            settleMs = std::max(0, std::atoi(argv[++i]));
        } else if (argument == "--title" && i + 1 < argc) {
            title = argv[++i];
        } else if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
            programs.push_back(
                {argument.substr(0, equals), Words(argument.substr(equals + 1)), title, {}, {}});
        } else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--settle-ms MS] [--title TEXT] NAME=COMMAND ...\n"
                         "The first program is the floor the others are compared with.\n",
                         argv[0]);
            return 2;
        }
    }
    if (programs.empty()) {
        std::fprintf(stderr, "no program given\n");
        return 2;
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot connect to the X server of DISPLAY\n");
        return 1;
    }
    // Maps of the root window's children are the top-level windows' maps.
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    for (const Program& program : programs)
        RunOnce(connection, program, 0);
    for (int r = 0; r < runs; ++r) {
        for (Program& program : programs) {
            const Run run = RunOnce(connection, program, settleMs);
            std::printf("run %d  %-14s %8.1f ms %8.1f MB\n", r + 1, program.name.c_str(),
                        run.startMs, run.residentMb);
            std::fflush(stdout);
            if (run.startMs >= 0) {
                program.startMs.push_back(run.startMs);
                program.residentMb.push_back(run.residentMb);
            }
        }
    }

    const Program& floor = programs.front();
    const double floorMs = Median(floor.startMs);
    const double floorMb = Median(floor.residentMb);
    std::printf("\nmedians of %d alternated runs (first program = floor)\n", runs);
    std::printf("%-14s %10s %8s %10s %8s\n", "program", "start ms", "ratio", "RSS MB", "ratio");
    for (const Program& program : programs) {
        const double ms = Median(program.startMs);
        const double mb = Median(program.residentMb);
        std::printf("%-14s %10.1f %8.2f %10.1f %8.2f\n", program.name.c_str(), ms,
                    floorMs > 0 ? ms / floorMs : 0.0, mb, floorMb > 0 ? mb / floorMb : 0.0);
    }
    xcb_disconnect(connection);
    return 0;
}
